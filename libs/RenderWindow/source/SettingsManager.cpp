#include "SettingsManager.h"

namespace render {

SettingsManager& SettingsManager::instance()
{
    static SettingsManager settings;
    return settings;
}

} // namespace render
