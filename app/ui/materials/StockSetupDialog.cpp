/*
 * Lists the stock sizes kept in the project's units and lets the user add, clone, edit, delete,
 * sort and filter them. A row starts as plain cell items and gets widgets when it comes into view;
 * from then on getSize reads the widgets and storeRowItems copies them back. Signal mappers turn a
 * widget's signal into its row number, so they must be remapped after rows move. The last row is
 * the entry for a new size, which reaches Config only when it is added. Edits of listed rows go to
 * Config at once, and saveToConfig has it saved.
 */
#include "ui/materials/StockSetupDialog.h"
#include "Utils/EditLimits.h"

#include "ui/materials/MaterialDialogHosts.h"
#include "ui/materials/MaterialSizeFilterWidget.h"
#include "ui/materials/MaterialComboBox.h"
#include "ui/materials/MaterialPickerWidget.h"
#include "ui/materials/StockFit.h"
#include "Utilities/FractionEntry.h"

#include "Materials/MaterialSizeVisibilityFilter.h"
#include "Materials/QComboBoxUtility.h"
#include "Model/CBoard.h"
#include "Model/CProject.h"
#include "Model/IMaterial.h"
#include "Model/IModel.h"
#include "Persistence/MaterialPersistence.h"
#include "Shell/Config.h"
#include "FileReplacement.h"
#include "Widgets/CalculatorSpinBox.h"
#include "Widgets/EntryGuard.h"
#include "Widgets/NumberSpinBox.h"
#include "Widgets/QTableWidgetUtility.h"
#include "commands/CController.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QScreen>
#include <QSignalBlocker>
#include <QSignalMapper>
#include <QTableWidget>
#include <QWheelEvent>

#include <algorithm>

namespace
{
constexpr int kNewSizeId = -1;
const QString kDefaultCurrency = QStringLiteral("USD");
const QString kDuplicateStyle = QStringLiteral("background-color: rgb(255, 180, 180);");
const QString kPlainStyle = QStringLiteral("background-color: white;");
// Every row keeps its values in its cell items; the cell widgets exist only for the rows that
// have been in view and for the new-size row, as thousands of widgets make the dialog crawl.
constexpr int kValueRole = Qt::UserRole;
// Kept on the material item, so a row without widgets still remembers its mark until
// placeRowWidgets colours the new combo box.
constexpr int kDuplicateRole = Qt::UserRole + 5;

struct HeaderColumn
{
    const char* title;
    int width;
};

// The entries stand in column order, as setupTable reads them by column index. The titles are only
// marked for translation here; tr looks them up when the header is built.
const HeaderColumn kHeaders[StockSetupDialog::ColumnCount] = {
    {QT_TRANSLATE_NOOP("StockSetupDialog", "Material Name"), 135},
    {QT_TRANSLATE_NOOP("StockSetupDialog", "Width"), 60},
    {QT_TRANSLATE_NOOP("StockSetupDialog", "Length"), 60},
    {QT_TRANSLATE_NOOP("StockSetupDialog", "Thickness"), 70},
    {QT_TRANSLATE_NOOP("StockSetupDialog", "Grain Direction"), 95},
    {QT_TRANSLATE_NOOP("StockSetupDialog", "Supplier"), 120},
    {QT_TRANSLATE_NOOP("StockSetupDialog", "Cost per Unit"), 90},
    {QT_TRANSLATE_NOOP("StockSetupDialog", "Cost per Volume"), 90},
    {QT_TRANSLATE_NOOP("StockSetupDialog", "Currency"), 90},
    {QT_TRANSLATE_NOOP("StockSetupDialog", "Notes"), 100},
    {"", 100},
    {"", 100},
    {"", 100},
};

// Null when the row has no widgets yet. Callers that use the result unchecked work on the new-size
// row, which gets its widgets as soon as it is appended.
FractionSpinBox* spinAt(const QTableWidget* table, int row, int column)
{
    return qobject_cast<FractionSpinBox*>(table->cellWidget(row, column));
}

QComboBox* comboAt(const QTableWidget* table, int row, int column)
{
    return qobject_cast<QComboBox*>(table->cellWidget(row, column));
}

MaterialComboBox* materialAt(const QTableWidget* table, int row)
{
    return qobject_cast<MaterialComboBox*>(table->cellWidget(row, StockSetupDialog::ColMaterial));
}

QLineEdit* lineAt(const QTableWidget* table, int row, int column)
{
    return qobject_cast<QLineEdit*>(table->cellWidget(row, column));
}

double spinValue(const QTableWidget* table, int row, int column)
{
    const FractionSpinBox* box = spinAt(table, row, column);
    return box ? box->value() : 0.0;
}

QString lineText(const QTableWidget* table, int row, int column)
{
    const QLineEdit* edit = lineAt(table, row, column);
    return edit ? edit->text() : QString();
}

// Reads the entry's data, whereas placeRowWidgets selects by index, so the data of each entry must
// equal its position in the list.
int grainAt(const QTableWidget* table, int row)
{
    const QComboBox* box = comboAt(table, row, StockSetupDialog::ColGrain);
    return box ? box->currentData().toInt() : 0;
}

QString currencyAt(const QTableWidget* table, int row)
{
    const QComboBox* box = comboAt(table, row, StockSetupDialog::ColCurrency);
    return box ? box->currentData().toString() : kDefaultCurrency;
}

QVariant cellValue(const QTableWidget* table, int row, int column)
{
    const QTableWidgetItem* item = table->item(row, column);
    return item ? item->data(kValueRole) : QVariant();
}

// Enough to find them; the rest are counted.
constexpr int kNamedBoards = 10;

// The current project's boards of the size's material that cannot be cut from it.
QStringList boardsNotOn(const HeightWidth& size)
{
    QStringList names;
    IProject* project = CProject::getCurrentProject();
    // Without a project or a chosen material there is nothing to hold, so keepsItsBoards agrees
    // without asking.
    if (!project || size.materialId < 0)
        return names;
    project->forEachChild([&](IEntity& entity) {
        // The cast passes over entities that are not boards. The size's height goes in as the
        // sheet's length, the name StockFit uses for it.
        const auto* board = dynamic_cast<const CBoard*>(&entity);
        if (board && board->getTextureId() == size.materialId
            && !StockFit::boardFits(board->getDimensions(), board->getBoardThicknessDirection(),
                                    board->getBoardGrainDirection(), size.width, size.height, size.thickness,
                                    size.grainDirection))
            names << QString::fromStdString(board->getName());
        return true;
    });
    return names;
}

// Twelve names give the first ten in quotes, then " and 2 more".
QString quotedList(const QStringList& names)
{
    QStringList quoted;
    for (int i = 0; i < names.size() && i < kNamedBoards; ++i)
        quoted << QLatin1Char('"') + names.at(i) + QLatin1Char('"');
    QString list = quoted.join(QStringLiteral(", "));
    if (names.size() > kNamedBoards)
        list += StockSetupDialog::tr(" and %1 more").arg(names.size() - kNamedBoards);
    return list;
}

// The starting values of the new-size row. Grain direction 2 runs along the sheet's length, and
// clearNewSizeRow selects the same entry; material -1 stands for none chosen.
HeightWidth emptySize()
{
    HeightWidth size;
    size.materialId = -1;
    size.grainDirection = 2;
    size.currency = kDefaultCurrency;
    return size;
}
} // namespace

