#pragma once

#include "Reporting/parsed_filter.h"

#include <QHash>
#include <QString>

namespace reporting {

// Parses a report filter over the vocabulary (display name to SQL expression). Empty or
// blank text is no filter.
parsed_filter parse_filter(const QString& text, const QHash<QString, QString>& vocabulary);

} // namespace reporting
