/*
 * Supplies the drawer's fixed texts, sizes and update sources to the shared panel base, then
 * starts the first load after the base has been built.
 */
#include "Forms/DrawerForm.h"

namespace {
const ContainerItemForm::Kind kDrawer{
    "DrawerForm",
    QT_TRANSLATE_NOOP("DrawerForm", "Drawer"),
    QT_TRANSLATE_NOOP("DrawerForm", "Drawer Name"),
    "formNameLabel",
    QT_TRANSLATE_NOOP("DrawerForm", "Drawer"),
    {294, 404},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {20, 2},
    {eProjectItem, eDrawerInAssembly, eBoardInDrawer, eHardwareInDrawer, eDimensionMode},
    false,
    false,
    false,
};
} // namespace

DrawerForm::DrawerForm(QWidget* parent) : DrawerFormBase(kDrawer, parent)
{
    loadFirstTime();
}
