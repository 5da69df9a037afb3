/*
 * Lists the stored materials with their textures, filtered by type, and announces the chosen one
 * through materialSelected. loadMaterials is the centre: the radios, reloadMaterials, getMatName
 * and a newly added material can all lead to it, and it refills both the materials collection and
 * the table. The collection is not filtered, the table is. Rows carry material ids, which link a
 * table row to its entry in the collection. The type given to setMatType takes effect at a later
 * show or reload.
 */
#include "ui/materials/MaterialPickerWidget.h"

#include "Materials/MaterialUtils.h"
#include "Materials/QComboBoxUtility.h"
#include "Model/CProject.h"
#include "Model/EntityCollection.h"
#include "Model/IMaterial.h"
#include "Persistence/MaterialPersistence.h"
#include "Widgets/QTableWidgetUtility.h"
#include "commands/AddNewMaterialCommand.h"
#include "ui/materials/CAddNewMaterialDialog.h"
#include "ui/materials/IconTableItemDelegate.h"
#include "ui/materials/MaterialDialogSupport.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace
{
// Doubles as the id of the All radio; loadMaterials applies no filter for it.
constexpr int kAllTypes = 4;
constexpr int kRowHeight = 80;
const QColor kUsedBackground(225, 255, 255);
}

class MaterialPickerWidget::MaterialPickerWidgetImpl
{
public:
    void loadMaterials(int type);
    QRadioButton* radioOf(int type) const { return qobject_cast<QRadioButton*>(buttonGroup->button(type)); }

    QGroupBox* matTypeGrpBx = nullptr;
    QButtonGroup* buttonGroup = nullptr;
    QTableWidget* materialTblWgt = nullptr;
    QPushButton* newMaterialBtn = nullptr;
    QPushButton* okBtn = nullptr;
    // The type the owner asked for; a click on a radio reloads the list but leaves this unchanged.
    int currentType = kAllTypes;
    EntityCollection<IMaterial> materials;
};

void MaterialPickerWidget::MaterialPickerWidgetImpl::loadMaterials(int type)
{
    materialTblWgt->clearContents();
    materialTblWgt->setRowCount(0);
    // While sorting is on, setting an item can move its row at once, and the later calls for that
    // row number would hit another row.
    materialTblWgt->setSortingEnabled(false);
    materials.clear();
    persistence::loadAllMaterials(materials);
    const CProject* project = CProject::getCurrentProject();
    for (const IMaterial* material : materials.toStdVector()) {
        // For type 0, say, only materials whose texture type is 0 get a row; the others can still
        // be found by id in materials.
        if (type != kAllTypes && material->getTextureType() != type)
            continue;
        const int id = material->getId();
        const int row = materialTblWgt->rowCount();
        materialTblWgt->insertRow(row);
        materialTblWgt->setRowHeight(row, kRowHeight);
        const QPixmap texture =
            QComboBoxUtility::resizeTexturePixmap(QPixmap::fromImage(material->getThumbnail()));
        QTableWidgetItem* name =
            QTableWidgetUtility::setTextItemReadonly(materialTblWgt, row, 0, materialUtils::title(material), id, 0);
        if (project && project->isMaterialUsed(id))
            name->setBackground(kUsedBackground);
        QTableWidgetItem* picture = QTableWidgetUtility::setImageItem(materialTblWgt, row, 1, texture, id);
        picture->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    }
    materialTblWgt->setSortingEnabled(true);
    materialTblWgt->sortByColumn(0, Qt::AscendingOrder);
    // Done after sorting, so the first name in order is selected.
    if (materialTblWgt->rowCount() > 0)
        materialTblWgt->selectRow(0);
}

