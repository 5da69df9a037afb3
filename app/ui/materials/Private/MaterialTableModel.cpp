#include "ui/materials/Private/MaterialTableModel.h"

#include "Materials/MaterialUtils.h"
#include "Model/IModel.h"
#include "Model/LengthUnits.h"
#include "commands/CController.h"
#include "Persistence/MaterialPersistence.h"
#include "ui/materials/Private/MaterialsTableColumns.h"
#include "Utilities/FractionEntry.h"

#include <QCoreApplication>
#include <QPixmap>
#include <QStringList>

namespace
{
const QStringList& typeNames()
{
    static const QStringList names = {
        QCoreApplication::translate("QObject", "Solid Lumber"), QCoreApplication::translate("QObject", "Sheet Goods"),
        QCoreApplication::translate("QObject", "Other"), QCoreApplication::translate("QObject", "Objects")};
    return names;
}

const QStringList& grainNames()
{
    static const QStringList names = {QCoreApplication::translate("QObject", "None"),
                                      QCoreApplication::translate("QObject", "Width"),
                                      QCoreApplication::translate("QObject", "Length")};
    return names;
}

QString headerText(int section)
{
    switch (section) {
    case MaterialsTableColumns::kTexture: return MaterialTableModel::tr("Texture");
    case MaterialsTableColumns::kName: return MaterialTableModel::tr("Name");
    case MaterialsTableColumns::kType: return MaterialTableModel::tr("Type");
    case MaterialsTableColumns::kGrainDirection: return MaterialTableModel::tr("Grain direction");
    case MaterialsTableColumns::kLength: return MaterialTableModel::tr("Length");
    case MaterialsTableColumns::kWidth: return MaterialTableModel::tr("Width");
    case MaterialsTableColumns::kThickness: return MaterialTableModel::tr("Thickness");
    case MaterialsTableColumns::kCost: return MaterialTableModel::tr("Cost");
    case MaterialsTableColumns::kClone: return QCoreApplication::translate("QObject", "Clone");
    default: return QCoreApplication::translate("QObject", "Delete");
    }
}

QString fixed(double value)
{
    return QString::number(value, 'f', 2);
}

// The stock sizes are shown in the open project's unit, the one its boards are measured in.
eUnits shownUnits()
{
    CController* controller = CController::getController();
    IModel* model = controller ? controller->accessModel() : nullptr;
    return model ? model->getCurrentUnits() : eUnits(eUnits::eMetric);
}

bool isLengthColumn(int section)
{
    return section == MaterialsTableColumns::kLength || section == MaterialsTableColumns::kWidth ||
           section == MaterialsTableColumns::kThickness;
}
}

MaterialTableModel::MaterialTableModel(QObject* parent) : QAbstractTableModel(parent), m_units(shownUnits())
{
    persistence::loadAllMaterials(m_materials);
}

int MaterialTableModel::rowCount(const QModelIndex&) const
{
    return m_materials.size();
}

int MaterialTableModel::columnCount(const QModelIndex&) const
{
    return MaterialsTableColumns::items.size();
}

QVariant MaterialTableModel::data(const QModelIndex& index, int role) const
{
    const IMaterial* material = textureByIndex(index);
    if (!material)
        return QVariant();
    if (role == MaterialIdRole)
        return material->getId();
    if (role == InProjectUnitsRole)
        return eUnits(material->units()) == m_units;
    if (role == Qt::DecorationRole && index.column() == MaterialsTableColumns::kTexture)
        return QPixmap::fromImage(material->getThumbnail());
    if (role == Qt::DisplayRole)
        return displayText(*material, index.column());
    return QVariant();
}

QVariant MaterialTableModel::displayText(const IMaterial& material, int column) const
{
    switch (column) {
    case MaterialsTableColumns::kName: return materialUtils::title(&material);
    case MaterialsTableColumns::kType: return typeName(material.getTextureType());
    case MaterialsTableColumns::kGrainDirection: return grainDirectionName(material.grainDirection());
    case MaterialsTableColumns::kLength: return lengthText(material, material.length());
    case MaterialsTableColumns::kWidth: return lengthText(material, material.width());
    case MaterialsTableColumns::kThickness: return lengthText(material, material.thickness());
    case MaterialsTableColumns::kCost: return fixed(material.costPerUnit());
    case MaterialsTableColumns::kClone:
    case MaterialsTableColumns::kDelete: return QString();
    default: return QVariant();
    }
}

double MaterialTableModel::shown(const IMaterial& material, double length) const
{
    return LengthUnits::convert(length, eUnits(material.units()), m_units);
}

QString MaterialTableModel::lengthText(const IMaterial& material, double length) const
{
    // Inches as every field and report writes them ("48 1/32", "3/4"), so that a size reads the
    // same here as where it is typed; a sheet bought by the millimetre as it is bought
    // ("18 mm"); millimetres in two decimals.
    const double value = shown(material, length);
    if (m_units != eUnits::eImperial)
        return fixed(value);
    return Utilities::FractionEntry::stockLengthText(value, true, eUnits(material.units()) == eUnits::eMetric);
}

QVariant MaterialTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role == Qt::DisplayRole && section >= 0 && section < MaterialsTableColumns::items.size()) {
        if (!isLengthColumn(section))
            return headerText(section);
        return QStringLiteral("%1 (%2)").arg(headerText(section),
                                             m_units == eUnits::eImperial ? tr("in") : tr("mm"));
    }
    return QAbstractTableModel::headerData(section, orientation, role);
}

bool MaterialTableModel::removeRows(int row, int count, const QModelIndex& parent)
{
    if (row < 0 || count <= 0 || row + count > rowCount())
        return false;
    beginRemoveRows(parent, row, row + count - 1);
    std::vector<int> keys;
    for (int r = row; r < row + count; ++r) {
        int key = -1;
        m_materials.getElemByNumber(r, key);
        keys.push_back(key);
    }
    for (int key : keys)
        m_materials.extract(key);
    endRemoveRows();
    return true;
}

IMaterial* MaterialTableModel::textureByIndex(const QModelIndex& index) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_materials.size())
        return nullptr;
    int key = -1;
    return m_materials.getElemByNumber(index.row(), key);
}

IMaterial* MaterialTableModel::textureByElementId(int key) const
{
    return m_materials.getElemByID(key);
}

void MaterialTableModel::refresh()
{
    beginResetModel();
    m_units = shownUnits();
    m_materials.clear();
    persistence::loadAllMaterials(m_materials);
    endResetModel();
}

QString MaterialTableModel::typeName(int type)
{
    return type >= 0 && type < typeNames().size() ? typeNames()[type] : QString();
}

QString MaterialTableModel::grainDirectionName(int direction)
{
    return direction >= 0 && direction < grainNames().size() ? grainNames()[direction] : QString();
}
