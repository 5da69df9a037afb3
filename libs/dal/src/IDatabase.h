/*
 * Joins connection, transactions, schema version and schema migration into one interface.
 */
#pragma once

#include "ISchemaMigrator.h"
#include "ISchemaVersionStore.h"
#include "ISqlConnection.h"
#include "ITransaction.h"

class IDatabase : public ISqlConnection, public ITransaction, public ISchemaVersionStore, public ISchemaMigrator
{
};