MaterialPickerWidget::MaterialPickerWidget(QWidget* parent)
    : QWidget(parent)
    , m_impl(std::make_unique<MaterialPickerWidgetImpl>())
{
    setObjectName(QStringLiteral("MaterialPickerWidgetClass"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 6);

    m_impl->matTypeGrpBx = new QGroupBox(tr("Material Types"), this);
    m_impl->matTypeGrpBx->setObjectName(QStringLiteral("matTypeGrpBx"));
    auto* types = new QHBoxLayout(m_impl->matTypeGrpBx);
    types->setSpacing(4);
    types->setContentsMargins(4, 4, 4, 4);
    m_impl->buttonGroup = new QButtonGroup(this);
    m_impl->buttonGroup->setObjectName(QStringLiteral("buttonGroup"));
    const struct
    {
        const char* name;
        const char* text;
        // Used as the button's id, so buttonToggled hands over the type directly: Solid Lumber
        // sends 0 and lists texture type 0.
        int type;
    } radios[] = {{"sheetGoodsRdBtn", "Sheet Goods", 1},
                  {"solidLumberRdBtn", "Solid Lumber", 0},
                  {"otherRdBtn", "Other", 2},
                  {"objectsRdBtn", "Objects", 3},
                  {"allRdBtn", "All", kAllTypes}};
    for (const auto& radio : radios) {
        auto* button = new QRadioButton(tr(radio.text), m_impl->matTypeGrpBx);
        button->setObjectName(QString::fromLatin1(radio.name));
        types->addWidget(button);
        m_impl->buttonGroup->addButton(button, radio.type);
    }
    // Checked before the toggle signal is connected, so it loads nothing; the constructor's last
    // line does the first load.
    m_impl->radioOf(kAllTypes)->setChecked(true);
    layout->addWidget(m_impl->matTypeGrpBx);

    QTableWidget* table = m_impl->materialTblWgt = new QTableWidget(0, 2, this);
    table->setObjectName(QStringLiteral("materialTblWgt"));
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setDropIndicatorShown(false);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    layout->addWidget(table);

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 6, 0);
    buttons->addStretch();
    m_impl->newMaterialBtn = new QPushButton(tr("New Material"), this);
    m_impl->newMaterialBtn->setObjectName(QStringLiteral("newMaterialBtn"));
    buttons->addWidget(m_impl->newMaterialBtn);
    m_impl->okBtn = new QPushButton(tr("OK"), this);
    m_impl->okBtn->setObjectName(QStringLiteral("okBtn"));
    buttons->addWidget(m_impl->okBtn);
    layout->addLayout(buttons);
    m_impl->newMaterialBtn->hide();

    connect(m_impl->buttonGroup, qOverload<int, bool>(&QButtonGroup::buttonToggled), this,
            &MaterialPickerWidget::onTypeToggled);
    connect(m_impl->okBtn, &QPushButton::clicked, this, &MaterialPickerWidget::onOkBtn);
    connect(m_impl->newMaterialBtn, &QPushButton::clicked, this, &MaterialPickerWidget::onNewMaterialBtn);
    connect(table, &QTableWidget::cellDoubleClicked, this, &MaterialPickerWidget::onCellDoubleClicked);
    connect(table->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &MaterialPickerWidget::currentMaterialChanged);

    // The table is the delegate's parent and deletes it, since setItemDelegate takes no ownership.
    auto* delegate = new IconTableItemDelegate(table);
    delegate->iconSize = QComboBoxUtility::kIconSide;
    table->setItemDelegate(delegate);
    QTableWidgetUtility::setHeaderItem(table, 0, 152, tr("Material Name"));
    QTableWidgetUtility::setHeaderItem(table, 1, QComboBoxUtility::kIconSide, tr("Texture"));
    table->setIconSize(QSize(QComboBoxUtility::kIconSide, QComboBoxUtility::kIconSide));
    m_impl->loadMaterials(kAllTypes);
}

MaterialPickerWidget::~MaterialPickerWidget() = default;

void MaterialPickerWidget::setMatType(int type)
{
    // Only stored; a list already on screen does not change yet.
    m_impl->currentType = type;
}

