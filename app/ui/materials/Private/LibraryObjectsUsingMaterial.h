#pragma once

#include <QStringList>

// The names of the library objects with a board of the material, sorted; a material they use
// must stay, as one a saved project uses does.
QStringList libraryObjectsUsingMaterial(int materialId);