// The order matters: the materials are loaded before the sizes, because loadFromConfig leaves out
// a size whose material it cannot find. The new-size row comes after the listed ones, since the
// last row is treated as the entry row. m_modified is cleared afterwards, as inserting rows sets
// it.
StockSetupDialog::StockSetupDialog(QWidget* parent)
    : BaseDialog(QStringLiteral("setupboard.html"), parent)
    , m_addDeleteMapper(new QSignalMapper(this))
    , m_cloneMapper(new QSignalMapper(this))
    , m_spinMapper(new QSignalMapper(this))
    , m_entryGuard(new EntryGuard(this))
    , m_comboMapper(new QSignalMapper(this))
    , m_lineEditMapper(new QSignalMapper(this))
    , m_picker(new MaterialPickerWidget(this))
    , m_filter(std::make_unique<MaterialSizeVisibilityFilter>())
{
    m_ui.setupUi(contentWidget());
    setupContentWidgetStyle(QString());
    m_picker->setWindowFlags(Qt::Popup);
    m_filterWidget = std::make_unique<MaterialSizeFilterWidget>(m_filter.get(), this);
    m_entryGuard->guard(m_ui.btnOk);
    m_entryGuard->addReasonLine(contentWidget());
    connectSignals();
    persistence::loadAllMaterials(m_materials);
    setupTable();
    loadFromConfig();
    appendNewSizeRow(nullptr);
    m_modified = false;
    updateDuplicatesInfo();
    installEventFilter(this);
    setWindowTitle(tr("Stock"));
    setMinimumWidth(1200);
    placeVisibleRows();
    table()->resizeColumnsToContents();
    adjustSize();
}

StockSetupDialog::~StockSetupDialog()
{
    // A mapper looks each destroyed widget up among all its senders, so the rows are
    // disconnected from the mappers before they go.
    clearRows();
    // The base class hides the dialog, which scrolls the table after this part is gone.
    disconnect(table()->verticalScrollBar(), nullptr, this, nullptr);
}

// The value mappers and cellChanged all end in onMaterialsEdit with a row number. Scrolling and
// resizing end in placeVisibleRows, which gives newly shown rows their widgets.
void StockSetupDialog::connectSignals()
{
    connect(m_filterWidget.get(), &MaterialSizeFilterWidget::filterApplied, this, &StockSetupDialog::onFilterApplied);
    connect(m_addDeleteMapper, &QSignalMapper::mappedInt, this, &StockSetupDialog::onMaterialsAddDelBtn);
    connect(m_cloneMapper, &QSignalMapper::mappedInt, this, &StockSetupDialog::onMaterialsCloneBtn);
    for (QSignalMapper* mapper : {m_spinMapper, m_comboMapper, m_lineEditMapper})
        connect(mapper, &QSignalMapper::mappedInt, this, &StockSetupDialog::onMaterialsEdit);
    connect(table(), &QTableWidget::cellChanged, this, [this](int row, int) { onMaterialsEdit(row); });
    connect(m_ui.btnOk, &QPushButton::clicked, this, &StockSetupDialog::onOK);
    connect(m_ui.btnBackups, &QPushButton::clicked, this, &StockSetupDialog::onBackupsClicked);
    for (QRadioButton* radio : {m_ui.matRadioSheet, m_ui.matRadioLumber, m_ui.matRadioOther, m_ui.matRadioObjects,
                                m_ui.matRadioAll})
        connect(radio, &QRadioButton::toggled, this, qOverload<bool>(&StockSetupDialog::onSwitchMaterialType));
    QHeaderView* header = table()->horizontalHeader();
    connect(header, &QHeaderView::sectionClicked, this, &StockSetupDialog::onSortMaterialSizes);
    header->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(header, &QHeaderView::customContextMenuRequested, this, &StockSetupDialog::showFilterWidget);
    connect(table()->verticalScrollBar(), &QScrollBar::valueChanged, this, &StockSetupDialog::placeVisibleRows);
    table()->viewport()->installEventFilter(this);
}

