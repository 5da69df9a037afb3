/*
 * Shows the project's boards in a tree of material type, group (one material in one thickness) and
 * board, and checks whether each group's boards fit its stock size or the offcuts typed beside it.
 * init builds the tree and refreshMaterialGroups proposes sizes; later changes lead to
 * verifyBoardSizesForGroup, which marks the rows. Each group row keeps its answer under
 * kVerifiedRole, isOkEnabled combines these and validSizes announces the result. getGroupParams
 * turns a group, or the boards in it with another size, into what the engine is given.
 */
#include "optimizer/ui/MaterialOptimizationWidget.h"

#include "optimizer/ui/DoubleClickForwarder.h"
#include "optimizer/ui/MapperObject.h"
#include "optimizer/ui/MaterialListNotice.h"
#include "optimizer/ui/MaterialsHeaderView.h"
#include "optimizer/ui/MaterialsItemDelegate.h"
#include "optimizer/ui/OptimizationColumns.h"
#include "optimizer/ui/OptimizerMaterialDialogs.h"
#include "optimizer/ui/ResolveMaterialsDialog.h"

#include "Materials/QComboBoxUtility.h"
#include "optimizer/CuttingRun.h"
#include "Model/CAssemblyMixinCollection.h"
#include "Model/CBoard.h"
#include "Model/CBoardMixinCollection.h"
#include "Model/CDoorMixinCollection.h"
#include "Model/CDrawerMixinCollection.h"
#include "Model/CHardwareMixinCollection.h"
#include "Model/CMaterial.h"
#include "Model/CProject.h"
#include "Model/IModel.h"
#include "Model/ItemIdentifier.h"
#include "Shell/Config.h"
#include "Widgets/EntryGuard.h"
#include "Widgets/FractionSpinBox.h"
#include "commands/CChangeCurrentLevelCommand.h"
#include "commands/CController.h"
#include "commands/CNestedCommands.h"
#include "commands/CSelectItemsCommand.h"
#include "commands/ChangeBoardMaterial.h"
#include "commands/CloneMaterialCommand.h"
#include "commands/DeleteMaterialCommand.h"

#include "ui_MaterialOptimizationWidget.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPen>
#include <QPushButton>
#include <QSignalMapper>
#include <QVBoxLayout>

#include <algorithm>

using namespace OptimizationColumns;

namespace {

// The material types that have categories, in tree order; Objects are never cut.
constexpr int kCategoryTypes[] = {0, 1, 2};
constexpr int kObjectsType = 3;
constexpr int kInitialWidths[] = {200, 50, 10, 60, 60};
// Room for the combo box's arrow beside its longest label.
constexpr int kSizeColumnExtra = 21;

// kValueRole of the name cell holds a type number in a category, a material id in a group and a
// board pointer in a board row. The numbers do not convert to a pointer, so rows other than boards
// give null here.
CBoard* boardOf(const QTreeWidgetItem* item)
{
    return item ? static_cast<CBoard*>(item->data(kName, kValueRole).value<void*>()) : nullptr;
}

int sizeIdOf(const QComboBox* combo)
{
    // An empty size list has no current index and gives -1, which refusalLines takes as "no stock
    // size".
    if (!combo || combo->currentIndex() < 0)
        return -1;
    return combo->currentData().toInt();
}

QString hintText()
{
    return MaterialOptimizationWidget::tr(
        "To enable material size list for this board, double click on material size field.");
}

QString redText()
{
    return MaterialOptimizationWidget::tr("Parts in red outlines do not fit selected material size") +
           QLatin1Char('\n') + hintText();
}

// A sheet bought by the millimetre, listed in an inch project.
bool boughtInMillimetres(const HeightWidth& stock)
{
    return stock.isConverted() && stock.boughtUnits == eUnits::eMetric;
}

QString yellowText()
{
    return MaterialOptimizationWidget::tr(
               "Parts in yellow outlines have smaller thickness than selected material size\n%1")
        .arg(hintText());
}

// Names the board that is cut from a sheet of another thickness, both thicknesses and which is
// the thicker, then what its outline means.
QString thicknessText(const CBoard& board, double thickness, const HeightWidth& stock, const QString& outline)
{
    return MaterialListNotice::boardThickness(QString::fromStdString(board.getName()), thickness, stock.thickness,
                                              board.isFractional(), boughtInMillimetres(stock)) +
           QLatin1Char('\n') + outline;
}

// Marks the board measured against a sheet of another thickness with that sheet.
void markSheet(QTreeWidgetItem* board, const HeightWidth& stock)
{
    // thicknessLines reads these two values back to sort the boards by sheet for the notice.
    board->setData(kThickness, kSheetThicknessRole, stock.thickness);
    board->setData(kThickness, kSheetInMillimetresRole, boughtInMillimetres(stock));
}

// A group whose stock is thicker than some of its boards says so on its own row, which is all
// a collapsed group shows.
void markThickerStock(QTreeWidgetItem* group, bool thicker)
{
    // An outline on the name cell also makes a double-click there run resolveConflicts.
    for (int column : {kName, kThickness}) {
        group->setData(column, kOutlineRole, thicker ? QVariant::fromValue(QPen(Qt::yellow)) : QVariant());
        group->setData(column, Qt::ToolTipRole, thicker ? QVariant(yellowText()) : QVariant());
    }
}

void clearMarks(QTreeWidgetItem* board)
{
    for (int column : mainColumns) {
        board->setData(column, kOutlineRole, QVariant());
        board->setData(column, Qt::ToolTipRole, QVariant());
    }
    // With the sheet's thickness gone the board also drops out of the notice. The name's tooltip
    // is set again last, because the loop above has just emptied it.
    board->setData(kFixSizes, kFixMarkerRole, kNoFix);
    board->setData(kThickness, kSheetThicknessRole, QVariant());
    board->setData(kThickness, kSheetInMillimetresRole, QVariant());
    board->setToolTip(kName, hintText());
}

void mark(QTreeWidgetItem* board, const QList<int>& columns, const QColor& colour, const QString& tip,
          int marker)
{
    // Old marks go first, since the new ones may cover fewer cells, as when a red name, size and
    // thickness turn into a yellow name and thickness. It also drops the sheet's thickness, so
    // markSheet has to be called after mark.
    clearMarks(board);
    for (int column : columns) {
        board->setData(column, kOutlineRole, QVariant::fromValue(QPen(colour)));
        board->setToolTip(column, tip);
    }
    board->setData(kFixSizes, kFixMarkerRole, marker);
}

// The container's children of one kind, in their collection's order.
template <class Collection, class Child, class Visit>
void forEachChild(IEntity* container, Child* (Collection::*byNumber)(int, int&) const, const Visit& visit)
{
    // A container that cannot hold this kind of child fails the cast and is passed over, which
    // lets loadFromContainer try every kind on any entity.
    const auto* collection = dynamic_cast<const Collection*>(container);
    if (!collection)
        return;
    int id = -1;
    // Numbers run from 0 and the first one without a child ends the walk.
    for (int n = 0; Child* child = (collection->*byNumber)(n, id); ++n)
        visit(child);
}

// The first offcut that takes the board is used up and its leftovers join the end of the list;
// the others stay for later boards. Each board takes at most one piece, so a group's check ends.
bool takeOffcut(const StockSizeOffer::SheetSize& sheet, StockSizeOffer::Pieces& offcuts)
{
    // The list is changed in place, so the order of the boards matters: what an earlier board took
    // is no longer there for a later one.
    for (int k = 0; k < offcuts.size(); ++k) {
        StockSizeOffer::Pieces leftovers;
        if (StockSizeOffer::fits(sheet, offcuts[k].first, offcuts[k].second, &leftovers, nullptr)) {
            offcuts.removeAt(k);
            offcuts.append(leftovers);
            return true;
        }
    }
    return false;
}

// The stock handed on for a group without stock sizes.
HeightWidth placeholderStock(int materialId, double thickness)
{
    // The 1 x 1 size is no real sheet. getGroupParams hands it on with a size id of -1, which
    // tells it apart from stock.
    HeightWidth size;
    size.materialId = materialId;
    size.thickness = thickness;
    size.width = 1.0;
    size.height = 1.0;
    size.grainDirection = eGrainDirection::eLength;
    return size;
}

IModel* model() { return GET_CONTROLLER()->accessModel(); }

// A null command counts as a failed one, so the result of a create function can be passed in
// unchecked.
bool run(ICommand* command) { return command && GET_CONTROLLER()->executeCommand(command, nullptr); }

} // namespace

