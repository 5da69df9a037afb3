#pragma once

#include "Materials/MaterialBackups.h"

// The material backups' catalogue file as the application's materials exchange file; export
// failures are told through the controller's prompt.
MaterialCatalogueExchange materialCatalogueFiles();