void StockSetupDialog::setupTable()
{
    QTableWidget* sizes = table();
    sizes->setColumnCount(ColumnCount);
    for (int column = 0; column < ColumnCount; ++column)
        QTableWidgetUtility::setHeaderItem(sizes, column, kHeaders[column].width,
                                           tr(kHeaders[column].title));
    sizes->setColumnHidden(ColSizeId, true);
    sizes->horizontalHeader()->setStretchLastSection(true);
}

// Prefills the new-size row. A thickness of 0 or less leaves the box as it is, and kAllTypes
// leaves the picker's type alone.
void StockSetupDialog::initNewSize(int materialId, int type, double thickness, bool focus)
{
    const int row = lastRow();
    if (row < 0)
        return;
    if (type != kAllTypes)
        m_picker->setMatType(type);
    if (MaterialComboBox* combo = materialAt(table(), row)) {
        // The blocked mapper keeps the change from running onMaterialsEdit; storeRowItems below
        // copies the values to the items instead.
        const QSignalBlocker blocker(m_comboMapper);
        combo->setMaterialId(materialId);
    }
    if (thickness > 0) {
        const QSignalBlocker blocker(m_spinMapper);
        spinAt(table(), row, ColThickness)->setValue(thickness);
    }
    storeRowItems(row);
    if (focus)
        spinAt(table(), row, ColWidth)->setFocus(Qt::OtherFocusReason);
}

void StockSetupDialog::loadTextures()
{
    m_materials.clear();
    persistence::loadAllMaterials(m_materials);
}

// m_modified is cleared only after a successful save, so a failed one leaves the changes marked as
// unsaved.
void StockSetupDialog::saveToConfig()
{
    Config* config = Config::instance();
    if (config->_save()) {
        m_modified = false;
        return;
    }
    CController::getController()->prompt().warn(
        tr("Warning"), tr("The stock sizes could not be saved.") + QLatin1Char('\n')
                           + FileReplacement::failureText(config->saveError()));
}

// Appends a row for each size that passes the units, filter and type tests. It does not clear the
// table, so callers start from an empty one and append the new-size row afterwards.
void StockSetupDialog::loadFromConfig()
{
    m_filter->reload(eMatColName);
    colourHeaders();
    const int units = projectUnits();
    int otherUnits = 0;
    for (const auto& [id, size] : Config::instance()->m_sizes) {
        const IMaterial* material = findMaterial(size.materialId);
        // Counted ahead of the filter and type tests, so the note covers the sizes of other units
        // whatever is being shown. A size whose material is unknown is not counted.
        if (material && size.units != units)
            ++otherUnits;
        if (!material || size.units != units || !m_filter->isMaterialVisible(id))
            continue;
        if (m_typeFilter != kAllTypes && material->getTextureType() != m_typeFilter)
            continue;
        insertMaterialDimRow(table()->rowCount(), size, id);
    }
    showOtherUnitsNote(otherUnits);
}

void StockSetupDialog::showOtherUnitsNote(int count)
{
    // They are edited in a project of their units; the optimizer converts them.
    m_ui.labelOtherUnitsInfo->setText(
        tr("%n stock size(s) kept in the other units not listed here; the optimizer offers them converted.",
           nullptr, count));
    m_ui.labelOtherUnitsInfo->setVisible(count > 0);
}

void StockSetupDialog::colourHeaders()
{
    for (int column = 0; column < ColumnCount; ++column) {
        QTableWidgetItem* item = table()->horizontalHeaderItem(column);
        QFont font = item->font();
        font.setWeight(QFont::Bold);
        item->setFont(font);
        item->setForeground(m_filter->isColumnFiltered(column) ? Qt::red : Qt::darkBlue);
    }
}

// Null values give an empty row. Its widgets are placed at once, even out of view, because
// initNewSize and clearNewSizeRow use them without a check.
void StockSetupDialog::appendNewSizeRow(const HeightWidth* values)
{
    const int row = table()->rowCount();
    insertMaterialDimRow(row, values ? *values : emptySize(), kNewSizeId);
    placeRowWidgets(row);
}

// The new row gets items but no widgets; callers place those or leave it to placeVisibleRows. The
// size id goes into the hidden column, which links the row to Config. m_modified is set for rows
// read from Config too.
void StockSetupDialog::insertMaterialDimRow(int row, const HeightWidth& size, int sizeId)
{
    blockSignals(true);
    table()->insertRow(row);
    writeRowItems(row, size);
    QTableWidgetUtility::setTextItemReadonly(table(), row, ColSizeId, QString(), sizeId, 0);
    blockSignals(false);
    m_modified = true;
}

// Writes each value twice: under kValueRole for getSize, and as a key or text for sorting.
// Material and grain carry a number as value but their name as sort text, so they sort by name.
void StockSetupDialog::writeRowItems(int row, const HeightWidth& size)
{
    QTableWidget* sizes = table();
    // The blocker restores the earlier state when it goes, so a call made between
    // blockSignals(true) and blockSignals(false) leaves the table blocked.
    const QSignalBlocker blocker(sizes);
    auto item = [sizes, row](int column) {
        auto* cell = dynamic_cast<QTableWidgetUtility::QTableWidgetSortableItem*>(sizes->item(row, column));
        if (!cell) {
            cell = new QTableWidgetUtility::QTableWidgetSortableItem(0);
            sizes->setItem(row, column, cell);
        }
        return cell;
    };
    auto number = [&item](int column, double value) {
        auto* cell = item(column);
        cell->setData(kValueRole, value);
        cell->setSortKey(value);
        // Equal numbers then compare equal without a look at the cell widget.
        cell->setSortText(QString());
    };
    auto text = [&item](int column, const QVariant& value, const QString& sortText) {
        auto* cell = item(column);
        cell->setData(kValueRole, value);
        cell->setSortText(sortText);
    };
    const IMaterial* material = findMaterial(size.materialId);
    text(ColMaterial, size.materialId, material ? QString::fromStdString(material->getName()) : QString());
    number(ColWidth, size.width);
    number(ColLength, size.height);
    number(ColThickness, size.thickness);
    text(ColGrain, size.grainDirection, QComboBoxUtility::getGrainDirectionName(size.grainDirection));
    text(ColSupplier, size.supplier, size.supplier);
    number(ColCostPerUnit, double(size.costPerUnit));
    number(ColCostPerVolume, double(size.costPerVolume));
    text(ColCurrency, size.currency, size.currency);
    text(ColNotes, size.notes, size.notes);
}

