#include "Materials/MaterialSizeVisibilityFilter.h"

#include "Model/IModel.h"
#include "Persistence/MaterialPersistence.h"
#include "Shell/Config.h"
#include "commands/IController.h"

#include <QSettings>

namespace
{
const QString kGroup = QStringLiteral("MaterialSizeFilter/materials");

QString lengthText(double value)
{
    return QString::number(value, 'g', 6);
}

QString grainText(int grain)
{
    switch (grain) {
    case 2:
        return QStringLiteral("Length");
    case 1:
        return QStringLiteral("Width");
    case 0:
        return QStringLiteral("None");
    default:
        return QString();
    }
}

QString columnText(int column, const HeightWidth& size, const IMaterial& material)
{
    switch (column) {
    case eMatColName:
        return QString::fromStdString(material.getName());
    case eMatColWidth:
        return lengthText(size.width);
    case eMatColLength:
        return lengthText(size.height);
    case eMatColThickness:
        return lengthText(size.thickness);
    case eMatColGrain:
        return grainText(size.grainDirection);
    case eMatColSupplier:
        return size.supplier;
    case eMatColCostPerUnit:
        return lengthText(double(size.costPerUnit));
    case eMatColCostPerVolume:
        return lengthText(double(size.costPerVolume));
    default:
        return size.currency;
    }
}

bool isFilterColumn(int column)
{
    return column >= 0 && column < eMatColCount;
}
} // namespace

MaterialSizeVisibilityFilter::Filter::Filter(eMaterialColumns filterColumn)
    : column(filterColumn)
{
    load();
}

MaterialSizeVisibilityFilter::Filter::~Filter()
{
    save();
}

void MaterialSizeVisibilityFilter::Filter::load()
{
    entries.clear();
    QSettings settings;
    settings.beginGroup(kGroup);
    const int count = settings.beginReadArray(QString::number(column));
    for (int i = 0; i < count; ++i) {
        settings.setArrayIndex(i);
        Mat entry;
        entry.id = settings.value(QStringLiteral("id"), 0).toInt();
        entry.visible = settings.value(QStringLiteral("visible"), false).toBool();
        entries.emplace(entry.id, entry);
    }
    settings.endArray();
    settings.endGroup();
}

void MaterialSizeVisibilityFilter::Filter::save() const
{
    QSettings settings;
    settings.beginGroup(kGroup);
    settings.beginWriteArray(QString::number(column), int(entries.size()));
    int index = 0;
    for (const auto& [id, entry] : entries) {
        settings.setArrayIndex(index++);
        settings.setValue(QStringLiteral("id"), id);
        settings.setValue(QStringLiteral("visible"), entry.visible);
    }
    settings.endArray();
    settings.endGroup();
    settings.sync();
}

bool MaterialSizeVisibilityFilter::Filter::isFiltered() const
{
    for (const auto& [id, entry] : entries) {
        if (!entry.visible)
            return true;
    }
    return false;
}

bool MaterialSizeVisibilityFilter::Filter::isMaterialVisible(int sizeId) const
{
    const auto it = entries.find(sizeId);
    return it == entries.end() || it->second.visible;
}

void MaterialSizeVisibilityFilter::Filter::setMaterialVisible(int sizeId, bool visible)
{
    const auto it = entries.find(sizeId);
    if (it != entries.end())
        it->second.visible = visible;
}

MaterialSizeVisibilityFilter::MaterialSizeVisibilityFilter()
{
    m_filters.reserve(eMatColCount);
    for (int column = 0; column < eMatColCount; ++column)
        m_filters.emplace_back(static_cast<eMaterialColumns>(column));
}

MaterialSizeVisibilityFilter::~MaterialSizeVisibilityFilter()
{
    // The filters write themselves back as they are destroyed.
    clearSavedValues();
}

void MaterialSizeVisibilityFilter::reload(int column)
{
    if (!isFilterColumn(column))
        return;
    m_materials.clear();
    persistence::loadAllMaterials(m_materials);
    const int units = GET_CONTROLLER()->accessModel()->getCurrentUnits();
    m_column = column;
    m_groups.clear();
    Filter& filter = m_filters[column];
    const std::map<int, Mat> kept = std::move(filter.entries);
    filter.entries.clear();
    for (const auto& [id, size] : Config::instance()->m_sizes) {
        const IMaterial* material = findMaterial(size.materialId);
        if (!material || size.units != units)
            continue;
        const auto old = kept.find(id);
        const Mat entry{id, columnText(column, size, *material), old == kept.end() || old->second.visible};
        filter.entries.emplace(id, entry);
        m_groups[entry.text].push_back(id);
    }
}

bool MaterialSizeVisibilityFilter::isColumnFiltered(int column) const
{
    return isFilterColumn(column) && m_filters[column].isFiltered();
}

bool MaterialSizeVisibilityFilter::isMaterialVisible(int sizeId) const
{
    for (const Filter& filter : m_filters) {
        if (!filter.isMaterialVisible(sizeId))
            return false;
    }
    return true;
}

void MaterialSizeVisibilityFilter::setMaterialVisible(int sizeId, bool visible)
{
    m_filters[m_column].setMaterialVisible(sizeId, visible);
}

void MaterialSizeVisibilityFilter::setMaterialGroupVisible(const QString& text, bool visible)
{
    const auto group = m_groups.find(text);
    if (group == m_groups.end())
        return;
    for (int id : group->second)
        setMaterialVisible(id, visible);
}

std::vector<Mat> MaterialSizeVisibilityFilter::getListOfMaterialGroups(int column)
{
    reload(column);
    std::vector<Mat> groups;
    if (!isFilterColumn(column))
        return groups;
    const Filter& filter = m_filters[column];
    int number = 0;
    for (const auto& [text, ids] : m_groups)
        groups.push_back({number++, text, filter.isMaterialVisible(ids.front())});
    return groups;
}

std::vector<Mat> MaterialSizeVisibilityFilter::getListOfMaterials(int column)
{
    reload(column);
    std::vector<Mat> list;
    if (!isFilterColumn(column))
        return list;
    for (const auto& [id, entry] : m_filters[column].entries)
        list.push_back(entry);
    return list;
}

const IMaterial* MaterialSizeVisibilityFilter::findMaterial(int materialId) const
{
    for (const IMaterial* material : m_materials.toStdVector()) {
        if (material->getId() == materialId)
            return material;
    }
    return nullptr;
}

void MaterialSizeVisibilityFilter::clearSavedValues()
{
    QSettings settings;
    settings.remove(kGroup);
    settings.sync();
}
