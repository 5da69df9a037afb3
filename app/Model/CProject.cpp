#include "Model/CProject.h"
#include "Model/TransferTraversal.h"

#include "Model/CModelVerificationRoutines.h"
#include "Model/CAssembly.h"
#include "Model/EntityTreeVisitor.h"
#include "Model/SetParentDelegate.h"
#include "SettingsManager.h"

#include <memory>
#include <typeinfo>

CProject::CurrentProjectSource CProject::s_currentProjectSource = nullptr;

namespace {

template <class T>
bool visitBoards(const EntityCollection<T>& boards, const std::function<bool(CBoard&)>& visit)
{
    for (const auto& entry : boards.liveElements()) {
        if (!visit(static_cast<CBoard&>(*entry.second)))
            return false;
    }
    return true;
}

// The boards of each hardware item of a door or drawer, then its own boards.
template <class TFront, class T>
bool visitFrontBoards(const EntityCollection<T>& fronts, const std::function<bool(CBoard&)>& visit)
{
    for (const auto& entry : fronts.liveElements()) {
        const auto& front = static_cast<const TFront&>(*entry.second);
        for (const auto& hardware : front.hardwareItems().liveElements()) {
            if (!visitBoards(static_cast<const CHardware&>(*hardware.second).boards(), visit))
                return false;
        }
        if (!visitBoards(front.boards(), visit))
            return false;
    }
    return true;
}

} // namespace

CProject::CProject() : CAssemblyMixinCollection(this), CDimensionDrawingMixinCollection(this) {}

CProject::CProject(const CProject& other) : CProject()
{
    *this = other;
}

CProject& CProject::operator=(const CProject& other)
{
    if (this == &other)
        return *this;
    setId(other.getId());
    setCustomerInfoId(other.getCustomerInfoId());
    setName(other.getName());
    setTimeSpent(other.getTimeSpent());
    setStartDate(other.getStartDate());
    setDeliveryDate(other.getDeliveryDate());
    setDueDate(other.getDueDate());
    setProjectDimension(other.getProjectDimension());
    setAcceptanceStatus(other.getAcceptanceStatus());
    setCompleteness(other.getCompleteness());
    setUnits(other.getUnits());
    setProjectNotes(other.getProjectNotes());
    setPreviewImage(other.getPreviewImage());
    m_lastUsed = other.m_lastUsed;
    return *this;
}

CProject* CProject::getCurrentProject()
{
    return s_currentProjectSource ? s_currentProjectSource() : nullptr;
}

void CProject::setCurrentProjectSource(CurrentProjectSource source)
{
    s_currentProjectSource = source;
}

void CProject::setId(int id) { m_databaseId = id; }
int CProject::getId() const { return m_databaseId; }
eTable CProject::getTable() const { return eProjectTable; }
eElementChangeSource CProject::getType() const { return eProjectItem; }

void CProject::forEachChild(const EntityVisitor& visitor)
{
    const EntityTreeVisitor tree{visitor};
    assemblies().forEach(tree, false);
    walls().forEach(tree, false);
    dimensionDrawings().forEach(tree, false);
}

int CProject::getCustomerInfoId() const { return m_customerInfoId; }
void CProject::setCustomerInfoId(int id) { m_customerInfoId = id; }
QDateTime CProject::getTimeSpent() const { return m_timeSpent; }
void CProject::setTimeSpent(const QDateTime& time) { m_timeSpent = time; }
QDateTime CProject::getLastActivityTimestamp() const { return m_lastActivity; }
void CProject::setLastActivityTimestamp(const QDateTime& time) { m_lastActivity = time; }
QDate CProject::getStartDate() const { return m_startDate; }
void CProject::setStartDate(const QDate& date) { m_startDate = date; }
QDate CProject::getDeliveryDate() const { return m_deliveryDate; }
void CProject::setDeliveryDate(const QDate& date) { m_deliveryDate = date; }
QDate CProject::getDueDate() const { return m_dueDate; }
void CProject::setDueDate(const QDate& date) { m_dueDate = date; }
geometry::Vec3 CProject::getProjectDimension() const { return m_projectDimension; }

void CProject::setProjectDimension(const geometry::Vec3& dimension)
{
    m_projectDimension = dimension;
    setDimensions(dimension);
}

IProject::eAcceptance CProject::getAcceptanceStatus() const { return m_acceptanceStatus; }
void CProject::setAcceptanceStatus(eAcceptance status) { m_acceptanceStatus = status; }
int CProject::getCompleteness() const { return m_completeness; }
void CProject::setCompleteness(int completeness) { m_completeness = completeness; }
eUnits CProject::getUnits() const { return m_units; }
void CProject::setUnits(eUnits units) { m_units = units; }
std::string CProject::getProjectNotes() const { return m_notes; }
void CProject::setProjectNotes(const std::string& notes) { m_notes = notes; }
QPixmap CProject::getPreviewImage() const { return m_previewImage; }
void CProject::setPreviewImage(const QPixmap& image) { m_previewImage = image; }
const AuxiliaryDataMap& CProject::getAuxiliaryData() const { return m_auxiliaryData; }