// Copies what the widgets show into the items. It has to follow each accepted change, or the row
// sorts by old values and onMaterialsEdit compares with an old material.
void StockSetupDialog::storeRowItems(int row)
{
    HeightWidth size;
    getSize(row, size);
    writeRowItems(row, size);
}

void StockSetupDialog::placeVisibleRows()
{
    QTableWidget* sizes = table();
    if (sizes->rowCount() == 0)
        return;
    // A table out of sight has no height: its rows get their widgets when it is resized.
    const int height = sizes->viewport()->height();
    if (height > 0) {
        const int first = std::max(sizes->rowAt(0), 0);
        // rowAt gives -1 where no row lies. With 5 rows in a tall table the bottom edge is below
        // the last of them, so last becomes 4.
        int last = sizes->rowAt(height - 1);
        if (last < 0)
            last = lastRow();
        for (int row = first; row <= last; ++row)
            placeRowWidgets(row);
    }
    placeRowWidgets(lastRow());
}

// Lays the editors over a row once; a second call finds the material box and returns. That makes
// it cheap to call on every scroll.
void StockSetupDialog::placeRowWidgets(int row)
{
    QTableWidget* sizes = table();
    if (sizes->cellWidget(row, ColMaterial) || !sizes->item(row, ColMaterial))
        return;
    // Read before any widget is placed: once the material box exists, getSize reads the widgets,
    // and those are not filled yet.
    HeightWidth size;
    getSize(row, size);
    const QVariant duplicate = sizes->item(row, ColMaterial)->data(kDuplicateRole);
    const int sizeId = sizeIdAt(row);
    // The new-size row takes its sizes, grain and notes; listed sizes change only in what
    // does not name the stock.
    const bool newRow = sizeId == kNewSizeId;
    blockSignals(true);

    MaterialComboBox* material = QTableWidgetUtility::setMaterialComboBox(sizes, row, ColMaterial, m_picker,
                                                                          m_comboMapper);
    material->blockSignals(true);
    if (size.materialId >= 0)
        material->setMaterialId(size.materialId);

    const bool imperial = projectUnits() == 1;
    const double lengths[] = {size.width, size.height, size.thickness};
    for (int column : {ColWidth, ColLength, ColThickness}) {
        CalculatorSpinBox* box = QTableWidgetUtility::setCalculatorSpinBoxItem(sizes, row, column, m_spinMapper);
        box->blockSignals(true);
        box->setMaximum(EditLimits::kSheetSize.highest);
        box->setImperial(imperial);
        // The index needs ColWidth, ColLength and ColThickness to be consecutive, in the order of
        // lengths; the cost columns below follow the same rule.
        box->setValue(lengths[column - ColWidth]);
        box->setEnabled(newRow);
        m_entryGuard->watch(box);
    }
    QComboBox* grainBox = QTableWidgetUtility::setComboBoxItem(sizes, row, ColGrain, m_comboMapper);
    grainBox->blockSignals(true);
    QComboBoxUtility::populateGrainDirection(grainBox);
    grainBox->setCurrentIndex(size.grainDirection);
    grainBox->setEnabled(newRow);
    QLineEdit* supplierEdit = QTableWidgetUtility::setLineEditItem(sizes, row, ColSupplier, m_lineEditMapper);
    supplierEdit->blockSignals(true);
    supplierEdit->setText(size.supplier);
    const float costs[] = {size.costPerUnit, size.costPerVolume};
    for (int column : {ColCostPerUnit, ColCostPerVolume}) {
        NumberSpinBox* box =
            QTableWidgetUtility::setNumberSpinBoxItem(sizes, row, column, m_spinMapper, EditLimits::kCostDecimals,
                                                      EditLimits::kCost.lowest, EditLimits::kCost.highest);
        box->blockSignals(true);
        box->setValue(double(costs[column - ColCostPerUnit]));
        m_entryGuard->watch(box);
    }
    QComboBox* currencyBox = QTableWidgetUtility::setComboBoxItem(sizes, row, ColCurrency, m_comboMapper);
    currencyBox->blockSignals(true);
    QComboBoxUtility::populatQString(currencyBox);
    currencyBox->setCurrentIndex(
        currencyBox->findData(size.currency, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive));
    QLineEdit* notesEdit = QTableWidgetUtility::setLineEditItem(sizes, row, ColNotes, m_lineEditMapper);
    notesEdit->blockSignals(true);
    notesEdit->setText(size.notes);
    notesEdit->setEnabled(newRow);

    QPushButton* clone = QTableWidgetUtility::setButtonItem(sizes, row, ColClone, m_cloneMapper, QString());
    clone->setIcon(QIcon(QStringLiteral(":/icons/common/clone-icon.svg")));
    clone->setAccessibleName(QStringLiteral("linkLikeButton"));
    clone->setEnabled(!newRow);
    // One column serves two tasks: it adds in the new-size row and deletes in the others, and
    // onMaterialsAddDelBtn tells them apart by row.
    QPushButton* addDelete = QTableWidgetUtility::setButtonItem(sizes, row, ColAddDelete, m_addDeleteMapper, QString());
    addDelete->setIcon(QIcon(newRow ? QStringLiteral(":/icons/common/clone-icon.svg")
                                    : QStringLiteral(":/icons/common/delete-icon.svg")));
    addDelete->setAccessibleName(QStringLiteral("linkLikeButton"));

    // The widgets replaced the row's items: the values go back into the new ones.
    writeRowItems(row, size);
    sizes->item(row, ColMaterial)->setData(kDuplicateRole, duplicate);
    showDuplicate(row);
    // The cells were filled with their signals blocked: each signal reaching a mapper makes it
    // search all its senders.
    for (int column = 0; column < ColSizeId; ++column) {
        // Through the event filter a cell that gets the focus becomes the current cell, and the
        // wheel scrolls the table.
        if (QWidget* widget = sizes->cellWidget(row, column)) {
            widget->installEventFilter(this);
            widget->blockSignals(false);
        }
    }
    blockSignals(false);
}

