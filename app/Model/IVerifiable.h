#pragma once

#include "Model/eElementChangeSource.h"

#include "Vec3.h"

#include <list>
#include <string>

class IEntity;
class ICommand;

// Checks an entity against the container it must fit in. An invalid entity appends user
// messages (never removes any) and answers false. When requiredSize is given and the entity
// sticks out, it receives per axis the container size that would hold it.
class IVerifiable
{
public:
    virtual bool Verify(IEntity* parent, ICommand* command, eElementChangeSource source,
                        std::list<std::string>& messages, geometry::Vec3* requiredSize) = 0;

protected:
    ~IVerifiable() = default;
};
