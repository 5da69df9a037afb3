/*
 * Loads the materials from persistence into a collection and serves them as a read-only table of
 * two columns. load() fills the collection and then builds a list of raw pointers to its elements,
 * which gives the rows their order and is what the lookups and data() read. The pointers are good
 * only as long as the collection keeps its elements, so the two are cleared and refilled together,
 * inside a model reset that makes attached views and proxies drop their old indexes.
 */
#include "BandEdgingMaterialModel.h"

#include "Materials/MaterialUtils.h"
#include "Persistence/MaterialPersistence.h"

#include <QPixmap>

BandEdgingMaterialModel::BandEdgingMaterialModel(QObject* parent)
    : QAbstractTableModel(parent)
{
    beginResetModel();
    load();
    endResetModel();
}

void BandEdgingMaterialModel::load()
{
    // A failed read leaves what the collection holds; the list shows that.
    persistence::loadAllMaterials(m_materials);
    m_rows.clear();
    // Numbers without a live element are skipped, so a row is not the element's number: with
    // number 1 of 0 to 2 empty, rows 0 and 1 hold numbers 0 and 2.
    for (int n = 0; n < m_materials.size(); ++n) {
        int id = -1;
        if (IMaterial* material = m_materials.getElemByNumber(n, id))
            m_rows.push_back(material);
    }
}

void BandEdgingMaterialModel::reload()
{
    beginResetModel();
    // The rows go first, so that no pointer to a material is left over once the collection is
    // emptied.
    m_rows.clear();
    m_materials.clear();
    load();
    endResetModel();
}

void BandEdgingMaterialModel::clear()
{
    beginResetModel();
    m_rows.clear();
    m_materials.clear();
    endResetModel();
}

// Only the row counts, so an index of either column will do. An index of the proxy must be mapped
// to this model first, since the proxy numbers its rows after filtering.
IMaterial* BandEdgingMaterialModel::getMaterial(const QModelIndex& index) const
{
    if (index.row() < 0 || index.row() >= static_cast<int>(m_rows.size()))
        return nullptr;
    return m_rows[static_cast<std::size_t>(index.row())];
}

QModelIndex BandEdgingMaterialModel::findMaterial(int materialId) const
{
    for (std::size_t row = 0; row < m_rows.size(); ++row)
        if (m_rows[row]->getId() == materialId)
            return index(static_cast<int>(row), PreviewColumn);
    return QModelIndex();
}

int BandEdgingMaterialModel::rowCount(const QModelIndex&) const
{
    return static_cast<int>(m_rows.size());
}

int BandEdgingMaterialModel::columnCount(const QModelIndex&) const
{
    return ColumnCount;
}

QVariant BandEdgingMaterialModel::data(const QModelIndex& index, int role) const
{
    const IMaterial* material = index.isValid() ? getMaterial(index) : nullptr;
    if (!material)
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
        if (index.column() == PreviewColumn)
            return QPixmap::fromImage(material->getThumbnail());
        if (index.column() == NameColumn)
            return materialUtils::title(material);
        return QVariant();
    case Qt::TextAlignmentRole:
        return index.column() == NameColumn ? int(Qt::AlignLeft | Qt::AlignVCenter)
                                            : int(Qt::AlignHCenter | Qt::AlignVCenter);
    case kTextureTypeRole: return material->getTextureType();
    default: return QVariant();
    }
}

QVariant BandEdgingMaterialModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return QVariant();
    if (role == Qt::DisplayRole) {
        if (section == PreviewColumn)
            return tr("Preview");
        if (section == NameColumn)
            return tr("Name");
        return QVariant();
    }
    if (role == Qt::TextAlignmentRole)
        return section == NameColumn ? int(Qt::AlignLeft | Qt::AlignVCenter) : int(Qt::AlignHCenter | Qt::AlignVCenter);
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags BandEdgingMaterialModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    if (index.isValid())
        flags &= ~Qt::ItemIsEditable;
    return flags;
}

// Refuses every edit, in line with flags(), which strips the editable flag.
bool BandEdgingMaterialModel::setData(const QModelIndex&, const QVariant&, int)
{
    return false;
}
