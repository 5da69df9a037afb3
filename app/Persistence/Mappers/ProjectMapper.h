#pragma once

#include "Model/IProject.h"
#include "Model/IWall.h"
#include "Repositories/ProjectRow.h"
#include "Repositories/WallRow.h"

namespace persistence {

dal::ProjectRow toRow(const IProject& project);
void applyRow(const dal::ProjectRow& row, IProject& project);
dal::WallRow toRow(const IWall& wall);
void applyRow(const dal::WallRow& row, IWall& wall);

} // namespace persistence
