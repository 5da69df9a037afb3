#pragma once

#include "Model/IVerifiable.h"
#include "Model/CAssemblyMixinCollection.h"
#include "Model/CDimensionDrawingMixinCollection.h"
#include "Model/CWallMixinCollection.h"
#include "Model/IEntityTraversal.h"
#include "Model/IEntityCloner.h"
#include "Model/IEntityContainerEditor.h"
#include "Model/IEntityIdentity.h"
#include "Model/IProject.h"

#include <QMap>

#include <functional>

#include <vector>

// One project: its assemblies, walls and dimension drawings, and its own data.
class CProject : public IProject,
                 public IEntityTraversal,
                 public IEntityIdentity,
                 public IEntityCloner,
                 public IEntityContainerEditor,
                 public CAssemblyMixinCollection,
                 public CDimensionDrawingMixinCollection,
                 public CWallMixinCollection,
                 public IVerifiable
{
public:
    using IClonable<IProject>::clone;
    using CurrentProjectSource = CProject* (*)();

    CProject();
    // A default project, then the assignment below.
    CProject(const CProject& other);
    // The project's own data and the last-used map; not the last activity, the auxiliary
    // data, the coordinates, the standard flag, the parent id or any child.
    CProject& operator=(const CProject& other);

    // The current project of the open model; the controller installs the source.
    static CProject* getCurrentProject();
    static void setCurrentProjectSource(CurrentProjectSource source);

    void setId(int id) override;
    int getId() const override;
    eTable getTable() const override;
    eElementChangeSource getType() const override;
    void forEachChild(const EntityVisitor& visitor) override;
    void traverse(ProjectTransferHelper* helper, bool flag) override;

    int getCustomerInfoId() const override;
    void setCustomerInfoId(int id) override;
    QDateTime getTimeSpent() const override;
    void setTimeSpent(const QDateTime& time) override;
    QDateTime getLastActivityTimestamp() const override;
    void setLastActivityTimestamp(const QDateTime& time) override;
    QDate getStartDate() const override;
    void setStartDate(const QDate& date) override;
    QDate getDeliveryDate() const override;
    void setDeliveryDate(const QDate& date) override;
    QDate getDueDate() const override;
    void setDueDate(const QDate& date) override;
    geometry::Vec3 getProjectDimension() const override;
    void setProjectDimension(const geometry::Vec3& dimension) override;
    // The thickness every wall is drawn and checked with: the render settings' value.
    double getWallThickness() const;
    eAcceptance getAcceptanceStatus() const override;
    void setAcceptanceStatus(eAcceptance status) override;
    int getCompleteness() const override;
    void setCompleteness(int completeness) override;
    eUnits getUnits() const override;
    void setUnits(eUnits units) override;
    std::string getProjectNotes() const override;
    void setProjectNotes(const std::string& notes) override;
    QPixmap getPreviewImage() const override;
    void setPreviewImage(const QPixmap& image) override;
    const AuxiliaryDataMap& getAuxiliaryData() const override;
    QVariant getAuxiliaryData(const QString& key) const override;
    void addAuxiliaryData(const QString& key, const QVariant& value) override;
    void setAuxiliaryData(AuxiliaryDataMap&& data) override;
    void clearAuxiliaryData() override;

    int getAssembliesCount() const;
    // A null date-time for a material never used in the project.
    QDateTime getLastUsedTime(int materialId) const;
    void setLastUsedTime(int materialId, const QDateTime& time);
    // The material used last; the smaller id on a tie; 5 when none was used.
    int getLastUsedMaterialID() const;
    const QMap<int, QDateTime>& getLastUsedTimes() const;
    bool isMaterialUsed(int materialId) const;
    void resetMaterialIndiciesForBoards();
    // Replaces the walls, taking ownership; the last one becomes current.
    void setWalls(const std::vector<CWall*>& walls);
    void setWalls(EntityCollection<IWall>&& walls);

    bool getIdentifier(ItemIdentifier* identifier) const override;
    bool Verify(IEntity* parent, ICommand* command, eElementChangeSource source, std::list<std::string>& messages,
                geometry::Vec3* requiredContainerSize) override;
    // Assemblies only; anything else is refused (and destroyed).
    int insertObject(IEntity* child, int id) override;
    void deleteObject(ItemIdentifier identifier) override;
    void removeObjectFromDeleted(ItemIdentifier identifier) override;

    IProject* clone(bool deep, bool keepIds) const override;
    IEntity* cloneEntity(bool deep, bool keepIds) const override;

    // The optimizer's last blade and trim widths in project units; kept in memory only.
    double bladeWidth = 0.125;
    double trimWidth = 0.0;

private:
    // Every board of the project in walk order; stops when the visitor answers false.
    bool forEachBoard(const std::function<bool(CBoard&)>& visit) const;

    static CurrentProjectSource s_currentProjectSource;

    int m_databaseId = 0;
    int m_customerInfoId = 0;
    QDateTime m_timeSpent;
    QDateTime m_lastActivity;
    QDate m_startDate;
    QDate m_deliveryDate;
    QDate m_dueDate;
    geometry::Vec3 m_projectDimension;
    eAcceptance m_acceptanceStatus = 0;
    int m_completeness = 0;
    eUnits m_units = eUnits::eImperial;
    std::string m_notes;
    QPixmap m_previewImage;
    QMap<int, QDateTime> m_lastUsed;
    AuxiliaryDataMap m_auxiliaryData;
};
