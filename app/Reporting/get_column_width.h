#pragma once

#include <QString>

namespace reporting {

// Default width of a report column by its display name.
int get_column_width(const QString& name);

} // namespace reporting
