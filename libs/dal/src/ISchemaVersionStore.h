/*
 * Reads and records the schema version that a database carries.
 */
#pragma once

#include "DatabaseVersion.h"

class ISchemaVersionStore
{
public:
    virtual ~ISchemaVersionStore() = default;
    virtual DatabaseVersion version() = 0;
    virtual bool updateDatabaseVersion(DatabaseVersion version) = 0;
};
