#pragma once

#include <QByteArray>

namespace cabinetwizard_test {

// A small cabinet model: "width" in the group Cabinet, "doorWidth" shared by Cabinet and
// Doors, "finish" a selection in All. The result holds a side board and a door with one
// 596 wide panel at "panelLeft" from the door's left, so a door narrower than that, or a panel
// moved right, leaves the panel outside the door.
QByteArray cabinetTemplate();
QByteArray cabinetTransform();

} // namespace cabinetwizard_test
