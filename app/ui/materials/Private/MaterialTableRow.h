#pragma once

#include <QString>

class IMaterial;
class QTableWidget;

// The first four cells of a material row of the older material tables: name, picture, type and
// opacity, each carrying the material id in the user role; the row is 80 pixels high.
namespace MaterialTableRow {

// The name, or without one the texture path up to its first ".".
QString shownName(const IMaterial& material);
// The type's name for 0 to 3, otherwise the fallback.
QString typeName(int type, const QString& fallback);
void append(QTableWidget* table, const IMaterial& material, const QString& unknownType);

} // namespace MaterialTableRow
