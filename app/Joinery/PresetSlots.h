#pragma once

#include <QString>
#include <QStringList>

// The entries of the preset dialogs' combo boxes: the family's stored names in name order,
// then free slots up to ten.
namespace PresetSlots {

constexpr int kSlotCount = 10;

QString freeSlotText();
bool isFreeSlot(const QString& entry);
QStringList slotList(bool joinery);

} // namespace PresetSlots
