#include "ui/widgets/private/BoardWidgetsUtils.h"

#include <QButtonGroup>

namespace BoardWidgets::Private
{
void initButtonGroups(const std::map<QButtonGroup*, std::vector<QAbstractButton*>>& groups)
{
    for (const auto& [group, buttons] : groups)
        for (int id = 0; id < int(buttons.size()); ++id)
            group->setId(buttons[id], id);
}
}