MaterialOptimizationWidget::MaterialOptimizationWidget(QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui_MaterialOptimizationWidgetClass>())
{
    // The header must exist before init, because setupList adds the first scrap section and that
    // section is spanned in this header. It is put on the tree only afterwards.
    m_header = new MaterialsHeaderView(this);
    m_ui->setupUi(this);
    setAccessibleName(QStringLiteral("styledTable"));
    // A size combo box is mapped to its MapperObject, and through it onMatSizeChanged finds the
    // row whose size was changed.
    m_sizeMapper = new QSignalMapper(this);
    connect(m_sizeMapper, &QSignalMapper::mappedObject, this, &MaterialOptimizationWidget::onMatSizeChanged);
    connect(tree(), &QTreeWidget::itemChanged, this, &MaterialOptimizationWidget::onItemChanged);
    connect(tree(), &QTreeWidget::itemDoubleClicked, this, &MaterialOptimizationWidget::onItemDoubleClicked);
    connect(tree(), &QTreeWidget::itemClicked, this, &MaterialOptimizationWidget::onItemClicked);

    init(true);

    tree()->setHeader(m_header);
    // This moves the check box column to the front on screen only; its logical number stays, so
    // the column constants still hold.
    m_header->moveSection(kOptimize, 0);
    m_header->setSectionsMovable(false);
    m_header->setFirstSectionMovable(false);
    m_header->setStretchLastSection(true);
    m_header->setMinimumSectionSize(1);
    for (int column = kName; column <= kMaterialSize; ++column)
        m_header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    connect(m_header, &MaterialsHeaderView::addButtonPressed, this, &MaterialOptimizationWidget::onAddScrapSection);
    connect(m_ui->dockButton, &QPushButton::clicked, this, &MaterialOptimizationWidget::onDockButtonPressed);
    m_ui->noticeLabel->installEventFilter(this);
}

bool MaterialOptimizationWidget::eventFilter(QObject* watched, QEvent* event)
{
    // A selectable label lays its text out as a document, several times slower at every width the
    // window's layout tries while it is built: the notice becomes selectable when the mouse
    // comes to it.
    if (watched == m_ui->noticeLabel && event->type() == QEvent::Enter)
        m_ui->noticeLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return QWidget::eventFilter(watched, event);
}

// Defined here because destroying the unique_ptr needs the complete Ui class, which this file
// includes.
MaterialOptimizationWidget::~MaterialOptimizationWidget() = default;

QTreeWidget* MaterialOptimizationWidget::tree() const { return m_ui->materialsTreeWgt; }

QComboBox* MaterialOptimizationWidget::comboOf(QTreeWidgetItem* item) const
{
    return qobject_cast<QComboBox*>(tree()->itemWidget(item, kMaterialSize));
}

int MaterialOptimizationWidget::scrapSectionCount() const
{
    // An empty column always closes the row and is not counted: right after setupList sets
    // kFirstScrap + 1 columns, the result is 0.
    return (tree()->columnCount() - kFirstScrap - 1) / kScrapSectionWidth;
}

bool MaterialOptimizationWidget::isGroupItem(const QTreeWidgetItem* item) const
{
    // Depth tells the rows apart: a category has no parent, a group lies directly below a category
    // and a board below a group.
    return item && item->parent() && !item->parent()->parent();
}

const HeightWidth* MaterialOptimizationWidget::stockOf(int sizeId) const
{
    // The pointer leads into m_sizes and is good only until init loads the table again.
    const auto found = m_sizes.find(sizeId);
    return found == m_sizes.end() ? nullptr : &found->second;
}

StockSizeOffer::SheetSize MaterialOptimizationWidget::sheetSizeOf(CBoard* board) const
{
    // addBoard stores the size of each board it measures, and the repeated checks read it from
    // there. onRefresh empties the store so that changed boards are measured anew.
    const auto found = m_sheetSizes.constFind(board);
    return found != m_sheetSizes.constEnd() ? *found : StockSizeOffer::sheetSizeOf(*board);
}

// Building the tree

void MaterialOptimizationWidget::init(bool tryResolveConflicts)
{
    m_sizes = Config::instance()->SizesTable();
    m_imperial = model()->getCurrentUnits() == eUnits::eImperial;
    // Several steps below ask for a new notice; under the hold they only mark it stale, and it is
    // built once when the hold ends.
    const NoticeHold hold(*this);
    m_withoutMaterial.clear();
    m_ignored.clear();
    setupList();
    if (CProject* project = model()->getCurrentProject())
        loadFromContainer(project);
    // Collapsed rows are not measured, so the tree is opened while the columns are fitted and
    // closed again afterwards.
    tree()->expandAll();
    for (int column = kName; column <= kGrainDirection; ++column)
        tree()->resizeColumnToContents(column);
    tree()->setColumnWidth(kMaterialSize, tree()->columnWidth(kMaterialSize) + kSizeColumnExtra);
    tree()->collapseAll();
    refreshNotice();
    // Without a parent the choice of sizes and the conflicts are put off; displayInDialog sees to
    // both once the widget sits in its dialog.
    if (!parentWidget())
        return;
    refreshMaterialGroups();
    if (tryResolveConflicts)
        resolveConflicts();
}

// While an offcut editor holds a text it refuses, nothing can be cut.
void MaterialOptimizationWidget::watchOffcutEditors()
{
    auto* guard = new EntryGuard(m_delegate);
    connect(m_delegate, &MaterialsItemDelegate::editorOpened, guard,
            [guard](FractionSpinBox* editor) { guard->watch(editor); });
    // A refused text turns validSizes off at once. An accepted one does not turn it on by itself,
    // as the groups must be verified too.
    connect(guard, &EntryGuard::changed, this, [this](bool taken) { emit validSizes(taken && isOkEnabled()); });
    guard->addReasonLine(this);
    // Once the editor is closed its text no longer counts, so the answer of the groups alone is
    // sent again.
    connect(m_delegate, &QAbstractItemDelegate::closeEditor, this, [this] { emit validSizes(isOkEnabled()); });
}

