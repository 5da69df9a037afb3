#pragma once

// Readable failure messages for identifiers.

#include "Model/ItemIdentifier.h"

#include <QString>

#include <ostream>

inline void PrintTo(const ItemIdentifier& identifier, std::ostream* out)
{
    *out << QString(identifier).toStdString() << " (item count " << identifier.itemCount << ")";
}
