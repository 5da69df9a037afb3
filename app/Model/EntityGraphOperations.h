#pragma once

#include "Model/IEntity.h"
#include "Model/ItemIdentifier.h"
#include "Model/eDimensionNames.h"

class ProjectTransferHelper;

// Optional behaviour of any entity, looked up at run time. An entity without the capability
// gets the neutral result (false, null, 0.0, -1 or nothing), never an error.
namespace EntityGraphOperations {

bool buildIdentifier(const IEntity& entity, ItemIdentifier& identifier);
bool hasDuplicateChildNames(IEntity& entity, bool flag);
void prepareForTransfer(IEntity& entity, ProjectTransferHelper& helper, bool flag);
void generateUniqueName(IEntity& entity, int number);
// The caller owns the copy; null when the entity cannot be cloned.
IEntity* clone(const IEntity& entity, bool deep, bool keepIds);
void mirror(IEntity& entity, eDimensionNames axis);
double rotationAngleX(const IEntity& entity);
double rotationAngleY(const IEntity& entity);
double rotationAngleZ(const IEntity& entity);
void setRotationAngleX(IEntity& entity, double angle);
void setRotationAngleY(IEntity& entity, double angle);
void setRotationAngleZ(IEntity& entity, double angle);
// Takes ownership of the child in every case: a child that is refused, or offered to an
// entity that holds no children, is destroyed. Returns its model id or -1.
int insert(IEntity& container, IEntity* child, int id);
void remove(IEntity& container, ItemIdentifier identifier);
void removeFromDeleted(IEntity& container, ItemIdentifier identifier);
void visitChildren(IEntity& entity, const EntityVisitor& visitor);

} // namespace EntityGraphOperations
