/*
 * Lets callers work on a plain IEntity without knowing which abilities it has. Nearly every
 * function asks by dynamic_cast for the one interface it needs and forwards the call. An entity
 * that lacks the interface is no error: the call does nothing or gives a neutral answer such as
 * false, null, 0 or -1.
 */
#include "Model/EntityGraphOperations.h"

#include "Model/IDuplicateChildNameCheck.h"
#include "Model/IEntityCloner.h"
#include "Model/IEntityContainerEditor.h"
#include "Model/IEntityIdentity.h"
#include "Model/IEntityTraversal.h"
#include "Model/IEntityUniqueNamePolicy.h"
#include "Model/IMirrorableEntity.h"
#include "Model/IRotatableEntity.h"

#include <memory>

namespace EntityGraphOperations {

// False means either that the entity has no identity interface, in which case the identifier is
// left untouched, or that getIdentifier itself refused.
bool buildIdentifier(const IEntity& entity, ItemIdentifier& identifier)
{
    const auto* identity = dynamic_cast<const IEntityIdentity*>(&entity);
    return identity && identity->getIdentifier(&identifier);
}

// False does not prove that the names are distinct: an entity that cannot check them gives the
// same answer.
bool hasDuplicateChildNames(IEntity& entity, bool flag)
{
    auto* check = dynamic_cast<IDuplicateChildNameCheck*>(&entity);
    return check && check->haveDublicatingChildrenNames(flag);
}

// The helper is handed to the entity's own traversal as the visitor; an entity without one is
// skipped, and the caller is not told.
void prepareForTransfer(IEntity& entity, ProjectTransferHelper& helper, bool flag)
{
    if (auto* traversal = dynamic_cast<IEntityTraversal*>(&entity))
        traversal->traverse(&helper, flag);
}

void generateUniqueName(IEntity& entity, int number)
{
    if (auto* policy = dynamic_cast<IEntityUniqueNamePolicy*>(&entity))
        policy->generateUniqueName(number);
}

// Gives null for an entity that cannot be cloned, so check the result before use.
IEntity* clone(const IEntity& entity, bool deep, bool keepIds)
{
    const auto* cloner = dynamic_cast<const IEntityCloner*>(&entity);
    return cloner ? cloner->cloneEntity(deep, keepIds) : nullptr;
}

void mirror(IEntity& entity, eDimensionNames axis)
{
    if (auto* mirrorable = dynamic_cast<IMirrorableEntity*>(&entity))
        mirrorable->Mirror(axis);
}

// The 0 for an entity that cannot turn lets the coordinate conversion treat every ancestor alike,
// as one that adds no rotation. The Y and Z getters follow the same rule.
double rotationAngleX(const IEntity& entity)
{
    const auto* rotatable = dynamic_cast<const IRotatableEntity*>(&entity);
    return rotatable ? rotatable->getRotAngleX() : 0.0;
}

double rotationAngleY(const IEntity& entity)
{
    const auto* rotatable = dynamic_cast<const IRotatableEntity*>(&entity);
    return rotatable ? rotatable->getRotAngleY() : 0.0;
}

double rotationAngleZ(const IEntity& entity)
{
    const auto* rotatable = dynamic_cast<const IRotatableEntity*>(&entity);
    return rotatable ? rotatable->getRotAngleZ() : 0.0;
}

// The angle is dropped silently when the entity cannot turn, and reading it back then gives 0. The
// same holds for the Y and Z setters.
void setRotationAngleX(IEntity& entity, double angle)
{
    if (auto* rotatable = dynamic_cast<IRotatableEntity*>(&entity))
        rotatable->setRotAngleX(angle);
}

void setRotationAngleY(IEntity& entity, double angle)
{
    if (auto* rotatable = dynamic_cast<IRotatableEntity*>(&entity))
        rotatable->setRotAngleY(angle);
}

void setRotationAngleZ(IEntity& entity, double angle)
{
    if (auto* rotatable = dynamic_cast<IRotatableEntity*>(&entity))
        rotatable->setRotAngleZ(angle);
}

// Takes over the child in every case. After -1 the child has been destroyed, so the caller must
// not use or delete its pointer.
int insert(IEntity& container, IEntity* child, int id)
{
    if (auto* editor = dynamic_cast<IEntityContainerEditor*>(&container))
        return editor->insertObject(child, id);
    // Callers hand the child over whatever the answer; a container editor destroys a
    // refused one, so do the same here rather than leave the caller guessing.
    std::unique_ptr<IEntity> refused(child);
    return -1;
}

// Does nothing, and reports nothing, when the entity is not a container editor.
void remove(IEntity& container, ItemIdentifier identifier)
{
    if (auto* editor = dynamic_cast<IEntityContainerEditor*>(&container))
        editor->deleteObject(identifier);
}

// Addresses a child that was already deleted from the container, where remove addresses one that
// is still in it.
void removeFromDeleted(IEntity& container, ItemIdentifier identifier)
{
    if (auto* editor = dynamic_cast<IEntityContainerEditor*>(&container))
        editor->removeObjectFromDeleted(identifier);
}

// Needs no cast, since forEachChild belongs to IEntity itself; its result is not passed on, so a
// caller that must know whether the visitor stopped early has to record that in the visitor.
void visitChildren(IEntity& entity, const EntityVisitor& visitor)
{
    entity.forEachChild(visitor);
}

} // namespace EntityGraphOperations