QVariant CProject::getAuxiliaryData(const QString& key) const
{
    const auto found = m_auxiliaryData.find(key);
    return found == m_auxiliaryData.end() ? QVariant() : found->second;
}

void CProject::addAuxiliaryData(const QString& key, const QVariant& value) { m_auxiliaryData[key] = value; }
void CProject::setAuxiliaryData(AuxiliaryDataMap&& data) { m_auxiliaryData = std::move(data); }
void CProject::clearAuxiliaryData() { m_auxiliaryData.clear(); }

int CProject::getAssembliesCount() const
{
    return assemblies().size();
}

QDateTime CProject::getLastUsedTime(int materialId) const
{
    return m_lastUsed.value(materialId);
}

void CProject::setLastUsedTime(int materialId, const QDateTime& time)
{
    m_lastUsed.insert(materialId, time);
}

int CProject::getLastUsedMaterialID() const
{
    int latest = 5;
    QDateTime latestTime;
    bool found = false;
    // Ascending ids, so a later equal time never replaces a smaller id.
    for (auto it = m_lastUsed.cbegin(); it != m_lastUsed.cend(); ++it) {
        if (!found || it.value() > latestTime) {
            latest = it.key();
            latestTime = it.value();
            found = true;
        }
    }
    return latest;
}

const QMap<int, QDateTime>& CProject::getLastUsedTimes() const { return m_lastUsed; }

bool CProject::forEachBoard(const std::function<bool(CBoard&)>& visit) const
{
    for (const auto& entry : assemblies().liveElements()) {
        const auto& assembly = static_cast<const CAssembly&>(*entry.second);
        if (!visitBoards(assembly.boards(), visit) || !visitFrontBoards<CDoor>(assembly.doors(), visit)
            || !visitFrontBoards<CDrawer>(assembly.drawers(), visit))
            return false;
        for (const auto& hardware : assembly.hardwareItems().liveElements()) {
            if (!visitBoards(static_cast<const CHardware&>(*hardware.second).boards(), visit))
                return false;
        }
    }
    return true;
}

bool CProject::isMaterialUsed(int materialId) const
{
    return !forEachBoard([materialId](CBoard& board) { return board.getTextureId() != materialId; });
}

void CProject::resetMaterialIndiciesForBoards()
{
    forEachBoard([](CBoard& board) {
        board.setTextureId(0);
        return true;
    });
}

void CProject::setWalls(const std::vector<CWall*>& walls)
{
    m_walls.clear();
    for (CWall* wall : walls) {
        if (wall)
            wall->setParent(this);
        m_walls.insert(std::unique_ptr<IWall>(wall), -1);
    }
}

void CProject::setWalls(EntityCollection<IWall>&& walls)
{
    m_walls.adoptFrom(std::move(walls));
    m_walls.forEach(SetParentDelegate{this}, false);
}

bool CProject::getIdentifier(ItemIdentifier* identifier) const
{
    if (!identifier)
        return true;
    identifier->ids.clear();
    identifier->itemCount = 0;
    identifier->type = eProjectItem;
    return true;
}

int CProject::insertObject(IEntity* child, int id)
{
    if (child && typeid(*child) == typeid(CAssembly))
        return insertAssembly(static_cast<CAssembly*>(child), id);
    std::unique_ptr<IEntity> refused(child);
    return -1;
}

void CProject::deleteObject(ItemIdentifier identifier)
{
    if (identifier.type == eAssemblyItem && !identifier.ids.empty())
        assemblies().deleteElem(identifier.ids[0]);
}

void CProject::removeObjectFromDeleted(ItemIdentifier identifier)
{
    if (identifier.type == eAssemblyItem && !identifier.ids.empty())
        assemblies().discardPendingDeletion(identifier.ids[0]);
}

IProject* CProject::clone(bool deep, bool keepIds) const
{
    auto* copy = new CProject(*this);
    if (!keepIds)
        copy->setId(0);
    if (!deep)
        return copy;
    copy->assemblies().cloneCollection(assemblies(), keepIds);
    copy->walls().cloneCollection(walls(), keepIds);
    copy->dimensionDrawings().cloneCollection(dimensionDrawings(), keepIds);
    const SetParentDelegate parent{copy};
    copy->assemblies().forEach(parent, false);
    copy->walls().forEach(parent, false);
    copy->dimensionDrawings().forEach(parent, false);
    return copy;
}

IEntity* CProject::cloneEntity(bool deep, bool keepIds) const
{
    return clone(deep, keepIds);
}

double CProject::getWallThickness() const
{
    return render::SettingsManager::instance().wallThickness;
}

void CProject::traverse(ProjectTransferHelper* helper, bool flag)
{
    setId(0);
    TransferTraversal::children(assemblies(), helper, flag);
    TransferTraversal::children(walls(), helper, flag);
    TransferTraversal::children(dimensionDrawings(), helper, flag);
}

bool CProject::Verify(IEntity*, ICommand*, eElementChangeSource, std::list<std::string>& messages, geometry::Vec3*)
{
    if (CModelVerificationRoutines::verifyProjectBoundaries(this))
        return true;
    messages.push_back("Project \"" + getName() + "\" dimensions can't be less than its contents.");
    return false;
}
