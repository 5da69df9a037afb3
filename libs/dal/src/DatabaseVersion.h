#pragma once

#include <QtGlobal>

// A schema version: 0 not supported, 1 the older schema generation, 5000 and up schema numbers.
using DatabaseVersion = qint32;

constexpr DatabaseVersion CURRENT_DB_VERSION = 5008;
