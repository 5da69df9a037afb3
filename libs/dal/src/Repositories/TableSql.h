#pragma once

namespace dal
{
// The fixed statements of one table; update is null for tables whose rows are never updated.
struct TableSql
{
    const char* table;
    const char* key;
    const char* select;
    const char* insert;
    const char* update;
};
} // namespace dal