void MaterialOptimizationWidget::setupList()
{
    tree()->setColumnCount(kFirstScrap + 1);
    tree()->setHeaderLabels({tr("Group of Boards"), tr("Optimize"), tr("Fix Sizes"), tr("Thickness"), tr("Size"),
                             tr("Material Size"), tr("Grain Direction"), QString()});
    for (int column = 0; column < int(std::size(kInitialWidths)); ++column)
        tree()->setColumnWidth(column, kInitialWidths[column]);
    m_delegate = new MaterialsItemDelegate(kFirstScrap, kFirstScrap, tree());
    m_delegate->setImperial(m_imperial);
    tree()->setItemDelegate(m_delegate);
    watchOffcutEditors();
    m_categories.clear();
    // Without the blocker, each category's check mark would reach onItemChanged while the tree is
    // still being set up.
    const QSignalBlocker blocker(tree());
    for (int type : kCategoryTypes) {
        auto* category = new QTreeWidgetItem(tree());
        category->setText(kName, QComboBoxUtility::getMaterialTypeName(type));
        category->setData(kName, kValueRole, type);
        category->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        category->setCheckState(kOptimize, Qt::Checked);
        m_categories[type] = category;
    }
    // The tree starts with one scrap section. There are no groups yet, so this only makes the
    // columns and their header; groups get their cells in addMaterialGroup.
    onAddScrapSection();
}

void MaterialOptimizationWidget::loadFromContainer(IEntity* container)
{
    forEachChild<CBoardMixinCollection, CBoard>(container, &CBoardMixinCollection::getBoardByNumber,
                                               [this](CBoard* board) {
                                                   // Ignored boards get no row, but are kept for the
                                                   // line about them in the notice.
                                                   if (m_ignoreList.contains(board))
                                                       m_ignored.append(board);
                                                   else
                                                       addBoard(board);
                                               });
    // A container's own boards are added before those of the containers inside it, which this call
    // reaches at any depth.
    const auto descend = [this](IEntity* child) { loadFromContainer(child); };
    forEachChild<CAssemblyMixinCollection, CAssembly>(container, &CAssemblyMixinCollection::getAssemblyByNumber,
                                                      descend);
    forEachChild<CHardwareMixinCollection, CHardware>(container, &CHardwareMixinCollection::getHardwareByNumber,
                                                      descend);
    forEachChild<CDoorMixinCollection, CDoor>(container, &CDoorMixinCollection::getDoorByNumber, descend);
    forEachChild<CDrawerMixinCollection, CDrawer>(container, &CDrawerMixinCollection::getDrawerByNumber, descend);
}

void MaterialOptimizationWidget::addBoard(CBoard* board)
{
    const CMaterial* material = model()->getTexture(board->getTextureId());
    if (!material) {
        // In no group, but said under the tree, so that no board goes uncut unnoticed.
        m_withoutMaterial.append(board);
        return;
    }
    // Boards of this type are passed over without a line in the notice.
    if (material->getTextureType() == kObjectsType)
        return;
    const double thickness = StockSizeOffer::thicknessOf(*board);
    const StockSizeOffer::SheetSize sheet = StockSizeOffer::sheetSizeOf(*board);
    // Stored before the group is looked up, so that sheetSizeOf need not measure the board again
    // at each check.
    m_sheetSizes.insert(board, sheet);
    QTreeWidgetItem* group = getMaterialGroupItem(*material, thickness, board->isFractional());
    if (!group)
        return;
    auto* item = new QTreeWidgetItem;
    item->setText(kName, QString::fromStdString(board->getName()));
    item->setData(kName, kValueRole, QVariant::fromValue(static_cast<void*>(board)));
    item->setText(kThickness, FractionSpinBox::s_textFromValue(thickness, board->isFractional()));
    item->setData(kThickness, kValueRole, thickness);
    // The pattern swaps its arguments: the length is given first but shown last, so length 30 and
    // width 12 read "W12xL30".
    item->setText(kSize, QStringLiteral("W%2xL%1")
                             .arg(FractionSpinBox::s_textFromValue(sheet.length, board->isFractional()),
                                  FractionSpinBox::s_textFromValue(sheet.width, board->isFractional())));
    // Only enabled: a board row can be neither checked nor edited, and takes part in the cut
    // according to its group's check mark.
    item->setFlags(Qt::ItemIsEnabled);
    group->addChild(item);
}

QTreeWidgetItem* MaterialOptimizationWidget::findGroupItem(int materialId, double thickness) const
{
    // The thickness is compared exactly, without a tolerance, so boards whose thicknesses differ
    // even slightly land in separate groups.
    for (QTreeWidgetItem* group : groupItems())
        if (group->data(kName, kValueRole).toInt() == materialId &&
            group->data(kThickness, kValueRole).toDouble() == thickness)
            return group;
    return nullptr;
}

QList<QTreeWidgetItem*> MaterialOptimizationWidget::groupItems() const
{
    // The groups come in tree order. m_groups keeps them in the order they were made, so a
    // position here is not an index there; groupItemOfIndex goes from one to the other by material
    // and thickness.
    QList<QTreeWidgetItem*> groups;
    for (int type : kCategoryTypes) {
        const auto category = m_categories.find(type);
        if (category == m_categories.end())
            continue;
        for (int i = 0; i < category->second->childCount(); ++i)
            groups.append(category->second->child(i));
    }
    return groups;
}

QTreeWidgetItem* MaterialOptimizationWidget::getMaterialGroupItem(const CMaterial& material, double thickness,
                                                                  bool fractional)
{
    if (m_categories.find(material.getTextureType()) == m_categories.end())
        return nullptr;
    // A group is made when its first board arrives, so no group starts out empty.
    QTreeWidgetItem* group = findGroupItem(material.getId(), thickness);
    return group ? group : addMaterialGroup(material, thickness, fractional);
}

QTreeWidgetItem* MaterialOptimizationWidget::addMaterialGroup(const CMaterial& material, double thickness,
                                                              bool fractional)
{
    // The entry stays even when onIgnoreBoard deletes the group's row, so the other groups keep
    // their indexes. groupItemOfIndex then finds no row for it and getGroupParams returns false.
    m_groups.append(qMakePair(material.getId(), thickness));
    auto* group = new QTreeWidgetItem;
    group->setFlags(Qt::ItemIsEnabled | Qt::ItemIsEditable | Qt::ItemIsUserCheckable);
    group->setText(kName, QString::fromStdString(material.getName()));
    group->setData(kName, kValueRole, material.getId());
    // Not verified until a check says so, which keeps isOkEnabled false in the meantime.
    group->setData(kName, kVerifiedRole, false);
    group->setCheckState(kOptimize, Qt::Checked);
    group->setText(kThickness, FractionSpinBox::s_textFromValue(thickness, fractional));
    group->setData(kThickness, kValueRole, thickness);
    // The values above are set before the row joins the tree, so they raise no itemChanged. The
    // combo box can only be attached afterwards, because setItemWidget needs a row that the tree
    // knows.
    m_categories.at(material.getTextureType())->addChild(group);
    auto* combo = new QComboBox;
    combo->setAccessibleName(QStringLiteral("styledCombo"));
    tree()->setItemWidget(group, kMaterialSize, combo);
    setupMaterialSizes(combo, group, material.getId(), thickness);
    for (int section = 0; section < scrapSectionCount(); ++section)
        addScrapCells(group, section);
    return group;
}