void MaterialPickerWidget::setEnabledSwitchType(bool enabled)
{
    m_impl->matTypeGrpBx->setEnabled(enabled);
}

void MaterialPickerWidget::reloadMaterials()
{
    m_impl->loadMaterials(m_impl->currentType);
}

void MaterialPickerWidget::setCurrentMat(int materialId)
{
    QTableWidget* table = m_impl->materialTblWgt;
    // An id that is not listed, such as one hidden by the type filter, leaves the selection as it
    // was.
    for (int row = 0; row < table->rowCount(); ++row) {
        if (QTableWidgetUtility::getId(table, row, 0) == materialId) {
            table->selectRow(row);
            return;
        }
    }
}

QString MaterialPickerWidget::getMatName(int materialId) const
{
    // An empty collection is loaded on demand, which also refills the table and selects its first
    // row.
    if (m_impl->materials.size() == 0)
        m_impl->loadMaterials(m_impl->currentType);
    for (const IMaterial* material : m_impl->materials.toStdVector()) {
        if (material->getId() == materialId)
            return QString::fromStdString(material->getName());
    }
    return QString();
}

IMaterial* MaterialPickerWidget::getCurrentMaterial() const
{
    QTableWidget* table = m_impl->materialTblWgt;
    const int row = table->currentRow();
    if (row < 0)
        return nullptr;
    // The table is sorted, so its row number says nothing about the position in materials; the id
    // does the matching.
    const int id = QTableWidgetUtility::getId(table, row, 0);
    for (IMaterial* material : m_impl->materials.toStdVector()) {
        if (material->getId() == id)
            return material;
    }
    return nullptr;
}

void MaterialPickerWidget::setEditMode(bool edit)
{
    // Exactly one of the two buttons is meant for each mode; the constructor starts with OK and
    // hides New Material.
    m_impl->okBtn->setVisible(!edit);
    m_impl->newMaterialBtn->setVisible(edit);
}

// Only the radio switched on counts; the type set by setMatType stays.
void MaterialPickerWidget::onTypeToggled(int type, bool on)
{
    if (on)
        m_impl->loadMaterials(type);
}

void MaterialPickerWidget::showEvent(QShowEvent* event)
{
    QRadioButton* current = m_impl->radioOf(m_impl->currentType);
    // Checking the radio fires onTypeToggled, which reloads the list and selects row 0, so a
    // caller that wants another row must call setCurrentMat after the show. A radio the user
    // picked earlier gives way to the type from setMatType; a type without a radio changes
    // nothing.
    if (current && !current->isChecked())
        current->setChecked(true);
    QWidget::showEvent(event);
}

void MaterialPickerWidget::onOkBtn()
{
    // Whole rows are selected, so any selected item gives the row; with none selected nothing is
    // announced.
    const QList<QTableWidgetItem*> selected = m_impl->materialTblWgt->selectedItems();
    if (!selected.isEmpty())
        announceRow(selected.front()->row());
}

void MaterialPickerWidget::onCellDoubleClicked(int row, int)
{
    announceRow(row);
}

void MaterialPickerWidget::announceRow(int row)
{
    QTableWidget* table = m_impl->materialTblWgt;
    const QTableWidgetItem* name = table->item(row, 0);
    if (name)
        emit materialSelected(name->text(), QTableWidgetUtility::getId(table, row, 0));
}

void MaterialPickerWidget::onNewMaterialBtn()
{
    // The unique_ptr deletes the command if the dialog is cancelled; release passes it on to the
    // controller, which owns it from then on.
    auto command = std::make_unique<AddNewMaterialCommand>();
    if (!CAddNewMaterialDialog::editMaterial(this, *command, -1))
        return;
    if (!MaterialDialogSupport::runMaterialCommand(command.release()))
        return;
    m_impl->loadMaterials(m_impl->currentType);
    if (m_impl->materialTblWgt->rowCount() > 0)
        m_impl->materialTblWgt->selectRow(0);
}