// Hides QObject::blockSignals: it acts on the mappers and the table, not on the dialog. Calls are
// not counted, so the first blockSignals(false) ends the block even if two calls had begun it.
void StockSetupDialog::blockSignals(bool block)
{
    for (QObject* object : std::initializer_list<QObject*>{m_addDeleteMapper, m_cloneMapper, m_spinMapper,
                                                           m_comboMapper, m_lineEditMapper, table()})
        object->blockSignals(block);
}

// Switching radios emits toggled for the one switched off as well as the one switched on; only the
// latter leads to a reload.
void StockSetupDialog::onSwitchMaterialType(bool checked)
{
    if (!checked)
        return;
    const QObject* radio = sender();
    int type = kAllTypes;
    if (radio == m_ui.matRadioLumber)
        type = 0;
    else if (radio == m_ui.matRadioSheet)
        type = 1;
    else if (radio == m_ui.matRadioOther)
        type = 2;
    else if (radio == m_ui.matRadioObjects)
        type = 3;
    onSwitchMaterialType(type);
}

// Rebuilds the list for one type. The values typed into the new-size row are read before clearRows
// takes its widgets away and are given to the fresh row; m_typeFilter must be set before
// loadFromConfig reads it.
void StockSetupDialog::onSwitchMaterialType(int type)
{
    m_typeFilter = type;
    HeightWidth unsaved;
    const bool keep = getUnsavedSize(unsaved);
    clearRows();
    m_picker->setMatType(type);
    m_picker->setEnabledSwitchType(type == kAllTypes);
    loadFromConfig();
    appendNewSizeRow(keep ? &unsaved : nullptr);
    updateDuplicatesRows();
    placeVisibleRows();
    // The order follows the type numbers 0 to 3 used above, with all types last.
    QRadioButton* radios[] = {m_ui.matRadioLumber, m_ui.matRadioSheet, m_ui.matRadioOther, m_ui.matRadioObjects,
                              m_ui.matRadioAll};
    QRadioButton* radio = radios[std::clamp(type, 0, kAllTypes)];
    // Without the blocker setChecked could emit toggled and start the switch again.
    const QSignalBlocker blocker(radio);
    radio->setChecked(true);
}

bool StockSetupDialog::onMaterialsAddDelBtn(int row)
{
    if (row == lastRow())
        return addNewSize(row);
    deleteSize(row);
    return true;
}

// The tests ahead of AddMaterialSize return with the typed values left in the row, so the user can
// correct them. Zero sizes are turned down outright, while a size that cannot hold boards of its
// material only needs consent.
bool StockSetupDialog::addNewSize(int row)
{
    const MaterialComboBox* material = materialAt(table(), row);
    if (!material || material->currentText().isEmpty() || material->getMaterialId() < 0) {
        warn(tr("Material must be selected!"));
        return false;
    }
    HeightWidth size;
    getSize(row, size);
    if (Config::materialSizeHasDublicate(size.materialId, size.width, size.height, size.thickness,
                                         size.grainDirection, size.supplier, size.units, size.costPerUnit,
                                         size.costPerVolume, size.currency, true, size.notes)) {
        warn(tr("Can not add a duplicate."));
        return false;
    }
    if (size.thickness == 0 || size.width == 0 || size.height == 0) {
        warn(tr("Dimensions can't be equal to zero."));
        return false;
    }
    if (!keepsItsBoards(size))
        return false;
    const int id = Config::AddMaterialSize(size.materialId, size.width, size.height, size.thickness,
                                           size.grainDirection, size.supplier, size.units, size.costPerUnit,
                                           size.costPerVolume, size.currency, true, size.notes, true);
    if (id == Config::kNoSizeId) {
        warn(tr("The size could not be stored."));
        return false;
    }
    // The stored size is inserted at the new-size row's index and pushes that row down: with the
    // entry in row 7, the size takes row 7 and the entry moves to 8, where lastRow finds it.
    insertMaterialDimRow(row, size, id);
    placeRowWidgets(row);
    clearNewSizeRow();
    afterRowsChanged();
    return true;
}

// Needs the widgets of the last row to be in place. Signals are blocked so that the resets do not
// each run onMaterialsEdit, and the items are brought in step at the end.
void StockSetupDialog::clearNewSizeRow()
{
    const int row = lastRow();
    blockSignals(true);
    materialAt(table(), row)->clearMaterial();
    for (int column : {ColWidth, ColLength, ColThickness, ColCostPerUnit, ColCostPerVolume})
        spinAt(table(), row, column)->setValue(0);
    comboAt(table(), row, ColGrain)->setCurrentIndex(2);
    comboAt(table(), row, ColCurrency)->setCurrentIndex(0);
    lineAt(table(), row, ColSupplier)->clear();
    lineAt(table(), row, ColNotes)->clear();
    blockSignals(false);
    storeRowItems(row);
}

