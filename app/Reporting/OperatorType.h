#pragma once

#include <QMetaType>

namespace reporting {

// The operators a filter clause is composed with.
enum class OperatorType
{
    None = 0,
    Equal = 1,
    Greater = 2,
    GreaterOrEqual = 3,
    Less = 4,
    LessOrEqual = 5,
    NotEqual = 6,
    StartsWith = 7,
    Contains = 8,
    DoesNotContain = 9
};

} // namespace reporting

Q_DECLARE_METATYPE(reporting::OperatorType)
