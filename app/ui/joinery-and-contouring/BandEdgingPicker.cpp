/*
 * Builds the Value Z box, the type tabs and the material table into a page's layout and tells the
 * page whether the choice can be used. Materials run from the model through the filtering proxy to
 * the table, so a selected row is mapped back to the source before its id is read. Edits reach
 * onEdited(), which judges the settings and emits the page's signals; reset() and
 * onFilterChanged() set the page's manual-update mark while they change widgets, to hold those
 * signals back. The limits for Value Z come from the reaches last given to setReaches().
 */
#include "BandEdgingPicker.h"

#include "AbstractSetupPage.h"
#include "BandEdgingMaterialDelegate.h"
#include "BandEdgingMaterialModel.h"
#include "BandEdgingMaterialProxyModel.h"
#include "SetupPageWidgets.h"

#include "Model/CEdging.h"
#include "Widgets/FractionSpinBox.h"
#include "Widgets/TabBar.h"
#include "ui/widgets/StyledTableView.h"

#include <QBoxLayout>
#include <QHeaderView>

namespace {
const char* const kDepthMessage = "Value Z should not exceed total depth value.";
const char* const kNoMaterialMessage = "No material selected.";
// The row fits the thumbnail with the styled row's shadow around it.
constexpr int kRowHeight = 8 * StyledRowDelegate::kBlurIndent + BandEdgingMaterialDelegate::kPreviewImageSize;
constexpr int kPreviewWidth = 5 * StyledRowDelegate::kBlurIndent + BandEdgingMaterialDelegate::kPreviewImageSize;
} // namespace

// The tabs are not in the order of the type numbers, so a tab cannot be used as a type directly:
// tab 1 gives 1, but tab 2 gives 0 and tab 4 gives 2. AllTab and unknown tabs give -1, which the
// proxy takes as no filter.
int BandEdgingPicker::textureTypeOfTab(int tab)
{
    switch (tab) {
    case SheetGoodsTab: return 1;
    case SolidLumberTab: return 0;
    case ObjectsTab: return 3;
    case OtherTab: return 2;
    default: return -1;
    }
}

BandEdgingPicker::BandEdgingPicker(AbstractSetupPage& page, QBoxLayout& layout)
    : QObject(&page)
    , m_page(page)
    , m_model(std::make_unique<BandEdgingMaterialModel>())
    , m_proxy(std::make_unique<BandEdgingMaterialProxyModel>())
    , m_delegate(std::make_unique<BandEdgingMaterialDelegate>())
{
    m_proxy->setSourceModel(m_model.get());
    const std::vector<SetupPageWidgets::Cell> cells = SetupPageWidgets::addGrid(
        layout,
        {{QStringLiteral("recalculateValueZButton"), AbstractSetupPage::tr("Value Z"), QStringLiteral("valueZSpinBox")}},
        {QStringLiteral("depthSectionPlaceholderWidgetA"), QStringLiteral("depthSectionPlaceholderWidgetB")}, &page);
    m_valueZ = cells[0].box;
    layout.addSpacing(5);
    m_tabs = new TabBar(&page);
    m_tabs->setObjectName(QStringLiteral("tabBarWidget"));
    layout.addWidget(m_tabs);
    m_table = new StyledTableView(&page);
    m_table->setObjectName(QStringLiteral("materialsTableView"));
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    layout.addWidget(m_table);
    connect(m_valueZ, qOverload<double>(&FractionSpinBox::valueChanged), this, [this](double) { onEdited(); });
    const char* const captions[] = {"All", "Sheet Goods", "Solid Lumber", "Objects", "Other"};
    // The captions are indexed by the tab's enum value, so they must stay in the order of
    // FilterTab.
    for (int tab = AllTab; tab <= OtherTab; ++tab)
        m_tabs->addTab(QString::fromLatin1(captions[tab]), tab);
    connect(m_tabs, &TabBar::tabSelected, this, &BandEdgingPicker::onFilterChanged);
    page.setupSpinBox(m_valueZ, cells[0].caption);
    m_table->setModel(m_proxy.get());
    m_table->setItemDelegate(m_delegate.get());
    // setModel() gives the table a new selection model, so this connection has to come after it.
    connect(m_table->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { onEdited(); });
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setDefaultSectionSize(kRowHeight);
    m_table->horizontalHeader()->setMinimumSectionSize(kPreviewWidth);
    // Modes for single sections need the columns to exist, which they do only once the model is
    // set.
    m_table->horizontalHeader()->setSectionResizeMode(BandEdgingMaterialModel::PreviewColumn, QHeaderView::Fixed);
    m_table->horizontalHeader()->resizeSection(BandEdgingMaterialModel::PreviewColumn, kPreviewWidth);
    m_table->horizontalHeader()->setSectionResizeMode(BandEdgingMaterialModel::NameColumn, QHeaderView::Stretch);
    page.addValidity([this] { return isValid(); });
}