void StockSetupDialog::deleteSize(int row)
{
    // The id is read while the row still exists. Auto scroll is off during the removal, so a
    // change of the current cell does not move the view.
    const int id = sizeIdAt(row);
    table()->setAutoScroll(false);
    table()->removeRow(row);
    table()->setAutoScroll(true);
    Config::instance()->DeleteSize(id);
    afterRowsChanged();
}

// Has to follow each insertion or removal. The mappers are renewed because widgets below the
// change would otherwise report their old row numbers.
void StockSetupDialog::afterRowsChanged()
{
    remapSignalMappers();
    updateHeaderNumbers();
    updateDuplicatesInfo();
    placeVisibleRows();
    m_modified = true;
}

// Copies material, sizes, grain and currency, but leaves supplier, costs and notes empty. No
// duplicate check is made here; afterRowsChanged looks for duplicates and marks them.
void StockSetupDialog::onMaterialsCloneBtn(int row)
{
    HeightWidth source;
    getSize(row, source);
    if (source.materialId < 0) {
        warn(tr("Material must be selected!"));
        return;
    }
    HeightWidth clone = emptySize();
    clone.materialId = source.materialId;
    clone.width = source.width;
    clone.height = source.height;
    clone.thickness = source.thickness;
    clone.grainDirection = source.grainDirection;
    clone.currency = source.currency;
    clone.units = projectUnits();
    clone.show = true;
    const int id = Config::AddMaterialSize(clone.materialId, clone.width, clone.height, clone.thickness,
                                           clone.grainDirection, QString(), clone.units, 0, 0, clone.currency, true,
                                           QString(), false);
    if (id == Config::kNoSizeId) {
        warn(tr("The size could not be stored."));
        return;
    }
    // Row + 1 puts the clone right below its source, from row 3 to row 4. The new-size row's clone
    // button is disabled, so the clone stays above the last row.
    insertMaterialDimRow(row + 1, clone, id);
    placeRowWidgets(row + 1);
    afterRowsChanged();
}

// Takes an edit from the widgets to the items and, for a listed row, on to Config. A row without
// widgets is left alone.
void StockSetupDialog::onMaterialsEdit(int row)
{
    const MaterialComboBox* material = materialAt(table(), row);
    if (!material)
        return;
    const bool newRow = row == lastRow();
    if (material->getMaterialId() < 0 && !newRow) {
        warn(tr("Material must be selected!"));
        return;
    }
    const bool imperial = projectUnits() == 1;
    for (int column : {ColWidth, ColLength, ColThickness}) {
        if (FractionSpinBox* box = spinAt(table(), row, column))
            box->setImperial(imperial);
    }
    const int id = sizeIdAt(row);
    HeightWidth size;
    getSize(row, size);
    // A listed size given another material must still hold that material's boards.
    const int before = cellValue(table(), row, ColMaterial).toInt();
    // The item still has the material from before the edit, as storeRowItems runs further down. On
    // a No the box goes back to it with the mapper blocked, so the reset is not taken for another
    // edit.
    if (id >= 0 && size.materialId != before && !keepsItsBoards(size)) {
        QSignalBlocker blocker(m_comboMapper);
        if (auto* combo = qobject_cast<MaterialComboBox*>(table()->cellWidget(row, ColMaterial)))
            combo->setMaterialId(before);
        return;
    }
    storeRowItems(row);
    if (id >= 0)
        Config::ChangeMaterialSize(id, size.materialId, size.width, size.height, size.thickness,
                                   size.grainDirection, size.supplier, size.units, size.costPerUnit,
                                   size.costPerVolume, size.currency, true, size.notes);
    // The new-size row is not in Config, so an edit there changes neither the numbering nor the
    // duplicates.
    if (!newRow) {
        updateHeaderNumbers();
        updateDuplicatesInfo();
    }
    m_modified = true;
}

// Asks Config for the duplicates among sizes of the project's units and keeps their unique ids,
// which updateDuplicatesRows compares with each row. The type and the filter are not passed on, so
// the note can appear while no listed row is red.
bool StockSetupDialog::updateDuplicatesInfo()
{
    m_ui.labelDuplicatesInfo->hide();
    QList<HeightWidth> duplicates;
    const bool found = Config::instance()->FindSizesDuplicates(duplicates, projectUnits());
    m_duplicates.clear();
    for (const HeightWidth& size : duplicates)
        m_duplicates.insert(size.uniqueID());
    updateDuplicatesRows();
    if (found) {
        m_ui.labelDuplicatesInfo->setText(tr("Stock has duplicates (highlighted in red)"));
        m_ui.labelDuplicatesInfo->show();
    }
    return found;
}

// Marks rows against the ids from the last search, without searching again, so it suits a rebuilt
// list whose stock has not changed. An empty new-size row makes getSize false and stays unmarked.
void StockSetupDialog::updateDuplicatesRows()
{
    // setData would otherwise emit cellChanged and run onMaterialsEdit for the rows.
    const QSignalBlocker blocker(table());
    for (int row = 0; row < table()->rowCount(); ++row) {
        QTableWidgetItem* item = table()->item(row, ColMaterial);
        if (!item)
            continue;
        HeightWidth size;
        const bool duplicate = getSize(row, size) && m_duplicates.count(size.uniqueID()) > 0;
        item->setData(kDuplicateRole, duplicate);
        showDuplicate(row);
    }
}

