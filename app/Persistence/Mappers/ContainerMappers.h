#pragma once

#include "Model/IAssembly.h"
#include "Model/IDoor.h"
#include "Model/IDrawer.h"
#include "Model/IHardware.h"
#include "Repositories/AssemblyRow.h"
#include "Repositories/DoorRow.h"
#include "Repositories/DrawerRow.h"
#include "Repositories/HardwareRow.h"

namespace persistence {

dal::AssemblyRow toRow(const IAssembly& assembly);
void applyRow(const dal::AssemblyRow& row, IAssembly& assembly);
dal::DoorRow toRow(const IDoor& door);
void applyRow(const dal::DoorRow& row, IDoor& door);
dal::DrawerRow toRow(const IDrawer& drawer);
void applyRow(const dal::DrawerRow& row, IDrawer& drawer);
dal::HardwareRow toRow(const IHardware& hardware);
void applyRow(const dal::HardwareRow& row, IHardware& hardware);

} // namespace persistence
