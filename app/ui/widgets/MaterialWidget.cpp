#include "ui/widgets/MaterialWidget.h"

#include "Materials/MaterialUtils.h"
#include "ui/materials/MaterialsDialog.h"
#include "ui/widgets/private/RecentMaterialListWidget.h"

#include <QVBoxLayout>

namespace BoardWidgets {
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
    m_list->setRecentMaterialsCount(4);
    connect(m_list, &Private::RecentMaterialListWidget::materialSelected, this, &MaterialWidget::onMaterialSelected);

    const QList<QVariant> recent = materialUtils::loadRecentList();
    for (auto id = recent.crbegin(); id != recent.crend(); ++id)
        m_list->addMaterial(id->toInt(), false, false);
    if (!recent.isEmpty()) {
        m_list->addMaterial(recent.last().toInt(), true, true);
        emit materialChanged();
    }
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
