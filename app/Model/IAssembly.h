/*
 * Adds an assembly's project id, notes and explode flag to the entity, cloning and placement
 * interfaces it combines; the accessors are pure virtual and store nothing here.
 */
#pragma once

#include "Model/CEntity.h"
#include "Model/IClonable.h"
#include "Model/IPlacedEntity.h"

#include <string>

// A box-shaped container of parts placed in a project.
class IAssembly : public CEntity, public IClonable<IAssembly>, public IPlacedEntity
{
public:
    virtual int getProjectId() const = 0;
    virtual void setProjectId(int id) = 0;
    virtual std::string getAssemblyNotes() const = 0;
    virtual void setAssemblyNotes(const std::string& notes) = 0;
    virtual bool getExplodeMode() const = 0;
    virtual void setExplodeMode(bool exploded) = 0;
};