void StockSetupDialog::showDuplicate(int row)
{
    QComboBox* material = materialAt(table(), row);
    if (!material)
        return;
    const bool duplicate = table()->item(row, ColMaterial)->data(kDuplicateRole).toBool();
    material->setStyleSheet(duplicate ? kDuplicateStyle : kPlainStyle);
    material->setToolTip(duplicate ? QStringLiteral("<div style='background-color: white'>Stock has duplicates "
                                                    "for this material</div>")
                                   : QString());
}

// Reads the widgets if the row has them, else the items, so callers need not know which rows have
// been in view. False means a blank row: no material, zero sizes and costs, no supplier or notes.
// Grain and currency do not count, as an empty row has them preset. size is filled in either case.
bool StockSetupDialog::getSize(int row, HeightWidth& size) const
{
    const QTableWidget* sizes = table();
    if (const MaterialComboBox* material = materialAt(sizes, row)) {
        size.materialId = material->currentIndex() >= 0 ? material->getMaterialId() : -1;
        size.width = spinValue(sizes, row, ColWidth);
        size.height = spinValue(sizes, row, ColLength);
        size.thickness = spinValue(sizes, row, ColThickness);
        size.grainDirection = grainAt(sizes, row);
        size.supplier = lineText(sizes, row, ColSupplier);
        size.costPerUnit = float(spinValue(sizes, row, ColCostPerUnit));
        size.costPerVolume = float(spinValue(sizes, row, ColCostPerVolume));
        size.currency = currencyAt(sizes, row);
        size.notes = lineText(sizes, row, ColNotes);
    } else {
        size.materialId = cellValue(sizes, row, ColMaterial).toInt();
        size.width = cellValue(sizes, row, ColWidth).toDouble();
        size.height = cellValue(sizes, row, ColLength).toDouble();
        size.thickness = cellValue(sizes, row, ColThickness).toDouble();
        size.grainDirection = cellValue(sizes, row, ColGrain).toInt();
        size.supplier = cellValue(sizes, row, ColSupplier).toString();
        size.costPerUnit = cellValue(sizes, row, ColCostPerUnit).toFloat();
        size.costPerVolume = cellValue(sizes, row, ColCostPerVolume).toFloat();
        size.currency = cellValue(sizes, row, ColCurrency).toString();
        size.notes = cellValue(sizes, row, ColNotes).toString();
    }
    size.show = true;
    size.units = projectUnits();
    if (size.materialId >= 0)
        return true;
    return size.thickness != 0 || size.width != 0 || size.height != 0 || size.costPerUnit != 0
           || size.costPerVolume != 0 || !size.supplier.isEmpty() || !size.notes.isEmpty();
}

bool StockSetupDialog::getUnsavedSize(HeightWidth& size) const
{
    return lastRow() >= 0 && getSize(lastRow(), size);
}

// Hidden rows get an empty label and use up no number: with the second of three hidden, the labels
// are 1, empty and 2.
void StockSetupDialog::updateHeaderNumbers()
{
    QStringList labels;
    int number = 0;
    for (int row = 0; row < table()->rowCount(); ++row)
        labels << (table()->isRowHidden(row) ? QString() : QString::number(++number));
    table()->setVerticalHeaderLabels(labels);
}

// Sorting moves rows, so the mappers, numbers and marks are all renewed, and rows now in view get
// their widgets.
void StockSetupDialog::onSortMaterialSizes(int column)
{
    {
        // Marking the kept row is no edit.
        const QSignalBlocker blocker(table());
        QTableWidgetUtility::SortByColumn(table(), column, true);
    }
    remapSignalMappers();
    updateHeaderNumbers();
    updateDuplicatesRows();
    placeVisibleRows();
}

// The mappers hold row numbers. After row 2 is deleted, the widgets of old row 3 stand in row 2
// but still report 3, and an edit or a click on delete would reach the wrong size.
void StockSetupDialog::remapSignalMappers()
{
    QTableWidget* sizes = table();
    QTableWidgetUtility::remapButtons(sizes, ColClone, m_cloneMapper);
    QTableWidgetUtility::remapButtons(sizes, ColAddDelete, m_addDeleteMapper);
    for (int column : {ColWidth, ColLength, ColThickness})
        QTableWidgetUtility::remapSpinBoxes(sizes, column, m_spinMapper);
    for (int column : {ColCostPerUnit, ColCostPerVolume})
        QTableWidgetUtility::remapQDoubleSpinBoxes(sizes, column, m_spinMapper);
    for (int column : {ColGrain, ColMaterial, ColCurrency})
        QTableWidgetUtility::remapComboBoxes(sizes, column, m_comboMapper);
    for (int column : {ColSupplier, ColNotes})
        QTableWidgetUtility::remapLineEdits(sizes, column, m_lineEditMapper);
}

// Null when the material is not among those loaded. loadFromConfig relies on this to leave such
// sizes out.
const IMaterial* StockSetupDialog::findMaterial(int materialId) const
{
    for (const IMaterial* material : m_materials.toStdVector()) {
        if (material->getId() == materialId)
            return material;
    }
    return nullptr;
}

// True means the size may be used: its boards fit, or the user said Yes, which is answer 0. Any
// other answer refuses it, and the callers then leave Config unchanged.
bool StockSetupDialog::keepsItsBoards(const HeightWidth& size) const
{
    const QStringList boards = boardsNotOn(size);
    if (boards.isEmpty())
        return true;
    const bool imperial = projectUnits() == 1;
    const auto length = [imperial](double value) { return Utilities::FractionEntry::lengthText(value, imperial); };
    const IMaterial* material = findMaterial(size.materialId);
    const QString text =
        tr("The size %1 x %2 x %3 of \"%4\" cannot hold boards that stand on it: %5.\nUse this size all the same?")
            .arg(length(size.width), length(size.height), length(size.thickness),
                 material ? QString::fromStdString(material->getName()) : QString(), quotedList(boards));
    return CController::getController()->prompt().ask(tr("Stock size"), text, {tr("Yes"), tr("No")}, 1, 1) == 0;
}

