#pragma once

#include "Model/CWall.h"
#include "Model/SelectableEntityCollection.h"

// The walls of a project. It has no owner: the project sets the walls' parents itself.
class CWallMixinCollection
{
public:
    SelectableEntityCollection<IWall>& walls() { return m_walls; }
    const SelectableEntityCollection<IWall>& walls() const { return m_walls; }

protected:
    SelectableEntityCollection<IWall> m_walls;
};
