#pragma once

#include "Model/EntityVisitor.h"
#include "Model/eElementChangeSource.h"
#include "Model/eTable.h"

#include "Vec3.h"

#include <string>

// The root of every model object. Entities form an owning tree: a container owns its
// children through its collections; a child's parent pointer does not own.
class IEntity
{
public:
    virtual void setId(int id) = 0;
    virtual int getId() const = 0;
    virtual int getParentId() const = 0;
    virtual void setParentId(int parentId) = 0;
    virtual std::string getName() const = 0;
    virtual void setName(const std::string& name) = 0;
    virtual const geometry::Vec3& getCoordinates() const = 0;
    virtual void setCoordinates(const geometry::Vec3& coordinates) = 0;
    virtual const geometry::Vec3& getDimensions() const = 0;
    virtual void setDimensions(const geometry::Vec3& dimensions) = 0;
    virtual eTable getTable() const = 0;
    // Every live descendant, depth first, pre-order; the visitor's result never stops it.
    virtual void forEachChild(const EntityVisitor& visitor) = 0;
    virtual ~IEntity() = default;
    virtual eElementChangeSource getType() const = 0;
    virtual IEntity* getParent() const = 0;
    virtual int modelId() const = 0;
    virtual void setParent(IEntity* parent) = 0;
    virtual void setModelId(int modelId) = 0;
    virtual void setIsUnchangedClone(bool unchangedClone) = 0;
    virtual bool isUnchangedClone() const = 0;
    virtual int getStandard() const = 0;
    virtual void setStandard(int standard) = 0;
};
