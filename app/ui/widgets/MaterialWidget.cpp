#include "ui/widgets/MaterialWidget.h"

#include "Materials/MaterialUtils.h"
#include "Model/EntityCollection.h"
#include "Model/CMaterial.h"
#include "Model/IMaterial.h"
#include "Model/IModel.h"
#include "commands/IController.h"
#include "ui/materials/MaterialsDialog.h"
#include "ui/widgets/private/RecentMaterialListWidget.h"

#include <QVBoxLayout>

#include <algorithm>
#include <vector>

namespace BoardWidgets {
namespace {
// The rows the new-board dialog and the panels show.
constexpr int kShownRows = 4;

IModel* model()
{
    return GET_CONTROLLER()->accessModel();
}

bool inProjectUnits(int materialId)
{
    const IMaterial* material = model()->getTexture(materialId);
    return material && material->units() == static_cast<int>(model()->getCurrentUnits());
}

// The table's first sheets in the project's unit, in table order.
std::vector<int> tableSheetsInProjectUnits()
{
    std::vector<int> ids;
    EntityCollection<IMaterial>& materials = model()->getTextures();
    for (int n = 0; n < materials.size() && int(ids.size()) < kShownRows; ++n) {
        int modelId = -1;
        const IMaterial* material = materials.getElemByNumber(n, modelId);
        if (material && material->units() == static_cast<int>(model()->getCurrentUnits()))
            ids.push_back(material->getId());
    }
    return ids;
}
} // namespace

MaterialWidget::MaterialWidget(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("MaterialWidget"));
    setWindowTitle(QStringLiteral("Form"));
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setContentsMargins(0, 0, 0, 0);
    m_list = new Private::RecentMaterialListWidget(this);
    m_list->setObjectName(QStringLiteral("lastMaterialsWidget"));
    layout->addWidget(m_list);
    m_list->setRecentMaterialsCount(kShownRows);
    connect(m_list, &Private::RecentMaterialListWidget::materialSelected, this, &MaterialWidget::onMaterialSelected);

    const QList<QVariant> recent = materialUtils::loadRecentList();
    // The stored list decides while the material it checks is in the project's unit.
    if (recent.isEmpty() || inProjectUnits(recent.last().toInt()))
        showRecent(recent);
    else
        showOwnUnitFirst(recent);
}

void MaterialWidget::showRecent(const QList<QVariant>& recent)
{
    for (auto id = recent.crbegin(); id != recent.crend(); ++id)
        m_list->addMaterial(id->toInt(), false, false);
    if (!recent.isEmpty()) {
        m_list->addMaterial(recent.last().toInt(), true, true);
        emit materialChanged();
    }
}

void MaterialWidget::showOwnUnitFirst(const QList<QVariant>& recent)
{
    std::vector<int> own;
    std::vector<int> others;
    for (const QVariant& id : recent)
        if (model()->getTexture(id.toInt()))
            (inProjectUnits(id.toInt()) ? own : others).push_back(id.toInt());
    if (own.empty())
        own = tableSheetsInProjectUnits();
    for (int id : others)
        if (std::find(own.begin(), own.end(), id) == own.end())
            own.push_back(id);
    if (own.empty())
        return;
    own.resize(std::min<std::size_t>(own.size(), kShownRows));
    for (auto id = own.crbegin(); id != own.crend(); ++id)
        m_list->addMaterial(*id, false, false);
    m_list->addMaterial(own.front(), true, true);
    emit materialChanged();
}

int MaterialWidget::materialId() const
{
    return m_list->materialId();
}

void MaterialWidget::setMaterialSelected(int materialId, bool select, bool announce)
{
    m_list->addMaterial(materialId, select, true);
    if (announce)
        emit materialChanged();
}

void MaterialWidget::onViewAllMaterialsClicked()
{
    MaterialsDialog dialog(this);
    dialog.setBrowseMode(false);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // A pick that checks another row is announced by the row's selection already; a second
    // announcement would make one pick two steps of the owner's history.
    const int before = materialId();
    m_list->addMaterial(dialog.mSelectedMaterialId, true, true);
    if (materialId() == before)
        emit materialChanged();
}

void MaterialWidget::onMaterialSelected(int materialId)
{
    m_list->addMaterial(materialId, true, true);
    emit materialChanged();
}
} // namespace BoardWidgets
