#pragma once

#include <QString>
#include <QVariantList>

namespace reporting {

// A filter turned into SQL: column references are SQL expressions, every value a "?" placeholder
// whose value is in values, in placeholder order. A non-empty error means no fragment.
struct parsed_filter
{
    QString fragment;
    QVariantList values;
    QString error;
};

} // namespace reporting
