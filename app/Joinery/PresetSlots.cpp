#include "Joinery/PresetSlots.h"

#include "Shell/Config.h"

#include <QCoreApplication>

namespace PresetSlots {

QString freeSlotText()
{
    return QCoreApplication::translate("PresetSlots", "Empty Preset");
}

bool isFreeSlot(const QString& entry)
{
    return entry == freeSlotText();
}

QStringList slotList(bool joinery)
{
    const Config& config = *Config::instance();
    QStringList entries = joinery ? config.getJoineryPresetsNames() : config.getContourEdgingPresetsNames();
    while (entries.size() < kSlotCount)
        entries << freeSlotText();
    return entries;
}

} // namespace PresetSlots
