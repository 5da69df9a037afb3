#pragma once

#include "Model/CBoardMixinCollection.h"
#include "Model/CDimensionDrawingMixinCollection.h"
#include "Model/CHardwareMixinCollection.h"
#include "Model/CPlacedEntity.h"
#include "Model/ContainerCopy.h"
#include "Model/ContainerChildren.h"
#include "Model/ContainerTransforms.h"
#include "Model/EntityGraphOperations.h"
#include "Model/EntityTreeVisitor.h"
#include "Model/IEntityTraversal.h"
#include "Model/IDuplicateChildNameCheck.h"
#include "Model/IEntityContainerEditor.h"
#include "Model/IEntityIdentity.h"
#include "Model/IEntityUniqueNamePolicy.h"
#include "Model/IVerifiable.h"
#include "Model/CModelVerificationRoutines.h"
#include "Model/IMirrorableEntity.h"
#include "Model/ItemRenderSide.h"
#include "Model/TransferTraversal.h"
#include "Model/ModelEnvironment.h"
#include "Model/SetParentDelegate.h"

#include <memory>
#include <string>

// The body of the door and the drawer, which differ only in their codes and words (TTraits:
// itemType, table, boardType, hardwareType, namePrefix). They sit in an assembly and hold
// boards, hardware items and dimension drawings.
template <class TDerived, class TInterface, class TTraits>
class CFrontContainer : public CPlacedEntity<TInterface>,
                        public IEntityTraversal,
                        public IEntityIdentity,
                        public IEntityContainerEditor,
                        public IMirrorableEntity,
                        public IEntityUniqueNamePolicy,
                        public IDuplicateChildNameCheck,
                        public CBoardMixinCollection,
                        public CHardwareMixinCollection,
                        public CDimensionDrawingMixinCollection,
                        public IVerifiable
{
public:
    using IClonable<TInterface>::clone;

    CFrontContainer()
        : CBoardMixinCollection(this), CHardwareMixinCollection(this), CDimensionDrawingMixinCollection(this)
    {
        CEntity::setDimensions({1.0, 1.0, 1.0});
        this->setFractional(ModelEnvironment::currentUnits() == 1);
    }

    // Empty collections and zero dimensions, then the assignment.
    CFrontContainer(const CFrontContainer& other)
        : CPlacedEntity<TInterface>(), IEntityIdentity(), IEntityContainerEditor(),
          IMirrorableEntity(), IEntityUniqueNamePolicy(), IDuplicateChildNameCheck(), CBoardMixinCollection(this),
          CHardwareMixinCollection(this), CDimensionDrawingMixinCollection(this)
    {
        *this = other;
    }

    // Scalar state, model id and parent; not the children, fractionConverted or the
    // unchanged-clone flag.
    CFrontContainer& operator=(const CFrontContainer& other)
    {
        if (this == &other)
            return *this;
        this->setId(other.getId());
        this->setParentId(other.getParentId());
        setAssemblyId(other.getAssemblyId());
        this->setName(other.getName());
        this->setCoordinates(other.getCoordinates());
        setDimensions(other.getDimensions());
        m_notes = other.m_notes;
        this->setPivotCoordinates(other.getPivotCoordinates());
        this->setHandleCoordinates(other.getHandleCoordinates());
        this->setDirection(other.getDirection());
        this->setRotAngleZ(other.getRotAngleZ());
        this->setRotAngleY(other.getRotAngleY());
        this->setRotAngleX(other.getRotAngleX());
        this->setStandard(other.getStandard());
        this->setPreviewImage(other.getPreviewImage());
        this->setFractional(other.isFractional());
        this->setModelId(other.modelId());
        this->setParent(other.getParent());
        return *this;
    }

    eTable getTable() const override { return TTraits::table; }
    eElementChangeSource getType() const override { return TTraits::itemType; }

    void traverse(ProjectTransferHelper* helper, bool flag) override
    {
        TransferTraversal::markLibraryCopy(*this, helper, this->getTable());
        this->setId(0);
        TransferTraversal::children(boards(), helper, flag);
        TransferTraversal::children(hardwareItems(), helper, flag);
        TransferTraversal::children(this->dimensionDrawings(), helper, flag);
    }

    void forEachChild(const EntityVisitor& visitor) override
    {
        const EntityTreeVisitor tree{visitor};
        boards().forEach(tree, false);
        hardwareItems().forEach(tree, false);
        this->dimensionDrawings().forEach(tree, false);
    }

    // Stores only a changed value; every call records whether it changed.
    void setDimensions(const geometry::Vec3& dimensions) override
    {
        m_dimensionsChanged = ContainerChildren::differs(dimensions, this->getDimensions());
        if (m_dimensionsChanged)
            CEntity::setDimensions(dimensions);
    }
    bool isDimensionsChanged() const { return m_dimensionsChanged; }

    int getAssemblyId() const override { return m_assemblyId; }
    void setAssemblyId(int id) override { m_assemblyId = id; }

    TInterface* clone(bool deep, bool keepIds) const override
    {
        return ContainerCopy::clone(static_cast<const TDerived&>(*this), deep, keepIds);
    }

    void copyFromEntity(const TDerived* source, bool withChildren, bool keepIds)
    {
        ContainerCopy::copy(static_cast<TDerived&>(*this), source, withChildren, keepIds);
    }

    bool haveDublicatingChildrenNames(bool) override
    {
        return ContainerChildren::hasDuplicateNames(boards())
            || ContainerChildren::hasDuplicateNames(hardwareItems())
            || ContainerChildren::childHasDuplicateNames(hardwareItems());
    }

    void generateUniqueName(const int& number) override
    {
        this->setName(TTraits::namePrefix + std::to_string(number));
    }

    // Fits its assembly (or asks it to grow) and holds its contents.
    bool Verify(IEntity* parent, ICommand*, eElementChangeSource, std::list<std::string>& messages,
                geometry::Vec3* requiredContainerSize) override
    {
        const std::string kind = TTraits::namePrefix;
        const geometry::Vec3 C = parent ? parent->getDimensions() : geometry::Vec3{};
        if (!CModelVerificationRoutines::checkPlacement(*this, C, kind, "Assembly", messages, requiredContainerSize))
            return false;
        if (static_cast<TDerived*>(this)->contentsFit())
            return true;
        messages.push_back(kind + " \"" + this->getName() + "\" dimensions can't be less than its contents.");
        return false;
    }

    bool getIdentifier(ItemIdentifier* identifier) const override
    {
        const IEntity* assembly = this->getParent();
        if (!identifier || !assembly || !EntityGraphOperations::buildIdentifier(*assembly, *identifier))
            return false;
        identifier->ids.push_back(this->modelId());
        identifier->setItemNumbers(2, true);
        identifier->type = TTraits::itemType;
        return true;
    }

    void Mirror(eDimensionNames axis) override
    {
        const IEntity* assembly = this->getParent();
        if (assembly && assembly->getType() == eAssemblyItem)
            ContainerTransforms::reflectIn(*this, assembly->getDimensions(), axis);
        ContainerTransforms::mirrorBoards(boards(), axis);
        ContainerTransforms::mirrorItems<CHardware>(hardwareItems(), axis);
    }

    // Turns the contents about the height axis inside the item; the assembly moves the item.
    void Rotate(eRotationAngles rotation)
    {
        if (!ContainerTransforms::isTurn(rotation))
            return;
        ContainerTransforms::exchangeWidthAndDepth(*this, rotation);
        const geometry::Vec3& d = this->getDimensions();
        ContainerTransforms::turnBoards(boards(), rotation, d.y, d.z);
        ContainerTransforms::turnItems<CHardware>(hardwareItems(), rotation, d.y, d.z);
    }

    // Boards and hardware items only; anything else is refused (and destroyed).
    int insertObject(IEntity* child, int id) override
    {
        if (auto* board = dynamic_cast<CBoard*>(child))
            return insertBoard(board, id);
        if (auto* hardware = dynamic_cast<CHardware*>(child))
            return insertHardware(hardware, id);
        std::unique_ptr<IEntity> refused(child);
        return -1;
    }

    void deleteObject(ItemIdentifier identifier) override
    {
        const int id = childId(identifier);
        if (id < 0)
            return;
        if (identifier.type == TTraits::hardwareType)
            hardwareItems().deleteElem(id);
        else if (identifier.type == TTraits::boardType)
            boards().deleteElem(id);
    }

    void removeObjectFromDeleted(ItemIdentifier identifier) override
    {
        const int id = childId(identifier);
        if (id < 0)
            return;
        if (identifier.type == TTraits::hardwareType)
            hardwareItems().discardPendingDeletion(id);
        else if (identifier.type == TTraits::boardType)
            boards().discardPendingDeletion(id);
    }

    void setCurrentObject(ItemIdentifier identifier)
    {
        const int id = childId(identifier);
        if (id < 0)
            return;
        if (identifier.type == TTraits::boardType)
            boards().setCurrentId(id);
        else if (identifier.type == TTraits::hardwareType)
            hardwareItems().setCurrentId(id);
    }

    // The render object's state; without one nothing changes and the queries answer false.
    void setHidden(bool hidden) { ItemRenderSide::setHidden(*this, hidden); }
    bool isHidden() const { return ItemRenderSide::isHidden(*this); }
    void setShowOrigin(bool show) { ItemRenderSide::setOriginVisible(*this, show); }
    bool isOriginShown() const { return ItemRenderSide::isOriginVisible(*this); }

    void getParentAbsoluteCoords(double& height, double& width, double& depth) const
    {
        const geometry::Vec3 sum = ContainerChildren::parentAbsoluteCoords(*this);
        height = sum.x;
        width = sum.y;
        depth = sum.z;
    }

    bool containSlanted() const
    {
        for (const auto& entry : boards().liveElements()) {
            if (static_cast<const CBoard*>(entry.second.get())->isSlanted())
                return true;
        }
        return ContainerChildren::anyContainsSlanted<CHardware>(hardwareItems());
    }

protected:
    const std::string& notes() const { return m_notes; }
    void setNotes(const std::string& notes) { m_notes = notes; }

private:
    friend struct ContainerCopy;

    // The child's model id is the third id (assembly, item, child); -1 when there is none.
    static int childId(const ItemIdentifier& identifier)
    {
        return identifier.ids.size() > 2 ? identifier.ids[2] : -1;
    }

    void cloneChildrenFrom(const CFrontContainer& source, bool keepIds)
    {
        boards().cloneCollection(source.boards(), keepIds);
        hardwareItems().cloneCollection(source.hardwareItems(), keepIds);
        this->dimensionDrawings().cloneCollection(source.dimensionDrawings(), keepIds);
        const SetParentDelegate parent{this};
        boards().forEach(parent, false);
        hardwareItems().forEach(parent, false);
        this->dimensionDrawings().forEach(parent, false);
    }

    int m_assemblyId = 0;
    std::string m_notes;
    bool m_dimensionsChanged = false;
};