// True lets the caller go on: there is no row, the row is blank, or the user chose not to add.
// After a Yes the result is that of the adding, so a refused size keeps the dialog open.
bool StockSetupDialog::checkUnsavedMaterialSizes()
{
    const int row = lastRow();
    if (row < 0)
        return true;
    HeightWidth size;
    if (!getSize(row, size))
        return true;
    const int answer = CController::getController()->prompt().ask(
        tr("Add size"), tr("Last material size is modified but not added.\nAdd size?"), {tr("Yes"), tr("No")}, 0, 1);
    if (answer != 0)
        return true;
    return onMaterialsAddDelBtn(row);
}

void StockSetupDialog::onOK()
{
    if (!checkUnsavedMaterialSizes())
        return;
    if (m_modified)
        saveToConfig();
    accept();
}

void StockSetupDialog::onBackupsClicked()
{
    if (!checkUnsavedMaterialSizes())
        return;
    saveToConfig();
    if (!MaterialDialogHosts::runBackupDialog(this))
        return;
    // The materials, the picker and the texture lists are renewed before onSwitchMaterialType
    // rebuilds the rows, which draw on them.
    loadTextures();
    m_picker->reloadMaterials();
    QComboBoxUtility::invalidateTextures();
    onSwitchMaterialType(kAllTypes);
    m_modified = true;
}

void StockSetupDialog::showFilterWidget(const QPoint& position)
{
    const int column = table()->horizontalHeader()->logicalIndexAt(position.x());
    if (column < 0 || column >= eMatColCount)
        return;
    QPoint at = table()->horizontalHeader()->mapToGlobal(position);
    m_filterWidget->fillList(column);
    const QSize hint = m_filterWidget->sizeHint();
    const QRect desktop = QApplication::primaryScreen()->geometry();
    // Moves the popup up or left by its own size if it would leave the screen: at y 900 with
    // height 300 on a screen 1080 high it opens at 600.
    if (at.y() + hint.height() > desktop.height())
        at.ry() -= hint.height();
    if (at.x() + hint.width() > desktop.width())
        at.rx() -= hint.width();
    m_filterWidget->move(at);
    m_filterWidget->show();
}

// Comes before any rebuild of the list. The columns before ColSizeId are the ones that carry
// widgets, and each widget is taken out of all five mappers without asking which one it belongs
// to.
void StockSetupDialog::clearRows()
{
    QTableWidget* sizes = table();
    for (int row = 0; row < sizes->rowCount(); ++row) {
        for (int column = 0; column < ColSizeId; ++column) {
            if (QWidget* widget = sizes->cellWidget(row, column)) {
                for (QSignalMapper* mapper :
                     {m_addDeleteMapper, m_cloneMapper, m_spinMapper, m_comboMapper, m_lineEditMapper}) {
                    mapper->removeMappings(widget);
                    QObject::disconnect(widget, nullptr, mapper, nullptr);
                }
            }
        }
    }
    // Hiding a focused cell widget scrolls the table, which must not place widgets meanwhile.
    const QSignalBlocker blocker(sizes->verticalScrollBar());
    sizes->clearContents();
    sizes->setRowCount(0);
}

// Unlike a switch of type, this starts the new-size row empty. The marks come from the last
// search, since a filter changes what is shown and not the stock.
void StockSetupDialog::onFilterApplied()
{
    clearRows();
    loadFromConfig();
    appendNewSizeRow(nullptr);
    updateDuplicatesRows();
    placeVisibleRows();
}

bool StockSetupDialog::eventFilter(QObject* watched, QEvent* event)
{
    // A resize can bring rows into view without scrolling. Returning false lets the viewport
    // handle the event itself.
    if (table() && watched == table()->viewport()) {
        if (event->type() == QEvent::Resize)
            placeVisibleRows();
        return false;
    }
    auto* widget = qobject_cast<QWidget*>(watched);
    // The base dialog filters its own frame through this object too: only cells count here.
    if (watched == this || !widget || !table() || !table()->viewport()->isAncestorOf(widget))
        return BaseDialog::eventFilter(watched, event);
    if (event->type() == QEvent::FocusIn) {
        const QModelIndex index = table()->indexAt(widget->mapTo(table()->viewport(), QPoint(1, 1)));
        if (index.isValid())
            table()->setCurrentCell(index.row(), index.column());
    } else if (event->type() == QEvent::Wheel && !qobject_cast<MaterialComboBox*>(widget)) {
        // Turning the wheel over a value scrolls the table instead of changing the value.
        QApplication::sendEvent(table()->viewport(), event);
        // True ends the event for the cell. The one sent to the viewport comes through this filter
        // again, but the first test lets it pass, so it does not loop.
        return true;
    }
    return BaseDialog::eventFilter(watched, event);
}

int StockSetupDialog::sizeIdAt(int row) const
{
    const QTableWidgetItem* item = table()->item(row, ColSizeId);
    return item ? item->data(Qt::UserRole).toInt() : kNewSizeId;
}

// Gives -1 for an empty table. Once appendNewSizeRow has run, this is the new-size row, and code
// that inserts rows has to keep it last.
int StockSetupDialog::lastRow() const
{
    return table()->rowCount() - 1;
}

int StockSetupDialog::projectUnits() const
{
    return GET_CONTROLLER()->accessModel()->getCurrentUnits();
}

void StockSetupDialog::warn(const QString& text) const
{
    CController::getController()->prompt().warn(tr("Warning"), text);
}