BandEdgingPicker::~BandEdgingPicker()
{
    // A table that outlives the picker lets go of the delegate and the models before they go.
    if (m_table) {
        m_table->setItemDelegate(nullptr);
        m_table->setModel(nullptr);
    }
}

void BandEdgingPicker::reset()
{
    // An outer caller may already have set the mark; it is then left for that caller to end.
    const bool manual = m_page.isManuallyUpdated();
    m_page.startManualUpdate();
    m_model->reload();
    m_valueZ->setValue(0.0);
    m_tabs->selectTab(AllTab);
    // Set directly as well, so the filter does not depend on the tab bar reporting the change.
    m_proxy->setAllowedTextureType(-1);
    if (!manual)
        m_page.endManualUpdate();
}

void BandEdgingPicker::setImperial(bool imperial)
{
    m_valueZ->setImperial(imperial);
}

bool BandEdgingPicker::isMaterialChosen() const
{
    return m_table->selectionModel() && m_table->selectionModel()->hasSelection();
}

// Same test as hasValidConfiguration(), without touching messages. A depth equal to the reach
// passes; with reaches 0.75 and 0.5, a Value Z of 0.6 fails on the second.
bool BandEdgingPicker::isValid() const
{
    for (const ContouringReach& reach : m_reaches)
        if (m_valueZ->value() > reach.depth)
            return false;
    return isMaterialChosen();
}

bool BandEdgingPicker::hasValidConfiguration()
{
    bool fits = true;
    // No early exit here: the message of each reach has to be either shown or erased on this pass.
    for (const ContouringReach& reach : m_reaches) {
        const bool deeper = m_valueZ->value() > reach.depth;
        if (deeper)
            emit m_page.showMessage(reach.text(kDepthMessage));
        else
            emit m_page.eraseMessage(reach.text(kDepthMessage));
        fits = fits && !deeper;
    }
    if (!fits)
        return false;
    if (isMaterialChosen()) {
        emit m_page.eraseMessage(QString::fromLatin1(kNoMaterialMessage));
        return true;
    }
    emit m_page.showMessage(QString::fromLatin1(kNoMaterialMessage));
    return false;
}

int BandEdgingPicker::chosenMaterialId() const
{
    if (!isMaterialChosen())
        return 0;
    const QModelIndexList rows = m_table->selectionModel()->selectedRows(BandEdgingMaterialModel::PreviewColumn);
    const IMaterial* material = rows.isEmpty() ? nullptr : m_model->getMaterial(m_proxy->mapToSource(rows.first()));
    return material ? material->getId() : 0;
}

// Value Z is written as entered; it is compared with the reaches in isValid() and
// hasValidConfiguration(), not here.
bool BandEdgingPicker::fill(CEdging& edging) const
{
    if (!isMaterialChosen())
        return false;
    edging.setMaterialId(chosenMaterialId());
    edging.setShortensBy(m_valueZ->value());
    return true;
}

void BandEdgingPicker::selectMaterial(int materialId)
{
    const QModelIndex shown = m_proxy->mapFromSource(m_model->findMaterial(materialId));
    if (shown.isValid())
        m_table->selectRow(shown.row());
}

void BandEdgingPicker::onEdited()
{
    if (m_page.isManuallyUpdated())
        return;
    emit m_page.enableSaving(hasValidConfiguration());
    emit m_page.updatePreview();
}

void BandEdgingPicker::onFilterChanged(int tab)
{
    // The proxy may carry the selection over to whichever material takes the chosen row's
    // place: the choice is kept by material, and dropped when the filter hides it.
    const int chosen = chosenMaterialId();
    const bool manual = m_page.isManuallyUpdated();
    // Clearing the selection and selecting again both change it; the mark keeps onEdited() from
    // reporting either to the page.
    m_page.startManualUpdate();
    m_proxy->setAllowedTextureType(textureTypeOfTab(tab));
    m_table->clearSelection();
    if (chosen != 0)
        selectMaterial(chosen);
    if (!manual)
        m_page.endManualUpdate();
}
