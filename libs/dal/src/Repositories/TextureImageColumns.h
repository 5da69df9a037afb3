#pragma once

#include "Repositories/TextureImageRow.h"

#include <QSqlQuery>

namespace dal
{
// Reads a picture row's columns by name, from "images" alone or joined onto "material"; the
// id is left to the caller, since a join without a picture has no "id" of its own.
void readTextureImageColumns(const QSqlQuery& query, TextureImageRow& row);
} // namespace dal
