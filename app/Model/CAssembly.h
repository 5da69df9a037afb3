#pragma once

#include "Model/IVerifiable.h"
#include "Model/CBoardMixinCollection.h"
#include "Model/CDimensionDrawingMixinCollection.h"
#include "Model/CDoorMixinCollection.h"
#include "Model/CDrawerMixinCollection.h"
#include "Model/CHardwareMixinCollection.h"
#include "Model/CPlacedEntity.h"
#include "Model/IEntityTraversal.h"
#include "Model/IAssembly.h"
#include "Model/IDuplicateChildNameCheck.h"
#include "Model/IEntityContainerEditor.h"
#include "Model/IEntityIdentity.h"
#include "Model/IEntityUniqueNamePolicy.h"
#include "Model/IMirrorableEntity.h"
#include "Model/eRotationAngles.h"
#include "Model/eSurfaces.h"

#include <OgreAxisAlignedBox.h>

// An assembly of a project: boards, doors, drawers, hardware items and dimension drawings in
// one box.
class CAssembly : public CPlacedEntity<IAssembly>,
                  public IEntityTraversal,
                  public IEntityIdentity,
                  public IEntityContainerEditor,
                  public IMirrorableEntity,
                  public IEntityUniqueNamePolicy,
                  public IDuplicateChildNameCheck,
                  public CBoardMixinCollection,
                  public CDoorMixinCollection,
                  public CDrawerMixinCollection,
                  public CHardwareMixinCollection,
                  public CDimensionDrawingMixinCollection,
                  public IVerifiable
{
public:
    using IClonable<IAssembly>::clone;

    // Sized like the current project, else 1 x 1 x 1.
    CAssembly();
    // Empty collections, then the assignment below.
    CAssembly(const CAssembly& other);
    // Turns a hardware item into an assembly of the current project with copies of its
    // boards and dimension drawings (without database ids). The item itself stays.
    explicit CAssembly(const CHardware& hardware);
    // Scalar state, model id and parent; not the children or the unchanged-clone flag.
    CAssembly& operator=(const CAssembly& other);
    CAssembly& operator=(const CHardware& hardware);

    eTable getTable() const override;
    eElementChangeSource getType() const override;
    void forEachChild(const EntityVisitor& visitor) override;
    void traverse(ProjectTransferHelper* helper, bool flag) override;
    // Stores only a changed value.
    void setDimensions(const geometry::Vec3& dimensions) override;

    int getProjectId() const override;
    void setProjectId(int id) override;
    std::string getAssemblyNotes() const override;
    void setAssemblyNotes(const std::string& notes) override;
    bool getExplodeMode() const override;
    void setExplodeMode(bool exploded) override;

    IAssembly* clone(bool deep, bool keepIds) const override;
    void copyFromEntity(const CAssembly* source, bool withChildren, bool keepIds);
    void generateUniqueName(const int& number) override;
    bool getIdentifier(ItemIdentifier* identifier) const override;
    bool Verify(IEntity* parent, ICommand* command, eElementChangeSource source, std::list<std::string>& messages,
                geometry::Vec3* requiredContainerSize) override;
    bool haveDublicatingChildrenNames(bool flag) override;

    // Boards, doors, drawers and hardware items; anything else is refused (and destroyed).
    int insertObject(IEntity* child, int id) override;
    void deleteObject(ItemIdentifier identifier) override;
    void removeObjectFromDeleted(ItemIdentifier identifier) override;
    void setCurrentObject(ItemIdentifier identifier);
    bool containSlanted() const;

    // The render object's state; without one nothing changes and the queries answer false.
    void setHidden(bool hidden);
    bool isHidden() const;
    // Remembers what it set, so that a temporary hiding can be undone.
    void setShowOrigin(bool show);
    void temporarilyHideOrigin(bool hide);
    bool isOriginShown() const;

    // Mirrors the contents, then the assembly's place in its container.
    void Mirror(eDimensionNames axis) override;
    // Turns the contents in place about the height axis; the assembly's own place stays.
    void Rotate(eRotationAngles rotation);
    // Removes space from one side without moving the children in the project; with
    // fitToChildren the amount is the room between that side and the children.
    void cutEmptySpace(eSurfaces side, float amount, bool fitToChildren);
    // In render axes: x width, y depth, z height.
    Ogre::AxisAlignedBox getChildrenAABB() const;
    void shiftChildren(eDimensionNames axis, float delta);

private:
    friend struct ContainerCopy;

    void cloneChildrenFrom(const CAssembly& source, bool keepIds);
    void reparentChildren();

    int m_projectId = 0;
    std::string m_assemblyNotes;
    bool m_explodeMode = false;
    bool m_originShown = false;
};