void MaterialOptimizationWidget::addScrapCells(QTreeWidgetItem* group, int section)
{
    // A section is three cells in a row: width, length and the grain combo box, with section 0 at
    // kFirstScrap.
    const int first = kFirstScrap + section * kScrapSectionWidth;
    const QSignalBlocker blocker(tree());
    // The words are stored as placeholders and not as text, so the cell's text stays empty until a
    // number is entered and the offcut is not read before.
    group->setData(first, kPlaceholderRole, tr("Width"));
    group->setData(first + 1, kPlaceholderRole, tr("Length"));
    auto* grain = new QComboBox;
    grain->setAccessibleName(QStringLiteral("styledCombo"));
    // getScrapSizesForGroup goes by the position: index 0 is read as length and the other as
    // width.
    grain->addItems({tr("Length"), tr("Width")});
    grain->setCurrentIndex(0);
    tree()->setItemWidget(group, first + 2, grain);
}

// Stock sizes

void MaterialOptimizationWidget::setupMaterialSizes(QComboBox* combo, QTreeWidgetItem* item, int materialId,
                                                    double thickness) const
{
    // Filling the list changes the current index, which must not be taken for a choice by the
    // user.
    const QSignalBlocker blocker(combo);
    combo->clear();
    QString longest;
    for (const StockSizeOffer::Offer& offer : StockSizeOffer::offeredSizes(m_sizes, materialId, thickness, m_imperial)) {
        combo->addItem(offer.label, offer.sizeId);
        if (offer.label.size() > longest.size())
            longest = offer.label;
    }
    {
        const QSignalBlocker treeBlocker(tree());
        // The cell under the combo box gets the longest label, so that fitting the column to its
        // contents leaves room for every entry.
        item->setText(kMaterialSize, longest);
    }
    // As a child of the combo box, the mapped object goes away with it, and the mapper keeps no
    // way back to a row without one.
    auto* mapped = new MapperObject(item, combo);
    connect(combo, qOverload<int>(&QComboBox::currentIndexChanged), m_sizeMapper, qOverload<>(&QSignalMapper::map));
    m_sizeMapper->setMapping(combo, mapped);
}

bool MaterialOptimizationWidget::boardFitsMaterial(CBoard* board, const QSizeF& stock, const eGrainDirection& grain,
                                                   Pieces& leftovers, int* flags) const
{
    return StockSizeOffer::fits(sheetSizeOf(board), stock, grain, &leftovers, flags);
}

int MaterialOptimizationWidget::proposeMatSize(QComboBox* combo, QTreeWidgetItem* group) const
{
    // Only sizes in the combo box's own list are candidates, so that refreshMaterialGroups can
    // find the proposed one there.
    QVector<int> candidates;
    for (int i = 0; i < combo->count(); ++i)
        candidates.append(combo->itemData(i).toInt());
    QVector<StockSizeOffer::SheetSize> boards;
    for (int i = 0; i < group->childCount(); ++i)
        if (CBoard* board = boardOf(group->child(i)))
            boards.append(sheetSizeOf(board));
    return StockSizeOffer::proposedSize(m_sizes, candidates, boards);
}

void MaterialOptimizationWidget::refreshMaterialGroups()
{
    const NoticeHold hold(*this);
    for (QTreeWidgetItem* group : groupItems()) {
        QComboBox* combo = comboOf(group);
        if (!combo)
            continue;
        const int index = combo->findData(proposeMatSize(combo, group));
        if (index >= 0 && index != combo->currentIndex()) {
            // The group is worked through below whether its index changed or not; without the
            // blocker a changed one would be checked twice.
            const QSignalBlocker blocker(combo);
            combo->setCurrentIndex(index);
        }
        reactToSizeChange(group);
    }
    emit validSizes(isOkEnabled());
}

void MaterialOptimizationWidget::onMatSizeChanged(QObject* mapped)
{
    if (auto* object = qobject_cast<MapperObject*>(mapped))
        reactToSizeChange(object->item());
}

void MaterialOptimizationWidget::reactToSizeChange(QTreeWidgetItem* item)
{
    const int sizeId = sizeIdOf(comboOf(item));
    if (const HeightWidth* stock = stockOf(sizeId)) {
        const QSignalBlocker blocker(tree());
        item->setText(kGrainDirection, QComboBoxUtility::getGrainDirectionName(stock->grainDirection));
        // The value beside the text is what copyMaterialFor later gives to the copy of the
        // material.
        item->setData(kGrainDirection, kValueRole, stock->grainDirection);
    }
    if (isGroupItem(item)) {
        // Boards with a combo box of their own follow the group's new size if they offer it. These
        // changes are not blocked: each board whose index really changes comes back here through
        // the branch for board rows.
        for (int i = 0; i < item->childCount(); ++i) {
            QComboBox* own = comboOf(item->child(i));
            const int index = own ? own->findData(sizeId) : -1;
            if (index >= 0)
                own->setCurrentIndex(index);
        }
        verifyAndStore(item);
        emit validSizes(isOkEnabled());
    } else if (isGroupItem(item->parent())) {
        // The extra sizes are worked out before the check, because verifying refreshes the notice
        // and refusalLines goes through the extra groups as well.
        refreshMaterialSubgroups(item->parent());
        verifyAndStore(item->parent());
        emit validSizes(isOkEnabled());
    }
    emit sizeChanged();
}

void MaterialOptimizationWidget::verifyAndStore(QTreeWidgetItem* group)
{
    // The answer is kept on the row, so that isOkEnabled can look at every group without checking
    // the boards again.
    const bool verified = verifyBoardSizesForGroup(group);
    const QSignalBlocker blocker(tree());
    group->setData(kName, kVerifiedRole, verified);
}

void MaterialOptimizationWidget::enableSizeOnBoardItem(QTreeWidgetItem* boardItem, bool popup)
{
    QTreeWidgetItem* group = boardItem->parent();
    auto* combo = new QComboBox;
    combo->setAccessibleName(QStringLiteral("styledCombo"));
    // Only an editable combo box has a line edit to put the event filter on; making that read-only
    // keeps the user from typing a size.
    combo->setEditable(true);
    combo->lineEdit()->setReadOnly(true);
    // The forwarder is a child of the combo box and is deleted with it.
    combo->lineEdit()->installEventFilter(new DoubleClickForwarder(boardItem, this, combo));
    tree()->setItemWidget(boardItem, kMaterialSize, combo);
    // The list is made from the group's material and thickness, so the board is offered the same
    // sizes as its group.
    setupMaterialSizes(combo, boardItem, group->data(kName, kValueRole).toInt(),
                       group->data(kThickness, kValueRole).toDouble());
    if (popup)
        combo->showPopup();
}

