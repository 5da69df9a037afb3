#include "ui/materials/Private/ReplaceMaterialTableModel.h"

#include "Model/CBoard.h"
#include "Model/CMaterial.h"
#include "Model/CProject.h"
#include "Model/IModel.h"
#include "commands/IController.h"
#include "ui/materials/Private/BuildMaterialMapDelegate.h"
#include "ui/materials/Private/CollectContainersMapDelegate.h"

#include <QPixmap>
#include <QSize>

namespace
{
constexpr int kColumnWidthHint = 160;

CProject* currentProject()
{
    return GET_CONTROLLER()->accessModel()->getCurrentProject();
}

CMaterial* materialOf(int materialId)
{
    return GET_CONTROLLER()->accessModel()->getTexture(materialId);
}

QPixmap thumbnailOf(int materialId)
{
    const CMaterial* material = materialOf(materialId);
    return material ? QPixmap::fromImage(material->getThumbnail()) : QPixmap();
}
}

ReplaceMaterialTableModel::ReplaceMaterialTableModel(bool wholeProjectOnly, QObject* parent)
    : QAbstractTableModel(parent)
{
    init();
    if (!wholeProjectOnly)
        initContainers();
}

ReplaceMaterialTableModel::MaterialData ReplaceMaterialTableModel::dataOf(IEntity& root, IEntity* container)
{
    BuildMaterialMapDelegate grouping(container);
    root.forEachChild(grouping);
    MaterialData data;
    data.materialsToBoards = grouping.materialsToBoards();
    data.boardToMaterial = grouping.boardToMaterial();
    for (const auto& entry : data.materialsToBoards)
        data.rows.push_back(entry.first);
    return data;
}

void ReplaceMaterialTableModel::init()
{
    if (CProject* project = currentProject())
        m_current = dataOf(*project, nullptr);
}

void ReplaceMaterialTableModel::initContainers()
{
    CProject* project = currentProject();
    if (!project)
        return;
    CollectContainersMapDelegate collect;
    project->forEachChild(collect);
    for (const auto& entry : collect.containers())
        m_containers.emplace(entry.second, dataOf(*entry.second, entry.second));
}

int ReplaceMaterialTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_current.rows.size());
}

int ReplaceMaterialTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kColumnCount;
}

int ReplaceMaterialTableModel::materialIdAt(int row) const
{
    return m_current.rows.at(static_cast<std::size_t>(row));
}

// The replacement when there is one, else the row's own material.
int ReplaceMaterialTableModel::shownMaterialId(int materialId) const
{
    const auto replacement = m_current.replacements.find(materialId);
    return replacement == m_current.replacements.end() ? materialId : replacement->second;
}

QVariant ReplaceMaterialTableModel::displayText(int materialId, int column) const
{
    if (column != kNameColumn && column != kNewNameColumn)
        return QVariant();
    const CMaterial* material = materialOf(column == kNameColumn ? materialId : shownMaterialId(materialId));
    return material ? QString::fromStdString(material->getName()) : tr("Invalid Material");
}

QVariant ReplaceMaterialTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return QVariant();
    const int materialId = materialIdAt(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return displayText(materialId, index.column());
    case Qt::TextAlignmentRole:
        return int(Qt::AlignCenter);
    case Qt::SizeHintRole:
        return QSize(kColumnWidthHint, 0);
    case MaterialIdRole:
        return materialId;
    case ReplacementIdRole: {
        const auto replacement = m_current.replacements.find(materialId);
        return replacement == m_current.replacements.end() ? -1 : replacement->second;
    }
    case MaterialThumbnailRole:
        return thumbnailOf(materialId);
    case ReplacementThumbnailRole:
        return thumbnailOf(shownMaterialId(materialId));
    default:
        return QVariant();
    }
}

QVariant ReplaceMaterialTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case kNameColumn:
        return QObject::tr("Material Name");
    case kFromColumn:
        return QObject::tr("From Material");
    case kToColumn:
        return QObject::tr("To Material");
    case kNewNameColumn:
        return QObject::tr("New Material Name");
    case kButtonColumn:
        return QString();
    default:
        return QAbstractTableModel::headerData(section, orientation, role);
    }
}

void ReplaceMaterialTableModel::assignUpdateToMaterial(int materialId, int newMaterialId)
{
    const std::map<int, int> former = m_current.replacements;
    if (materialId == newMaterialId)
        m_current.replacements.erase(materialId);
    else
        m_current.replacements[materialId] = newMaterialId;
    replaceRow(materialId, newMaterialId, former);
    m_current.modified = !m_current.replacements.empty();
    emit dataChanged(index(0, 0), index(rowCount() - 1, kColumnCount - 1));
}

void ReplaceMaterialTableModel::assignUpdateToAllMaterials(int newMaterialId)
{
    const std::vector<int> rows = m_current.rows;
    for (int materialId : rows)
        assignUpdateToMaterial(materialId, newMaterialId);
}

void ReplaceMaterialTableModel::reset()
{
    const std::map<int, int> former = m_current.replacements;
    m_current.replacements.clear();
    m_current.modified = false;
    emit layoutChanged();
    const std::vector<int> rows = m_current.rows;
    for (int materialId : rows)
        replaceRow(materialId, materialId, former);
    m_current.modified = !m_current.replacements.empty();
}

void ReplaceMaterialTableModel::replaceRow(int materialId, int newMaterialId, const std::map<int, int>& formerReplacements)
{
    const auto boards = m_current.materialsToBoards.find(materialId);
    m_refused = false;
    emit materialReplaced(newMaterialId, boards == m_current.materialsToBoards.end() ? BoardSet() : boards->second);
    if (!m_refused)
        return;
    m_refused = false;
    const auto former = formerReplacements.find(materialId);
    if (former == formerReplacements.end())
        m_current.replacements.erase(materialId);
    else
        m_current.replacements[materialId] = former->second;
    emit layoutChanged();
}

void ReplaceMaterialTableModel::refuseReplacement()
{
    m_refused = true;
}

void ReplaceMaterialTableModel::reloadModel()
{
    beginResetModel();
    m_current = MaterialData();
    init();
    endResetModel();
}

// A reset rather than a layout change: the rows are another scope's, so nothing the view kept
// for the former rows may stay.
void ReplaceMaterialTableModel::setScope(IEntity* container)
{
    if (!container)
        return;
    beginResetModel();
    m_current = m_containers[container];
    endResetModel();
}

void ReplaceMaterialTableModel::undoMaterialChange(CBoard* board)
{
    const auto recorded = m_current.boardToMaterial.find(board);
    if (recorded == m_current.boardToMaterial.end())
        return;
    m_current.replacements[recorded->second] = board->getTextureId();
    emit layoutChanged();
}
