#pragma once

#include "Model/IVerifiable.h"
#include "Model/CBoardMixinCollection.h"
#include "Model/CDimensionDrawingMixinCollection.h"
#include "Model/CPlacedEntity.h"
#include "Model/IEntityTraversal.h"
#include "Model/IDuplicateChildNameCheck.h"
#include "Model/IEntityContainerEditor.h"
#include "Model/IEntityIdentity.h"
#include "Model/IEntityUniqueNamePolicy.h"
#include "Model/IHardware.h"
#include "Model/IMirrorableEntity.h"
#include "Model/eRotationAngles.h"

// A hardware item: boards and dimension drawings in a box of its own. Its item type follows
// its container: 7 in an assembly, 12 in a door, 13 in a drawer.
class CHardware : public CPlacedEntity<IHardware>,
                  public IEntityTraversal,
                  public IEntityIdentity,
                  public IEntityContainerEditor,
                  public IMirrorableEntity,
                  public IEntityUniqueNamePolicy,
                  public IDuplicateChildNameCheck,
                  public CBoardMixinCollection,
                  public CDimensionDrawingMixinCollection,
                  public IVerifiable
{
public:
    using IClonable<IHardware>::clone;

    CHardware();
    // Empty collections and zero dimensions, then the assignment below.
    CHardware(const CHardware& other);
    // Scalar state, model id and parent; not the children, fractionConverted or the
    // unchanged-clone flag.
    CHardware& operator=(const CHardware& other);

    eTable getTable() const override;
    eElementChangeSource getType() const override;
    void forEachChild(const EntityVisitor& visitor) override;
    void traverse(ProjectTransferHelper* helper, bool flag) override;
    // Stores only a changed value and records whether it changed.
    void setDimensions(const geometry::Vec3& dimensions) override;
    bool isDimensionsChanged() const;

    int getAssemblyId() const override;
    void setAssemblyId(int id) override;
    int getDoorId() const override;
    void setDoorId(int id) override;
    int getDrawerId() const override;
    void setDrawerId(int id) override;
    std::string getHardwareNotes() const override;
    void setHardwareNotes(const std::string& notes) override;

    IHardware* clone(bool deep, bool keepIds) const override;
    void copyFromEntity(const CHardware* source, bool withChildren, bool keepIds);
    bool haveDublicatingChildrenNames(bool flag) override;
    void generateUniqueName(const int& number) override;
    bool getIdentifier(ItemIdentifier* identifier) const override;
    bool Verify(IEntity* parent, ICommand* command, eElementChangeSource source, std::list<std::string>& messages,
                geometry::Vec3* requiredContainerSize) override;
    void Mirror(eDimensionNames axis) override;
    // Turns the contents about the height axis inside the item; the container moves the item.
    void Rotate(eRotationAngles rotation);

    // Boards only; anything else is refused (and destroyed).
    int insertObject(IEntity* child, int id) override;
    void deleteObject(ItemIdentifier identifier) override;
    void removeObjectFromDeleted(ItemIdentifier identifier) override;
    void setCurrentObject(ItemIdentifier identifier);

    // The render object's state; without one nothing changes and the queries answer false.
    void setHidden(bool hidden);
    bool isHidden() const;
    void setShowOrigin(bool show);
    bool isOriginShown() const;

    void getParentAbsoluteCoords(double& height, double& width, double& depth) const;
    bool containSlanted() const;

private:
    friend struct ContainerCopy;

    void cloneChildrenFrom(const CHardware& source, bool keepIds);
    int boardIdIn(const ItemIdentifier& identifier) const;

    int m_assemblyId = 0;
    int m_doorId = 0;
    int m_drawerId = 0;
    std::string m_hardwareNotes;
    bool m_dimensionsChanged = false;
};
