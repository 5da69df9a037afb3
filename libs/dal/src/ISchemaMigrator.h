/*
 * Upgrades a schema between two versions and reports success or failure.
 */
#pragma once

#include "DatabaseVersion.h"

class ISchemaMigrator
{
public:
    virtual ~ISchemaMigrator() = default;
    virtual bool upgradeSchema(DatabaseVersion from, DatabaseVersion to) = 0;
};