void MaterialOptimizationWidget::refreshMaterialSubgroups(QTreeWidgetItem* group)
{
    const int index = getMaterialGroupIndex(group->data(kName, kValueRole).toInt(),
                                            group->data(kThickness, kValueRole).toDouble());
    if (index < 0)
        return;
    // The group's entries are built anew: one for each size that some board has chosen in place of
    // the group's. With group size 4 and boards set to 4, 7, 7 and 9, the entries are 7 and 9.
    m_extraSizeGroups.remove(index);
    const int groupSize = sizeIdOf(comboOf(group));
    for (int i = 0; i < group->childCount(); ++i) {
        QComboBox* own = comboOf(group->child(i));
        if (!own)
            continue;
        const int sizeId = sizeIdOf(own);
        if (sizeId != groupSize && !m_extraSizeGroups.contains(index, sizeId))
            m_extraSizeGroups.insert(index, sizeId);
    }
}

int MaterialOptimizationWidget::getMaterialGroupIndex(int materialId, double thickness) const
{
    for (int i = 0; i < m_groups.size(); ++i)
        if (m_groups[i].first == materialId && m_groups[i].second == thickness)
            return i;
    return -1;
}

void MaterialOptimizationWidget::relayout() { tree()->doItemsLayout(); }

// Interaction

void MaterialOptimizationWidget::onItemDoubleClicked(QTreeWidgetItem* item, int column)
{
    if (!item)
        return;
    // On the name cell only an outlined row reacts, by opening the conflicts again.
    if (column == kName) {
        if (item->data(kName, kOutlineRole).isValid())
            resolveConflicts();
        return;
    }
    if (column != kMaterialSize || !boardOf(item) || !isGroupItem(item->parent()))
        return;
    // The double-click works as a switch: a board with a combo box of its own loses it and goes
    // back to the group's size, and one without gets it.
    if (QComboBox* own = comboOf(item)) {
        tree()->removeItemWidget(item, kMaterialSize);
        own->deleteLater();
    } else {
        enableSizeOnBoardItem(item, true);
    }
    // The row's combo box has to be added or removed by now, as both calls look for it through
    // comboOf.
    refreshMaterialSubgroups(item->parent());
    verifyAndStore(item->parent());
    relayout();
}

bool MaterialOptimizationWidget::holdsItem(QTreeWidgetItem* item) const
{
    // The item may already be deleted, so its address is only compared with the rows in the tree
    // and nothing is read from it.
    for (QTreeWidgetItem* group : groupItems()) {
        if (group == item || group->indexOfChild(item) >= 0)
            return true;
    }
    return false;
}

void MaterialOptimizationWidget::onItemChanged(QTreeWidgetItem* item, int column)
{
    // Three kinds of edit count: the check mark of a category, that of a group, and an offcut's
    // text. The widget's own writes are mostly made under a signal blocker so that they do not
    // arrive here.
    if (column == kOptimize && item && !item->parent())
        onCategoryChecked(item);
    else if (column == kOptimize && isGroupItem(item))
        onGroupChecked(item);
    else if (column >= kFirstScrap && isGroupItem(item) && !item->text(column).isEmpty()) {
        verifyAndStore(item);
        emit validSizes(isOkEnabled());
    }
}

void MaterialOptimizationWidget::onCategoryChecked(QTreeWidgetItem* category)
{
    const Qt::CheckState state = category->checkState(kOptimize);
    const NoticeHold hold(*this);
    {
        // Setting a group's mark would otherwise call onGroupChecked for it, which works on the
        // category that is being passed on here.
        const QSignalBlocker blocker(tree());
        for (int i = 0; i < category->childCount(); ++i) {
            QTreeWidgetItem* group = category->child(i);
            // A group already in this state keeps the answer of its last check.
            if (group->checkState(kOptimize) == state)
                continue;
            group->setCheckState(kOptimize, state);
            group->setData(kName, kVerifiedRole, verifyBoardSizesForGroup(group));
        }
    }
    emit validSizes(isOkEnabled());
}

void MaterialOptimizationWidget::onGroupChecked(QTreeWidgetItem* group)
{
    QTreeWidgetItem* category = group->parent();
    const Qt::CheckState state = group->checkState(kOptimize);
    // A category that is not partially checked has all its groups in its own state, so a real
    // change of a group finds the two different.
    if (state == category->checkState(kOptimize))
        return;
    bool mixed = false;
    // If one of three checked groups is unchecked, the category becomes partially checked; once
    // the last one is unchecked too, it becomes unchecked.
    for (int i = 0; i < category->childCount(); ++i)
        mixed = mixed || category->child(i)->checkState(kOptimize) != state;
    {
        // Without the blocker the category's new state would go through onCategoryChecked and be
        // forced on all its groups.
        const QSignalBlocker blocker(tree());
        category->setCheckState(kOptimize, mixed ? Qt::PartiallyChecked : state);
    }
    emit materialSetupChanged();
    verifyAndStore(group);
    emit validSizes(isOkEnabled());
}

void MaterialOptimizationWidget::onAddScrapSection()
{
    // The empty last column becomes the new section's first, and a new empty one closes the row.
    // With 8 columns the section takes 7, 8 and 9, and column 10 is the empty one.
    const int n = tree()->columnCount();
    tree()->setColumnCount(n + kScrapSectionWidth);
    QTreeWidgetItem* header = tree()->headerItem();
    header->setText(n - 1, tr("Width"));
    header->setText(n, tr("Length"));
    header->setText(n + 1, tr("Grain\nDirection"));
    header->setText(n + 2, QString());
    m_header->spanSections(n - 1, n + 1, tr("Scrap"));
    m_delegate->setPlaceholderSection(n + 2);
    const int section = (n - 1 - kFirstScrap) / kScrapSectionWidth;
    // Groups already in the tree get their cells here, and groups made later get theirs in
    // addMaterialGroup.
    for (QTreeWidgetItem* group : groupItems())
        addScrapCells(group, section);
}

void MaterialOptimizationWidget::onDockButtonPressed()
{
    // The button only asks; m_docked is not changed here but by whoever does the docking.
    if (m_docked)
        emit undock();
    else
        emit dock();
}

// A request to close is refused, so the widget stays open.
void MaterialOptimizationWidget::closeEvent(QCloseEvent* event) { event->ignore(); }

void MaterialOptimizationWidget::contextMenuEvent(QContextMenuEvent* event) { QWidget::contextMenuEvent(event); }

// Offcuts

MaterialOptimizationWidget::Pieces MaterialOptimizationWidget::getScrapSizesForGroup(QTreeWidgetItem* group) const
{
    Pieces offcuts;
    for (int section = 0; section < scrapSectionCount(); ++section) {
        const int first = kFirstScrap + section * kScrapSectionWidth;
        bool widthRead = false;
        bool lengthRead = false;
        const double width = group->text(first).toDouble(&widthRead);
        const double length = group->text(first + 1).toDouble(&lengthRead);
        // An offcut counts only with both numbers readable. A half-filled section is passed over
        // and those after it are still read.
        if (!widthRead || !lengthRead)
            continue;
        const auto* grain = qobject_cast<QComboBox*>(tree()->itemWidget(group, first + 2));
        const int direction = !grain || grain->currentIndex() == 0 ? eGrainDirection::eLength : eGrainDirection::eWidth;
        offcuts.append(qMakePair(QSizeF(width, length), direction));
    }
    return offcuts;
}

