#pragma once

#include "CDatabase.h"
#include "DalContext.h"
#include "Persistence/DatabaseModelStore.h"

#include <QString>
#include <QTemporaryDir>
#include <QVariant>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace persistence_test {

// The prepared database of the current schema, as the build lays it out beside the tests.
QString preparedDatabasePath();

// A real database file made from the prepared schema, with the process-wide context and the
// model root's store on it.
class DatabaseTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // A value read on a connection of its own, so it shows what the file really holds.
    QVariant stored(const QString& sql) const;
    int count(const QString& table) const;
    bool execute(const QString& sql) const;
    // Every row of the project tables, each value to full precision, in key order.
    std::string storedRows() const;

    QTemporaryDir m_dir;
    QString m_path;
    std::unique_ptr<CDatabase> m_database;
    std::unique_ptr<DalContext> m_context;
    std::unique_ptr<DatabaseModelStore> m_store;
};

} // namespace persistence_test
