#include "commands/ProjectEditModes.h"

#include <map>

namespace {

std::map<const CProject*, ProjectEditModes::Flags>& flagsByProject()
{
    static std::map<const CProject*, ProjectEditModes::Flags> flags;
    return flags;
}

} // namespace

ProjectEditModes::Flags& ProjectEditModes::of(const CProject& project)
{
    return flagsByProject()[&project];
}

void ProjectEditModes::forgetAll()
{
    flagsByProject().clear();
}
