/*
 * Supplies the door's fixed texts, sizes and update sources to the shared panel base, then loads
 * the panel once the base has been built.
 */
#include "Forms/DoorForm.h"

namespace {
const ContainerItemForm::Kind kDoor{
    "DoorForm",
    QT_TRANSLATE_NOOP("DoorForm", "Door"),
    QT_TRANSLATE_NOOP("DoorForm", "Door Name"),
    "formNameLabel",
    QT_TRANSLATE_NOOP("DoorForm", "Door"),
    {300, 404},
    {0, 0, 0, 0},
    {0, 0, 0, 9},
    {0, 0},
    {eProjectItem, eDoorInAssembly, eBoardInDoor, eHardwareInDoor, eDimensionMode},
    false,
    false,
    false,
};
} // namespace

DoorForm::DoorForm(QWidget* parent) : DoorFormBase(kDoor, parent)
{
    loadFirstTime();
}
