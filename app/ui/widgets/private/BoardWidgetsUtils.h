#pragma once

#include <map>
#include <vector>

class QAbstractButton;
class QButtonGroup;

namespace BoardWidgets::Private
{
// Gives each group's buttons the ids 0, 1, 2, ... in vector order.
void initButtonGroups(const std::map<QButtonGroup*, std::vector<QAbstractButton*>>& groups);
}