void MaterialOptimizationWidget::setScrapSizesForGroup(QTreeWidgetItem* group, const Pieces& offcuts)
{
    // Missing sections are added first, so that each offcut has cells to be written into.
    while (scrapSectionCount() < offcuts.size())
        onAddScrapSection();
    for (int k = 0; k < offcuts.size(); ++k) {
        const int first = kFirstScrap + k * kScrapSectionWidth;
        // As the cells' editor writes them (all a double's digits), so that a kept offcut reads
        // back as itself: six digits made 24 9/32 in "24.2812".
        group->setText(first, QString::number(offcuts[k].first.width(), 'g', 15));
        group->setText(first + 1, QString::number(offcuts[k].first.height(), 'g', 15));
    }
}

// What the engine is given

int MaterialOptimizationWidget::getGroupCount() const { return m_groups.size() + m_extraSizeGroups.size(); }

QTreeWidgetItem* MaterialOptimizationWidget::groupItemOfIndex(int groupIndex) const
{
    if (groupIndex < 0 || groupIndex >= m_groups.size())
        return nullptr;
    return findGroupItem(m_groups[groupIndex].first, m_groups[groupIndex].second);
}

int MaterialOptimizationWidget::groupIndexOf(int index) const
{
    // Indexes beyond m_groups stand for the extra sizes: with 3 groups, index 4 is the second
    // entry of m_extraSizeGroups, and the result is the index of the group it belongs to.
    if (index < m_groups.size())
        return index;
    const int extra = index - m_groups.size();
    return extra < m_extraSizeGroups.size() ? m_extraSizeGroups.keys().at(extra) : -1;
}

bool MaterialOptimizationWidget::getGroupParams(int index, int& sizeId, std::vector<CBoard*>& boards,
                                                HeightWidth& size, Pieces& offcuts)
{
    const bool regular = index < m_groups.size();
    const int groupIndex = groupIndexOf(index);
    // Keys and values come in the same order as long as the container is not changed in between,
    // so this size belongs to the group found by groupIndexOf.
    const int extraSize = regular || groupIndex < 0 ? -1 : m_extraSizeGroups.values().at(index - m_groups.size());
    QTreeWidgetItem* group = groupItemOfIndex(groupIndex);
    // False means there is nothing to cut: the index is out of range, the group's row is gone or
    // its check mark is off.
    if (!group || group->checkState(kOptimize) == Qt::Unchecked)
        return false;
    QComboBox* combo = comboOf(group);
    sizeId = regular ? sizeIdOf(combo) : extraSize;
    // A group whose material offers no size is still handed on, with the placeholder and a size id
    // of -1.
    if (regular && (!combo || combo->count() == 0)) {
        sizeId = -1;
        size = placeholderStock(m_groups[groupIndex].first, m_groups[groupIndex].second);
    } else if (const HeightWidth* stock = stockOf(sizeId)) {
        size = *stock;
    }
    boards.clear();
    for (int i = 0; i < group->childCount(); ++i) {
        QTreeWidgetItem* item = group->child(i);
        QComboBox* own = comboOf(item);
        // The group itself takes the boards without a size of their own and those that chose its
        // size; an extra entry takes only the boards that chose the entry's size. With group size
        // 4 and boards set to nothing, 4 and 7, the first two go with the group and the third with
        // the entry for 7.
        if ((regular && !own) || (own && sizeIdOf(own) == sizeId))
            boards.push_back(boardOf(item));
    }
    offcuts = getScrapSizesForGroup(group);
    // The list of boards may be empty, as when every board has chosen another size, and
    // refusalLines checks for that.
    return true;
}

bool MaterialOptimizationWidget::isOkEnabled() const
{
    const QList<QTreeWidgetItem*> groups = groupItems();
    // A tree without groups gives false; all_of alone would say true for an empty list.
    if (m_sizes.empty() || groups.isEmpty())
        return false;
    return std::all_of(groups.begin(), groups.end(),
                       [](const QTreeWidgetItem* group) { return group->data(kName, kVerifiedRole).toBool(); });
}

void MaterialOptimizationWidget::onRefresh(bool tryResolveConflicts)
{
    {
        // Clearing deletes all rows with their combo boxes, so sizes picked and offcuts typed are
        // lost and the sizes are proposed anew.
        const QSignalBlocker blocker(tree());
        tree()->clear();
    }
    // Group indexes and measured boards belong to the old tree and must go before init fills them
    // again. m_ignoreList is kept, so ignored boards stay out.
    m_groups.clear();
    m_extraSizeGroups.clear();
    m_sheetSizes.clear();
    init(tryResolveConflicts);
}

