/*
 * Fills in the shared placed-item panel for hardware: a constant record configures the base form,
 * and a stored kind selects the window title. Item look-ups go through one checked cast of the
 * model's current item, which also refreshes that kind.
 */
#include "Forms/HardwareForm.h"

namespace {
const ContainerItemForm::Kind kHardware{
    "HardwareForm",
    QT_TRANSLATE_NOOP("HardwareForm", "Hardware"),
    QT_TRANSLATE_NOOP("HardwareForm", "Hardware Name"),
    "sectionHeaderLabel",
    QT_TRANSLATE_NOOP("HardwareForm", "Hardware"),
    {288, 416},
    {11, 11, 11, 11},
    {11, 11, 11, 11},
    {20, 0},
    {eProjectItem, eHardwareInAssembly, eHardwareInDoor, eHardwareInDrawer, eDimensionMode},
    false,
    false,
    false,
};
} // namespace

HardwareForm::HardwareForm(QWidget* parent, eElementChangeSource kind)
    : HardwareFormBase(kHardware, parent), m_kind(kind)
{
    updateTitle();
    loadFirstTime();
}

void HardwareForm::setHardwareType(eElementChangeSource kind)
{
    m_kind = kind;
    updateTitle();
}

void HardwareForm::updateTitle()
{
    // Stays the title for any kind other than door or drawer, eHardwareInAssembly included. The
    // macro only marks the text for translation and leaves the literal unchanged.
    const char* title = QT_TRANSLATE_NOOP("HardwareForm", "Hardware");
    if (m_kind == eHardwareInDoor)
        title = QT_TRANSLATE_NOOP("HardwareForm", "Door Hardware");
    else if (m_kind == eHardwareInDrawer)
        title = QT_TRANSLATE_NOOP("HardwareForm", "Drawer Hardware");
    setWindowTitle(kindText(title));
}

CHardware* HardwareForm::getHardware(IModel* model, ItemIdentifier* identifier) const
{
    auto* hardware = dynamic_cast<CHardware*>(model->getCurrentItem());
    // The cast gives null both for no current item and for an item of another type; m_kind then
    // keeps its last value.
    if (!hardware) {
        if (identifier)
            *identifier = ItemIdentifier();
        return nullptr;
    }
    if (identifier)
        hardware->getIdentifier(identifier);
    // Allowed in a const method because m_kind is mutable; the window title is set only when
    // updateTitle runs.
    m_kind = hardware->getType();
    return hardware;
}

IEntity* HardwareForm::currentItem(ItemIdentifier* identifier) const
{
    return getHardware(GET_CONTROLLER()->accessModel(), identifier);
}
