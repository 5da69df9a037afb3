#pragma once

#include "CDatabase.h"
#include "DalContext.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace cabinetwizard_test {

// A real database without materials, the process-wide context on it, and the wizard's
// profiles in a private folder.
class WizardFixture : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // The id of a new material (type 0 solid lumber, 1 sheet goods).
    int addMaterial(const std::string& name, int type);
    // From here on the database is the one a first start makes: the prepared file with the
    // stock materials the program ships.
    void useFirstStartDatabase();
    // The id of the stored material of that name; -1 when there is none.
    int materialId(const std::string& name) const;
    // A model archive in the temporary folder; the two entries are left out when null.
    QString writeModel(const QString& fileName, const QByteArray& templateXml, const QByteArray& transformXsl);
    QString path(const QString& name) const { return m_dir.filePath(name); }

    QTemporaryDir m_dir;
    std::unique_ptr<CDatabase> m_database;
    std::unique_ptr<DalContext> m_context;

private:
    void openDatabase(const QString& file);
};

// Lets the queued deliveries of the transformation arrive.
void settle();

// A stylesheet that copies the named parameters into the result, one element each.
QByteArray echoStylesheet(const QStringList& parameters);

} // namespace cabinetwizard_test
