#include "ui/widgets/private/RecentMaterialListWidget.h"

#include "Materials/MaterialUtils.h"
#include "Materials/QComboBoxUtility.h"
#include "Model/CMaterial.h"
#include "Model/IModel.h"
#include "Model/LengthUnits.h"
#include "Utilities/FractionEntry.h"
#include "Utilities/Utilities.h"
#include "Utils/ResourceLoader.h"
#include "commands/ActionDetails.h"
#include "commands/CActionInfo.h"
#include "commands/IController.h"
#include "ui/widgets/private/RecentMaterialWidget.h"

#include <QToolButton>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QVBoxLayout>

namespace BoardWidgets::Private {
namespace {
const IMaterial* findMaterial(int materialId)
{
    return GET_CONTROLLER()->accessModel()->getTexture(materialId);
}

// Types without a name show nothing.
QString typeTitle(int type)
{
    const int lastNamedType = 3;
    return type >= 0 && type <= lastNamedType ? QComboBoxUtility::getMaterialTypeName(type) : QString();
}

// In the project's units, but a sheet bought by the millimetre in an inch project, which reads
// as it is bought ("18 mm").
QString stockSize(const IMaterial& material)
{
    const eUnits units = GET_CONTROLLER()->accessModel()->getCurrentUnits();
    const bool millimetres = material.units() == eUnits::eMetric;
    const auto text = [&](double length) {
        return Utilities::FractionEntry::stockLengthText(LengthUnits::convert(length, material.units(), units),
                                                         units == eUnits::eImperial, millimetres);
    };
    return RecentMaterialListWidget::tr("Stock size: W%1 x L%2 x T%3")
        .arg(text(material.width()), text(material.length()), text(material.thickness()));
}

QPixmap thumbnail(const IMaterial& material)
{
    return QPixmap::fromImage(material.getThumbnail());
}
} // namespace

RecentMaterialListWidget::RecentMaterialListWidget(QWidget* parent)
    : QScrollArea(parent), m_group(new QButtonGroup(this))
{
    setObjectName(QStringLiteral("listMaterialWidget"));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFixedWidth(350);
    m_group->setExclusive(true);
    setStyleSheet(utilities::ResourceLoader::loadAsString(QStringLiteral(":/styles/material-list-widget")));
    connect(GET_CONTROLLER(), &IController::ModelChanged, this, &RecentMaterialListWidget::onMaterialUpdated);
    connect(m_group, qOverload<int, bool>(&QButtonGroup::buttonToggled), this, &RecentMaterialListWidget::onToggled);
}

void RecentMaterialListWidget::setRecentMaterialsCount(int count)
{
    m_recentMaterialsCount = count;
}

void RecentMaterialListWidget::addMaterial(int materialId, bool select, bool remember)
{
    if (m_rows.count(materialId)) {
        setMaterialSelected(materialId, select);
        return;
    }
    const IMaterial* material = findMaterial(materialId);
    if (!material)
        return;
    addMaterial(thumbnail(*material), materialUtils::title(material), stockSize(*material),
                typeTitle(material->getTextureType()), materialId);
    setFixedHeight(250);
    setMaterialSelected(materialId, select);
    if (remember)
        materialUtils::addToRecentList(materialId);
}

void RecentMaterialListWidget::addMaterial(const QPixmap& thumbnail, const QString& title, const QString& subtitle,
                                           const QString& typeTitle, int materialId)
{
    RecentMaterialWidget* row = createItemWidget(thumbnail, title, subtitle, typeTitle, materialId);
    QVBoxLayout* layout = rowsLayout();
    layout->insertWidget(0, row);
    // The stretch stays last, so the bottom row is the one before it.
    if (int(m_rows.size()) > m_recentMaterialsCount)
        removeRow(static_cast<RecentMaterialWidget*>(layout->itemAt(layout->count() - 2)->widget()));
}

RecentMaterialWidget* RecentMaterialListWidget::createItemWidget(const QPixmap& thumbnail, const QString& title,
                                                                 const QString& subtitle, const QString& typeTitle,
                                                                 int materialId)
{
    auto* row = new RecentMaterialWidget(materialId, thumbnail, title, subtitle, typeTitle, widget());
    m_rows[materialId] = row;
    m_group->addButton(row->selectButton(), materialId);
    return row;
}

QVBoxLayout* RecentMaterialListWidget::rowsLayout()
{
    if (!widget()) {
        auto* contents = new QWidget;
        contents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
        setWidget(contents);
        setWidgetResizable(true);
    }
    auto* layout = qobject_cast<QVBoxLayout*>(widget()->layout());
    if (!layout) {
        layout = new QVBoxLayout(widget());
        layout->setContentsMargins(0, 5, 0, 0);
        layout->addStretch(1);
    }
    return layout;
}

void RecentMaterialListWidget::setMaterialSelected(int materialId, bool selected)
{
    const auto found = m_rows.find(materialId);
    if (found != m_rows.end())
        found->second->selectButton()->setChecked(selected);
}

void RecentMaterialListWidget::removeMaterial(int materialId)
{
    const auto found = m_rows.find(materialId);
    if (found == m_rows.end())
        return;
    removeRow(found->second);
    // No deleted material may reach a board.
    if (m_selectedMaterialId == materialId)
        m_selectedMaterialId = -1;
}

void RecentMaterialListWidget::removeRow(RecentMaterialWidget* row)
{
    m_rows.erase(row->materialId());
    m_group->removeButton(row->selectButton());
    rowsLayout()->removeWidget(row);
    delete row;
}

void RecentMaterialListWidget::updateMaterial(int materialId)
{
    const auto found = m_rows.find(materialId);
    const IMaterial* material = findMaterial(materialId);
    if (found == m_rows.end() || !material)
        return;
    RecentMaterialWidget* row = found->second;
    row->setTitle(materialUtils::title(material));
    row->setTextureTypeTitle(typeTitle(material->getTextureType()));
    row->setSubtitle(stockSize(*material));
    row->setPreview(thumbnail(*material));
}

std::vector<int> RecentMaterialListWidget::materialIds() const
{
    std::vector<int> ids;
    if (!widget() || !widget()->layout())
        return ids;
    QLayout* layout = widget()->layout();
    for (int index = 0; index < layout->count(); ++index)
        if (auto* row = qobject_cast<RecentMaterialWidget*>(layout->itemAt(index)->widget()))
            ids.push_back(row->materialId());
    return ids;
}

void RecentMaterialListWidget::onMaterialUpdated(const std::vector<CActionInfo>& records)
{
    for (const CActionInfo& record : records) {
        const ActionDetails* details = record.getDetails();
        if (record.getChangeSource() != eMaterials || !details || !details->getIdentifier()
            || details->getIdentifier()->ids.empty())
            continue;
        const int materialId = details->getIdentifier()->ids.front();
        if (details->actionType == ActionDetails::eDeleteAction)
            removeMaterial(materialId);
        else if (details->actionType == ActionDetails::eUpdateAction)
            updateMaterial(materialId);
    }
}

void RecentMaterialListWidget::onToggled(int materialId, bool checked)
{
    if (!checked)
        return;
    m_selectedMaterialId = materialId;
    emit materialSelected(materialId);
}
} // namespace BoardWidgets::Private
