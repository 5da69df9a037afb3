#pragma once

#include "Model/CHole.h"

// Counts the round holes among the visited entities; set count to 0 before the walk.
struct CountRoundedHolesDelegate
{
    int count = 0;

    bool operator()(IEntity& entity)
    {
        const auto* hole = dynamic_cast<const CHole*>(&entity);
        if (hole && hole->getHoleRounded())
            ++count;
        return true;
    }
};
