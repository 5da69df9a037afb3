#pragma once

#include "Model/IMaterial.h"
#include "Repositories/MaterialRow.h"

namespace persistence {

dal::MaterialRow toRow(const IMaterial& material);
void applyRow(const dal::MaterialRow& row, IMaterial& material);

} // namespace persistence
