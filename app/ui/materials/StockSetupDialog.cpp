#include "ui/materials/StockSetupDialog.h"

#include "ui/materials/MaterialDialogHosts.h"
#include "ui/materials/MaterialSizeFilterWidget.h"
#include "ui/materials/Private/StockMaterialCell.h"

#include "Materials/MaterialSizeVisibilityFilter.h"
#include "Materials/QComboBoxUtility.h"
#include "Model/IModel.h"
#include "Persistence/MaterialPersistence.h"
#include "Shell/Config.h"
#include "Widgets/CalculatorSpinBox.h"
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
#include <QScreen>
#include <QSignalBlocker>
#include <QSignalMapper>
#include <QTableWidget>
#include <QWheelEvent>

#include <algorithm>

namespace
{
constexpr double kMaximumValue = 4000000;
constexpr int kNewSizeId = -1;
const QString kDefaultCurrency = QStringLiteral("USD");
const QString kDuplicateStyle = QStringLiteral("background-color: rgb(255, 180, 180);");
const QString kPlainStyle = QStringLiteral("background-color: white;");

struct HeaderColumn
{
    const char* title;
    int width;
};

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

FractionSpinBox* spinAt(const QTableWidget* table, int row, int column)
{
    return qobject_cast<FractionSpinBox*>(table->cellWidget(row, column));
}

QComboBox* comboAt(const QTableWidget* table, int row, int column)
{
    return qobject_cast<QComboBox*>(table->cellWidget(row, column));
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

HeightWidth emptySize()
{
    HeightWidth size;
    size.materialId = -1;
    size.grainDirection = 2;
    size.currency = kDefaultCurrency;
    return size;
}
} // namespace

StockSetupDialog::StockSetupDialog(QWidget* parent)
    : BaseDialog(QStringLiteral("setupboard.html"), parent)
    , m_addDeleteMapper(new QSignalMapper(this))
    , m_cloneMapper(new QSignalMapper(this))
    , m_spinMapper(new QSignalMapper(this))
    , m_comboMapper(new QSignalMapper(this))
    , m_lineEditMapper(new QSignalMapper(this))
    , m_filter(std::make_unique<MaterialSizeVisibilityFilter>())
{
    m_ui.setupUi(contentWidget());
    setupContentWidgetStyle(QString());
    m_filterWidget = std::make_unique<MaterialSizeFilterWidget>(m_filter.get(), this);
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
    table()->resizeColumnsToContents();
    adjustSize();
}

StockSetupDialog::~StockSetupDialog()
{
    // A mapper looks each destroyed widget up among all its senders: with thousands of cell
    // widgets that is quadratic, so the rows are disconnected from the mappers before they go.
    clearRows();
}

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

void StockSetupDialog::initNewSize(int materialId, int type, double thickness, bool focus)
{
    Q_UNUSED(type) // every material is offered in the material cells
    const int row = lastRow();
    if (row < 0)
        return;
    if (QComboBox* combo = StockMaterialCell::combo(table(), row, ColMaterial)) {
        const QSignalBlocker blocker(m_comboMapper);
        const QSignalBlocker comboBlocker(combo);
        StockMaterialCell::setMaterialId(combo, materialId);
    }
    if (thickness > 0) {
        const QSignalBlocker blocker(m_spinMapper);
        spinAt(table(), row, ColThickness)->setValue(thickness);
    }
    if (focus)
        spinAt(table(), row, ColWidth)->setFocus(Qt::OtherFocusReason);
}

void StockSetupDialog::loadTextures()
{
    m_materials.clear();
    persistence::loadAllMaterials(m_materials);
}

void StockSetupDialog::saveToConfig()
{
    Config::instance()->_save();
    m_modified = false;
}

void StockSetupDialog::loadFromConfig()
{
    m_filter->reload(eMatColName);
    colourHeaders();
    const int units = projectUnits();
    for (const auto& [id, size] : Config::instance()->m_sizes) {
        const IMaterial* material = findMaterial(size.materialId);
        if (!material || size.units != units || !m_filter->isMaterialVisible(id))
            continue;
        if (m_typeFilter != kAllTypes && material->getTextureType() != m_typeFilter)
            continue;
        fillRow(table()->rowCount(), size, id, true);
    }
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

void StockSetupDialog::appendNewSizeRow(const HeightWidth* values)
{
    fillRow(table()->rowCount(), values ? *values : emptySize(), kNewSizeId, false);
}

void StockSetupDialog::fillRow(int row, const HeightWidth& size, int sizeId, bool stored)
{
    insertMaterialDimRow(row, size.materialId, size.width, size.height, size.thickness, size.grainDirection,
                         size.supplier, size.costPerUnit, size.costPerVolume, size.currency, size.show, size.notes,
                         stored, sizeId);
}

void StockSetupDialog::insertMaterialDimRow(int row, int materialId, double width, double length, double thickness,
                                            int grain, const QString& supplier, float costPerUnit,
                                            float costPerVolume, const QString& currency, bool ignored,
                                            const QString& notes, bool stored, int sizeId)
{
    Q_UNUSED(ignored)
    blockSignals(true);
    QTableWidget* sizes = table();
    sizes->insertRow(row);
    // The new-size row takes its sizes, grain and notes; listed sizes change only in what
    // does not name the stock.
    const bool newRow = !stored;

    StockMaterialCell::Choices choices;
    for (const IMaterial* material : m_materials.toStdVector())
        choices.emplace_back(material->getId(), QString::fromStdString(material->getName()));
    std::sort(choices.begin(), choices.end(),
              [](const auto& a, const auto& b) { return a.second.localeAwareCompare(b.second) < 0; });
    QComboBox* material = StockMaterialCell::place(sizes, row, ColMaterial, m_comboMapper, choices);
    material->blockSignals(true);
    StockMaterialCell::setMaterialId(material, materialId);

    const bool imperial = projectUnits() == 1;
    const double lengths[] = {width, length, thickness};
    for (int column : {ColWidth, ColLength, ColThickness}) {
        CalculatorSpinBox* box = QTableWidgetUtility::setCalculatorSpinBoxItem(sizes, row, column, m_spinMapper);
        box->blockSignals(true);
        box->setMaximum(kMaximumValue);
        box->setImperial(imperial);
        box->setValue(lengths[column - ColWidth]);
        box->setEnabled(newRow);
    }
    QComboBox* grainBox = QTableWidgetUtility::setComboBoxItem(sizes, row, ColGrain, m_comboMapper);
    grainBox->blockSignals(true);
    QComboBoxUtility::populateGrainDirection(grainBox);
    grainBox->setCurrentIndex(grain);
    grainBox->setEnabled(newRow);
    QLineEdit* supplierEdit = QTableWidgetUtility::setLineEditItem(sizes, row, ColSupplier, m_lineEditMapper);
    supplierEdit->blockSignals(true);
    supplierEdit->setText(supplier);
    const float costs[] = {costPerUnit, costPerVolume};
    for (int column : {ColCostPerUnit, ColCostPerVolume}) {
        CalculatorSpinBox* box = QTableWidgetUtility::setCalculatorSpinBoxItem(sizes, row, column, m_spinMapper);
        box->blockSignals(true);
        box->setMaximum(kMaximumValue);
        box->setImperial(false);
        box->setDecimals(2);
        box->setValue(double(costs[column - ColCostPerUnit]));
    }
    QComboBox* currencyBox = QTableWidgetUtility::setComboBoxItem(sizes, row, ColCurrency, m_comboMapper);
    currencyBox->blockSignals(true);
    QComboBoxUtility::populatQString(currencyBox);
    currencyBox->setCurrentIndex(currencyBox->findData(currency, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive));
    QLineEdit* notesEdit = QTableWidgetUtility::setLineEditItem(sizes, row, ColNotes, m_lineEditMapper);
    notesEdit->blockSignals(true);
    notesEdit->setText(notes);
    notesEdit->setEnabled(newRow);

    QPushButton* clone = QTableWidgetUtility::setButtonItem(sizes, row, ColClone, m_cloneMapper, QString());
    clone->setIcon(QIcon(QStringLiteral(":/icons/common/clone-icon")));
    clone->setAccessibleName(QStringLiteral("linkLikeButton"));
    clone->setEnabled(sizeId != kNewSizeId);
    QPushButton* addDelete = QTableWidgetUtility::setButtonItem(sizes, row, ColAddDelete, m_addDeleteMapper, QString());
    addDelete->setIcon(QIcon(newRow ? QStringLiteral(":/icons/common/clone-icon")
                                    : QStringLiteral(":/icons/common/delete-icon")));
    addDelete->setAccessibleName(QStringLiteral("linkLikeButton"));
    QTableWidgetUtility::setTextItemReadonly(sizes, row, ColSizeId, QString(), sizeId, 0);

    // The cells were filled with their signals blocked: each signal reaching a mapper makes it
    // search all its senders, which with a thousand rows turns quadratic.
    for (int column = 0; column < ColSizeId; ++column) {
        if (QWidget* widget = sizes->cellWidget(row, column)) {
            widget->installEventFilter(this);
            widget->blockSignals(false);
        }
    }
    blockSignals(false);
    m_modified = true;
}

void StockSetupDialog::blockSignals(bool block)
{
    for (QObject* object : std::initializer_list<QObject*>{m_addDeleteMapper, m_cloneMapper, m_spinMapper,
                                                           m_comboMapper, m_lineEditMapper, table()})
        object->blockSignals(block);
}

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

void StockSetupDialog::onSwitchMaterialType(int type)
{
    m_typeFilter = type;
    HeightWidth unsaved;
    const bool keep = getUnsavedSize(unsaved);
    clearRows();
    loadFromConfig();
    appendNewSizeRow(keep ? &unsaved : nullptr);
    updateDuplicatesRows();
    QRadioButton* radios[] = {m_ui.matRadioLumber, m_ui.matRadioSheet, m_ui.matRadioOther, m_ui.matRadioObjects,
                              m_ui.matRadioAll};
    QRadioButton* radio = radios[std::clamp(type, 0, kAllTypes)];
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

bool StockSetupDialog::addNewSize(int row)
{
    const QComboBox* material = StockMaterialCell::combo(table(), row, ColMaterial);
    const int materialId = StockMaterialCell::materialId(table(), row, ColMaterial);
    if (!material || material->currentText().isEmpty() || materialId < 0) {
        warn(tr("Material must be selected!"));
        return false;
    }
    HeightWidth size;
    getSize(row, size);
    if (Config::materialSizeHasDublicate(materialId, size.width, size.height, size.thickness, size.grainDirection,
                                         size.supplier, size.units, size.costPerUnit, size.costPerVolume,
                                         size.currency, true, size.notes)) {
        warn(tr("Can not add a duplicate."));
        return false;
    }
    if (size.thickness == 0 || size.width == 0 || size.height == 0) {
        warn(tr("Dimensions can't be equal to zero."));
        return false;
    }
    const int id = Config::AddMaterialSize(materialId, size.width, size.height, size.thickness, size.grainDirection,
                                           size.supplier, size.units, size.costPerUnit, size.costPerVolume,
                                           size.currency, true, size.notes, true);
    if (id == Config::kNoSizeId) {
        warn(tr("The size could not be stored."));
        return false;
    }
    fillRow(row, size, id, true);
    const int newRow = row + 1;
    blockSignals(true);
    StockMaterialCell::clearMaterial(StockMaterialCell::combo(table(), newRow, ColMaterial));
    for (int column : {ColWidth, ColLength, ColThickness, ColCostPerUnit, ColCostPerVolume})
        spinAt(table(), newRow, column)->setValue(0);
    comboAt(table(), newRow, ColGrain)->setCurrentIndex(2);
    comboAt(table(), newRow, ColCurrency)->setCurrentIndex(0);
    lineAt(table(), newRow, ColSupplier)->clear();
    lineAt(table(), newRow, ColNotes)->clear();
    blockSignals(false);
    afterRowsChanged();
    return true;
}

void StockSetupDialog::deleteSize(int row)
{
    const int id = sizeIdAt(row);
    table()->setAutoScroll(false);
    table()->removeRow(row);
    table()->setAutoScroll(true);
    Config::instance()->DeleteSize(id);
    afterRowsChanged();
}

void StockSetupDialog::afterRowsChanged()
{
    remapSignalMappers();
    updateHeaderNumbers();
    updateDuplicatesInfo();
    m_modified = true;
}

void StockSetupDialog::onMaterialsCloneBtn(int row)
{
    const int materialId = StockMaterialCell::materialId(table(), row, ColMaterial);
    if (!StockMaterialCell::combo(table(), row, ColMaterial) || materialId < 0) {
        warn(tr("Material must be selected!"));
        return;
    }
    HeightWidth clone;
    clone.materialId = materialId;
    clone.width = spinValue(table(), row, ColWidth);
    clone.height = spinValue(table(), row, ColLength);
    clone.thickness = spinValue(table(), row, ColThickness);
    clone.grainDirection = grainAt(table(), row);
    clone.currency = currencyAt(table(), row);
    clone.units = projectUnits();
    clone.show = true;
    const int id = Config::AddMaterialSize(clone.materialId, clone.width, clone.height, clone.thickness,
                                           clone.grainDirection, QString(), clone.units, 0, 0, clone.currency, true,
                                           QString(), false);
    if (id == Config::kNoSizeId) {
        warn(tr("The size could not be stored."));
        return;
    }
    fillRow(row + 1, clone, id, true);
    afterRowsChanged();
}

void StockSetupDialog::onMaterialsEdit(int row)
{
    if (!StockMaterialCell::combo(table(), row, ColMaterial))
        return;
    const bool newRow = row == lastRow();
    const int materialId = StockMaterialCell::materialId(table(), row, ColMaterial);
    if (materialId < 0 && !newRow) {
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
    if (id >= 0)
        Config::ChangeMaterialSize(id, materialId, size.width, size.height, size.thickness, size.grainDirection,
                                   size.supplier, size.units, size.costPerUnit, size.costPerVolume, size.currency,
                                   true, size.notes);
    if (!newRow) {
        updateHeaderNumbers();
        updateDuplicatesInfo();
    }
    m_modified = true;
}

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

void StockSetupDialog::updateDuplicatesRows()
{
    for (int row = 0; row < table()->rowCount(); ++row) {
        QComboBox* material = StockMaterialCell::combo(table(), row, ColMaterial);
        if (!material)
            continue;
        HeightWidth size;
        const bool duplicate = getSize(row, size) && m_duplicates.count(size.uniqueID()) > 0;
        material->setStyleSheet(duplicate ? kDuplicateStyle : kPlainStyle);
        material->setToolTip(duplicate ? QStringLiteral("<div style='background-color: white'>Stock has duplicates "
                                                        "for this material</div>")
                                       : QString());
    }
}

bool StockSetupDialog::getSize(int row, HeightWidth& size) const
{
    const QTableWidget* sizes = table();
    const QComboBox* material = StockMaterialCell::combo(table(), row, ColMaterial);
    size.materialId = StockMaterialCell::materialId(table(), row, ColMaterial);
    size.width = spinValue(sizes, row, ColWidth);
    size.height = spinValue(sizes, row, ColLength);
    size.thickness = spinValue(sizes, row, ColThickness);
    size.grainDirection = grainAt(sizes, row);
    size.supplier = lineText(sizes, row, ColSupplier);
    size.costPerUnit = float(spinValue(sizes, row, ColCostPerUnit));
    size.costPerVolume = float(spinValue(sizes, row, ColCostPerVolume));
    const QComboBox* currency = comboAt(sizes, row, ColCurrency);
    size.currency = currency ? currency->currentData().toString() : QString();
    size.show = true;
    size.notes = lineText(sizes, row, ColNotes);
    size.units = projectUnits();
    if (material && material->currentIndex() >= 0)
        return true;
    return size.thickness != 0 || size.width != 0 || size.height != 0 || size.costPerUnit != 0
           || size.costPerVolume != 0 || !size.supplier.isEmpty() || !size.notes.isEmpty();
}

bool StockSetupDialog::getUnsavedSize(HeightWidth& size) const
{
    return lastRow() >= 0 && getSize(lastRow(), size);
}

void StockSetupDialog::updateHeaderNumbers()
{
    QStringList labels;
    int number = 0;
    for (int row = 0; row < table()->rowCount(); ++row)
        labels << (table()->isRowHidden(row) ? QString() : QString::number(++number));
    table()->setVerticalHeaderLabels(labels);
}

void StockSetupDialog::onSortMaterialSizes(int column)
{
    QTableWidgetUtility::SortByColumn(table(), column, true);
    remapSignalMappers();
    updateHeaderNumbers();
    updateDuplicatesRows();
}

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

const IMaterial* StockSetupDialog::findMaterial(int materialId) const
{
    for (const IMaterial* material : m_materials.toStdVector()) {
        if (material->getId() == materialId)
            return material;
    }
    return nullptr;
}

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
    loadTextures();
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
    if (at.y() + hint.height() > desktop.height())
        at.ry() -= hint.height();
    if (at.x() + hint.width() > desktop.width())
        at.rx() -= hint.width();
    m_filterWidget->move(at);
    m_filterWidget->show();
}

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
    sizes->clearContents();
    sizes->setRowCount(0);
}

void StockSetupDialog::onFilterApplied()
{
    clearRows();
    loadFromConfig();
    appendNewSizeRow(nullptr);
    updateDuplicatesRows();
}

bool StockSetupDialog::eventFilter(QObject* watched, QEvent* event)
{
    auto* widget = qobject_cast<QWidget*>(watched);
    // The base dialog filters its own frame through this object too: only cells count here.
    if (watched == this || !widget || !table() || !table()->viewport()->isAncestorOf(widget))
        return BaseDialog::eventFilter(watched, event);
    if (event->type() == QEvent::FocusIn) {
        const QModelIndex index = table()->indexAt(widget->mapTo(table()->viewport(), QPoint(1, 1)));
        if (index.isValid())
            table()->setCurrentCell(index.row(), index.column());
    } else if (event->type() == QEvent::Wheel && !StockMaterialCell::isMaterialCell(widget)) {
        // Turning the wheel over a value scrolls the table instead of changing the value.
        QApplication::sendEvent(table()->viewport(), event);
        return true;
    }
    return BaseDialog::eventFilter(watched, event);
}

int StockSetupDialog::sizeIdAt(int row) const
{
    const QTableWidgetItem* item = table()->item(row, ColSizeId);
    return item ? item->data(Qt::UserRole).toInt() : kNewSizeId;
}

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