void MaterialOptimizationWidget::displayInDialog(QDialog& dialog)
{
    auto* layout = new QVBoxLayout(&dialog);
    // Adding the widget to the layout makes the dialog its parent, which resolveConflicts uses as
    // the parent of its own dialog.
    layout->addWidget(this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* ok = new QPushButton(tr("OK"), &dialog);
    auto* cancel = new QPushButton(tr("Cancel"), &dialog);
    ok->setDefault(true);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    dialog.setModal(true);
    dialog.resize(950, 593);
    connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    ok->setEnabled(!m_sizes.empty());
    if (m_sizes.empty())
        return;
    // Connected before the groups are refreshed, because that call emits validSizes and so sets
    // the OK button for the first time.
    connect(this, &MaterialOptimizationWidget::validSizes, ok, &QPushButton::setEnabled);
    refreshMaterialGroups();
    resolveConflicts();
}

// Verification

bool MaterialOptimizationWidget::verifyBoardSizesForGroup(QTreeWidgetItem* group, QList<CBoard*>* misfits)
{
    const HeightWidth* groupStock = stockOf(sizeIdOf(comboOf(group)));
    const double thickness = group->data(kThickness, kValueRole).toDouble();
    // One list serves the whole group. takeOffcut takes pieces out of it as boards use them, and
    // each check starts again from what the cells hold.
    Pieces offcuts = getScrapSizesForGroup(group);
    const bool optimized = group->checkState(kOptimize) != Qt::Unchecked;
    bool verified = true;
    bool thicker = false;
    const QSignalBlocker blocker(tree());
    // The view would measure a row for every changed mark and, with the columns fitted to their
    // contents, every row: it learns of them at once from the layout below.
    QSignalBlocker modelBlocker(tree()->model());
    for (int i = 0; i < group->childCount(); ++i) {
        QTreeWidgetItem* item = group->child(i);
        CBoard* board = boardOf(item);
        if (!board)
            continue;
        // An unchecked group loses its marks and counts as verified, so it does not hold back the
        // groups that are to be cut.
        if (!optimized) {
            clearMarks(item);
            continue;
        }
        const QComboBox* own = comboOf(item);
        // A board's own size goes before the group's, but only while the group itself has a stock
        // size.
        const HeightWidth* stock = groupStock && own ? stockOf(sizeIdOf(own)) : groupStock;
        const bool fits = verifyBoard(item, stock, thickness, offcuts);
        thicker = thicker || item->data(kFixSizes, kFixMarkerRole).toInt() == kThinnerThanStock;
        if (fits)
            continue;
        // Only resolveConflicts passes a list; the other callers need just the yes or no.
        if (misfits)
            misfits->append(board);
        verified = false;
    }
    markThickerStock(group, thicker);
    modelBlocker.unblock();
    refreshNotice();
    if (!verified) {
        // The category and the group are opened so that the boards marked red can be seen.
        group->parent()->setExpanded(true);
        group->setExpanded(true);
    }
    relayout();
    return verified;
}

bool MaterialOptimizationWidget::verifyBoard(QTreeWidgetItem* item, const HeightWidth* stock, double thickness,
                                             Pieces& offcuts)
{
    const StockSizeOffer::SheetSize sheet = sheetSizeOf(boardOf(item));
    // Without a stock no test runs and the flags stay 0, so the size and the thickness are both
    // outlined below.
    int flags = 0;
    const bool onStock = stock && StockSizeOffer::fits(sheet, QSizeF(stock->width, stock->height),
                                                       stock->grainDirection, nullptr, &flags);
    // An offcut is tried, and used up, only when the stock does not take the board.
    if (!onStock && !takeOffcut(sheet, offcuts)) {
        QList<int> columns{kName};
        if (!(flags & StockSizeOffer::kLengthFits) || !(flags & StockSizeOffer::kWidthFits))
            columns.append(kSize);
        if (!(flags & StockSizeOffer::kStockTested))
            columns.append(kThickness);
        // Without a stock offered, the material's sheets may all be thinner than the board.
        const HeightWidth* thinner = stock ? nullptr : thinnerSheetOf(item->parent(), thickness);
        mark(item, columns, Qt::red,
             thinner ? thicknessText(*boardOf(item), thickness, *thinner, redText()) : redText(),
             kDoesNotFit);
        if (thinner)
            markSheet(item, *thinner);
        return false;
    }
    // A difference within the tolerance counts as the same thickness. A board cut from an offcut
    // is measured against the stock here as well.
    if (stock && std::abs(stock->thickness - thickness) > StockSizeOffer::kTolerance) {
        mark(item, {kName, kThickness}, Qt::yellow,
             thicknessText(*boardOf(item), thickness, *stock,
                           stock->thickness > thickness ? yellowText() : hintText()),
             kThinnerThanStock);
        // This has to follow mark, which clears the sheet's values.
        markSheet(item, *stock);
    } else {
        clearMarks(item);
    }
    return true;
}

const HeightWidth* MaterialOptimizationWidget::thinnerSheetOf(const QTreeWidgetItem* group, double thickness) const
{
    const int materialId = group->data(kName, kValueRole).toInt();
    const HeightWidth* thickest = nullptr;
    // The material's thickest size decides: if even that is thinner than the board, no sheet of
    // the material will do. For a board 25 thick and sheets of 12 and 18 the one of 18 is
    // returned; with a sheet of 30 as well the result is null.
    for (const auto& [id, size] : m_sizes)
        if (size.materialId == materialId && (!thickest || size.thickness > thickest->thickness))
            thickest = &size;
    return thickest && thickest->thickness < thickness - StockSizeOffer::kTolerance ? thickest : nullptr;
}

MaterialOptimizationWidget::NoticeHold::NoticeHold(MaterialOptimizationWidget& widget) : widget(widget)
{
    // Holds are counted because they nest, as when init calls resolveConflicts and each has its
    // own.
    ++widget.m_noticeHolds;
}

MaterialOptimizationWidget::NoticeHold::~NoticeHold()
{
    // Only the outermost hold builds the notice, and only if someone asked for it in the meantime.
    if (--widget.m_noticeHolds == 0 && widget.m_noticeStale)
        widget.refreshNotice();
}

void MaterialOptimizationWidget::refreshNotice()
{
    // While a hold is open the request is just remembered. Without one the flag is cleared and the
    // text is built now.
    m_noticeStale = m_noticeHolds > 0;
    if (m_noticeStale)
        return;
    const QString text = noticeLines().join(QLatin1Char('\n'));
    m_ui->noticeLabel->setText(text);
    m_ui->noticeLabel->setVisible(!text.isEmpty());
}

namespace {

QStringList labelsOf(const QList<CBoard*>& boards)
{
    QStringList labels;
    for (const CBoard* board : boards)
        labels << MaterialListNotice::boardLabel(*board);
    return labels;
}

} // namespace

QStringList MaterialOptimizationWidget::noticeLines()
{
    QStringList lines;
    if (!m_withoutMaterial.isEmpty())
        lines << MaterialListNotice::withoutMaterial(labelsOf(m_withoutMaterial));
    lines << refusalLines();
    if (!m_ignored.isEmpty())
        lines << MaterialListNotice::ignored(labelsOf(m_ignored));
    const QStringList thickness = thicknessLines();
    // The advice on mending is the same for all groups, so it stands once, after the last of the
    // thickness lines.
    if (!thickness.isEmpty())
        lines << thickness << MaterialListNotice::mendThickness();
    return lines;
}

QStringList MaterialOptimizationWidget::refusalLines()
{
    QStringList lines;
    // The extra sizes are asked about too, so a material may appear in more than one line, each
    // with the boards of that size.
    for (int i = 0; i < getGroupCount(); ++i) {
        OptimizationGroup group;
        Pieces offcuts;
        // A group without a stock size has its boards outlined red and listed for mending.
        if (!getGroupParams(i, group.sizeId, group.boards, group.stockSize, offcuts) || group.sizeId < 0 ||
            group.boards.empty())
            continue;
        const QString refusal = CuttingRun::refusalOf(group, 0.0, 0.0);
        if (refusal.isEmpty())
            continue;
        // An extra entry has no row of its own; the name is taken from the group it belongs to.
        const QTreeWidgetItem* item = groupItemOfIndex(groupIndexOf(i));
        lines << MaterialListNotice::refusedGroup(item ? item->text(kName) : QString(), refusal,
                                                  labelsOf(QList<CBoard*>(group.boards.begin(), group.boards.end())));
    }
    return lines;
}

QStringList MaterialOptimizationWidget::thicknessLines() const
{
    QStringList lines;
    for (QTreeWidgetItem* group : groupItems()) {
        // Boards of the group by the sheet thickness they were measured against, in tree order.
        struct Sheet
        {
            double thickness;
            bool inMillimetres;
            QStringList labels;
        };
        // A list keeps the sheets in the order they are first met. Three boards measured against a
        // sheet of 18 and two against one of 25 give two entries, and so two lines.
        QList<Sheet> bySheet;
        for (int i = 0; i < group->childCount(); ++i) {
            const QVariant sheet = group->child(i)->data(kThickness, kSheetThicknessRole);
            const bool inMillimetres = group->child(i)->data(kThickness, kSheetInMillimetresRole).toBool();
            const CBoard* board = boardOf(group->child(i));
            // Only boards marked with a sheet of another thickness carry this value; the others
            // are passed over.
            if (!sheet.isValid() || !board)
                continue;
            auto same = std::find_if(bySheet.begin(), bySheet.end(), [&](const Sheet& entry) {
                return entry.thickness == sheet.toDouble() && entry.inMillimetres == inMillimetres;
            });
            if (same == bySheet.end())
                same = bySheet.insert(bySheet.end(), Sheet{sheet.toDouble(), inMillimetres, {}});
            same->labels << MaterialListNotice::boardLabel(*board);
        }
        for (const Sheet& sheet : bySheet)
            lines << MaterialListNotice::otherThickness(group->text(kName), group->data(kThickness, kValueRole).toDouble(),
                                                        sheet.thickness, m_imperial, sheet.inMillimetres, sheet.labels);
    }
    return lines;
}

QStringList MaterialOptimizationWidget::notice() const
{
    // This reads the label back, so while a hold is open it still gives the lines of the last
    // finished notice.
    const QString text = m_ui->noticeLabel->text();
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}

void MaterialOptimizationWidget::resolveConflicts()
{
    const NoticeHold hold(*this);
    QList<CBoard*> misfits;
    // A group keeps only whether it passed, not which boards failed, so groups that did not pass
    // are verified again to collect them.
    for (QTreeWidgetItem* group : groupItems())
        if (!group->data(kName, kVerifiedRole).toBool())
            verifyBoardSizesForGroup(group, &misfits);
    // Nothing is left to solve, so a dialog still open from an earlier round is put away.
    if (misfits.isEmpty()) {
        if (m_conflictsDialog && m_conflictsDialog->isVisible())
            m_conflictsDialog->hide();
        return;
    }
    // The dialog is made on first need and used again, so its signals are connected just once.
    if (!m_conflictsDialog) {
        m_conflictsDialog = new ResolveMaterialsDialog(this, parentWidget());
        // The refresh rebuilds the tree and comes back to resolveConflicts, which fills the open
        // dialog with what remains or hides it.
        connect(m_conflictsDialog, &ResolveMaterialsDialog::resolutionApplied, this, [this] { onRefresh(true); });
        connect(m_conflictsDialog, &ResolveMaterialsDialog::ignoreBoard, this, &MaterialOptimizationWidget::onIgnoreBoard);
        connect(m_conflictsDialog, &ResolveMaterialsDialog::quit, this, &MaterialOptimizationWidget::exitRequest);
    }
    m_conflictsDialog->setConflictingBoards(misfits);
    if (m_conflictsDialog->isHidden()) {
        m_conflictsDialog->show();
        m_conflictsDialog->raise();
        m_conflictsDialog->activateWindow();
    }
}

void MaterialOptimizationWidget::addToIgnoreList(CBoard* board)
{
    // This only notes the board; onIgnoreBoard takes its row out of the tree, so it must come
    // after.
    if (board && !m_ignoreList.contains(board))
        m_ignoreList.append(board);
}

void MaterialOptimizationWidget::onIgnoreBoard()
{
    const NoticeHold hold(*this);
    // The list also holds boards ignored earlier. Their rows are gone, so they are not found again
    // and do not enter m_ignored twice.
    for (CBoard* board : m_ignoreList) {
        for (QTreeWidgetItem* group : groupItems()) {
            QTreeWidgetItem* found = nullptr;
            for (int i = 0; i < group->childCount() && !found; ++i)
                if (boardOf(group->child(i)) == board)
                    found = group->child(i);
            if (!found)
                continue;
            m_ignored.append(board);
            delete found;
            // A group without boards goes too: its row would otherwise keep its failed answer and
            // hold isOkEnabled at false.
            if (group->childCount() == 0)
                delete group;
            else
                verifyAndStore(group);
            break;
        }
    }
    refreshNotice();
    emit validSizes(isOkEnabled());
    relayout();
}

// Fixing a board's material

void MaterialOptimizationWidget::onItemClicked(QTreeWidgetItem* item, int column)
{
    // Only a board row with a fix marker answers to a click in this column.
    if (column != kFixSizes || !item || item->data(kFixSizes, kFixMarkerRole).toInt() <= kNoFix || !boardOf(item))
        return;
    askToFixSizes(item);
}

void MaterialOptimizationWidget::askToFixSizes(QTreeWidgetItem* boardItem)
{
    QTreeWidgetItem* group = boardItem->parent();
    const QComboBox* combo = comboOf(group);
    QString text;
    if (!combo || combo->count() == 0)
        text = tr("Would you like to create new material size?");
    else if (boardItem->data(kFixSizes, kFixMarkerRole).toInt() == kThinnerThanStock)
        text = tr("This material cut thickness is less than stock size.\n"
                  "Do you want duplicate this material then change its size to equal cut size?");
    else
        text = tr("This material cut sizes will not fit on the material selected.\n"
                  "Do you want duplicate this material then change its size to fit cut size?");
    // The answers stand in the order of the button texts below, so the two must be changed
    // together. With kCancel nothing happens.
    enum Answer { kGoToPart, kCancel, kOk };
    const int answer = CController::getController()->prompt().ask(
        tr("Fix material sizes"), text, {tr("Go to part in design"), tr("Cancel"), tr("Ok")}, kGoToPart, kCancel);
    if (answer == kGoToPart)
        openPartInDesign(boardOf(boardItem));
    else if (answer == kOk)
        copyMaterialFor(boardItem);
}

void MaterialOptimizationWidget::copyMaterialFor(QTreeWidgetItem* boardItem)
{
    CBoard* board = boardOf(boardItem);
    const CMaterial* material = model()->getTexture(board->getTextureId());
    if (!material)
        return;
    const QString name = QString::fromStdString(material->getName());
    // Without the materials dialog a copy could be neither shown nor given to the board.
    QTreeWidgetItem* group = boardItem->parent();
    auto* clone = new CloneMaterialCommand(material->getId());
    clone->m_type = group->parent()->data(kName, kValueRole).toInt();
    clone->m_thickness = boardItem->data(kThickness, kValueRole).toDouble();
    // The value was stored by reactToSizeChange; it reads as 0 if the group has had no stock size.
    clone->m_grainDirection = group->data(kGrainDirection, kValueRole).toInt();
    // The name is read before the command is handed over, since the pointer is not used after
    // that.
    const std::string copyName = clone->m_name.toStdString();
    if (!run(clone))
        return;
    int copyId = -1;
    // The copy's id is found by its name. If several materials bear that name, the highest id is
    // taken.
    for (const auto& [id, candidate] : model()->getMaterials())
        if (candidate && candidate->getName() == copyName)
            copyId = std::max(copyId, id);
    if (copyId < 0)
        return;
    // If the user does not accept the dialog, the copy is deleted again, so that no unused
    // material stays behind.
    if (OptimizerMaterialDialogs::openMaterials(this, name))
        run(new ChangeBoardMaterial(copyId, board));
    else
        run(new DeleteMaterialCommand(copyId));
    // The tree is rebuilt in either case, but without opening the conflicts dialog.
    onRefresh(false);
}

void MaterialOptimizationWidget::goToPartInDesign(CBoard* board)
{
    if (!board)
        return;
    ItemIdentifier identifier;
    board->getIdentifier(&identifier);
    ItemIdentifier container = identifier;
    // The copy becomes the identifier of the board's container. That level is opened first, and
    // the board is then selected within it.
    container.convert2ParentIdent();
    run(CChangeCurrentLevelCommand::create(eAssemblyLevel, container, true));
    run(CSelectItemsCommand::create(identifier, false));
}

void MaterialOptimizationWidget::openPartInDesign(CBoard* board)
{
    goToPartInDesign(board);
    // Sent last, when the level and the selection in the design are already set.
    emit exitRequest();
}

