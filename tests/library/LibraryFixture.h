/*
 * Builds the program's database side anew for each test and takes it down again afterwards.
 * SetUp() goes from the file to the connection, then the context and the store over it, and last
 * the controller with an empty model; TearDown() starts from the controller and works back to the
 * file. The services are process-wide and get plain pointers to objects the fixture owns, so each
 * is detached before its object is freed. Tests fill the library with storeAssembly() and
 * storeItem() and check it with names(), count() and stored().
 */
#pragma once

// The application database (CDatabase::local()) as a fresh file of the prepared schema for each
// test, holding library objects made the program's way (persistence::makeStandard); the
// controller with a scripted prompt that also picks from lists.

#include "OwnConnection.h"
#include "ScriptedPrompt.h"

#include "CDatabase.h"
#include "CDatabaseServiceManager.h"
#include "DalContext.h"
#include "IDatabaseLocations.h"
#include "Model/ModelStore.h"
#include "Persistence/DatabaseModelStore.h"
#include "PreparedDatabase.h"
#include "SchemaCheck.h"

#include "Model/CAssembly.h"
#include "Model/CBoard.h"
#include "Model/CDoor.h"
#include "Model/CDrawer.h"
#include "Model/CHardware.h"
#include "Model/CModel.h"
#include "Persistence/StandardLibrary.h"
#include "Shell/Config.h"
#include "commands/CController.h"

#include <QColor>
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QPixmap>
#include <QSqlQuery>
#include <QStringList>

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

// The command tests' script, with list choices: the next scripted index, or -1 (Cancel).
class LibraryPrompt : public ScriptedPrompt
{
public:
    // Records the question before answering, so a test can check the title and entries even when
    // the reply is Cancel. The entries are kept in the question's buttons field.
    int choose(const QString& title, const QString& text, const QStringList& entries, bool) override
    {
        choices.push_back({title, text, entries, -1, -1});
        return takeFront(picks, -1);
    }

    std::deque<int> picks;
    std::vector<Question> choices;
};

// The fixture is itself the source of the database paths: SetUp() registers it and TearDown() must
// take it back, as the object is gone before the next test starts.
class LibraryTest : public ::testing::Test, private IDatabaseLocations
{
protected:
    static QString preparedDatabase()
    {
        return PreparedDatabase::pathIn(QCoreApplication::applicationDirPath() + "/../share/plankvane");
    }

    static QTemporaryDir& folder()
    {
        // One folder for the whole run, made on first use and removed at exit; the tests take
        // turns with the same file name in it.
        static QTemporaryDir made;
        return made;
    }

    QString databasePath() const override { return m_path; }
    QString dataDirectory() const override { return folder().path(); }
    QString backupDirectory() const override { return folder().filePath("DBBackups"); }

    void SetUp() override
    {
        m_path = folder().filePath("application.db3");
        // A connection left open would still hold the file that is about to be removed.
        if (CDatabase* previous = CDatabase::local())
            previous->disconnect();
        // The install is for a missing file, so the last test's rows, and its refuse() triggers,
        // would otherwise carry over.
        QFile::remove(m_path);
        ASSERT_TRUE(PreparedDatabase::installIfMissing(preparedDatabase(), m_path));
        // Must precede local(), which finds its file through these locations; the check below
        // confirms it opened this one.
        CDatabase::setLocations(this);
        m_database = CDatabase::local();
        ASSERT_TRUE(m_database && m_database->path() == m_path);
        m_context = std::make_unique<DalContext>(*m_database);
        CDatabaseServiceManager::init(m_context.get());
        m_store = std::make_unique<DatabaseModelStore>(SchemaCheck::ofPreparedDatabase(preparedDatabase()));
        ModelStore::install(m_store.get());
        if (!Config::m_Instance)
            Config::m_Instance = new Config;
        // The configuration outlives the test, so the setting is made every time and not just when
        // the object is created.
        Config::m_Instance->m_containerAutoResize = false;
        controller = CController::getController();
        // The controller owns the prompt; this plain pointer serves the tests' scripts and is good
        // until TearDown() sets another prompt.
        prompt = new LibraryPrompt;
        controller->setPrompt(std::unique_ptr<IUserPrompt>(prompt));
        controller->newModel();
    }

    void TearDown() override
    {
        // The model is emptied while the store and the database are still in place.
        controller->newModel();
        controller->setPrompt(std::make_unique<LibraryPrompt>());
        ModelStore::install(nullptr);
        m_store.reset();
        CDatabaseServiceManager::init(nullptr);
        m_context.reset();
        m_database->disconnect();
        CDatabase::setLocations(nullptr);
    }

    // Read and written on a connection of their own, so they show what the file holds.
    QVariant stored(const QString& sql) const
    {
        return onOwnConnection(m_path, [&](QSqlDatabase& db) {
            QSqlQuery query(db);
            // An invalid value stands for both a failed statement and an empty result, so count()
            // gives 0 for a table that does not exist.
            return query.exec(sql) && query.next() ? query.value(0) : QVariant();
        });
    }
    int count(const QString& table) const { return stored(QString("SELECT COUNT(*) FROM \"%1\"").arg(table)).toInt(); }
    bool execute(const QString& sql) const
    {
        return onOwnConnection(m_path, [&](QSqlDatabase& db) { return QSqlQuery(db).exec(sql); });
    }

    static QPixmap picture(const QColor& colour, int width = 40, int height = 20)
    {
        QPixmap made(width, height);
        made.fill(colour);
        return made;
    }

    // A library assembly (an appliance when marked) with boards named after it; its database id.
    int storeAssembly(const std::string& name, geometry::Vec3 size = {700, 600, 500}, int boards = 1,
                      bool appliance = false, const QPixmap& preview = QPixmap())
    {
        CAssembly assembly;
        assembly.setName(name);
        assembly.setDimensions(size);
        assembly.setAssemblyNotes(name + " notes");
        assembly.setPreviewImage(preview);
        for (int n = 0; n < boards; ++n) {
            auto* board = new CBoard;
            // For "Tall" with two boards: "Tall board 0" and "Tall board 1", each as wide and deep
            // as the assembly and 18 thick.
            board->setName(name + " board " + std::to_string(n));
            board->setDimensions({size.x, 18, size.z});
            assembly.insertBoard(board, -1);
        }
        EXPECT_TRUE(persistence::makeStandard(assembly, appliance));
        // The id is read after makeStandard(), which stores the object; the local assembly itself
        // ends here.
        return assembly.getId();
    }

    template <class Item>
    int storeItem(const std::string& name, geometry::Vec3 size = {400, 300, 20})
    {
        Item item;
        item.setName(name);
        item.setDimensions(size);
        EXPECT_TRUE(persistence::makeStandard(item, false));
        return item.getId();
    }

    // A trigger that makes every statement of that kind on the table fail.
    void refuse(const char* operation, const char* table)
    {
        // ABORT undoes the statement and reports an error to the caller. The trigger fires for
        // each row about to change, so a statement that matches no row still succeeds.
        ASSERT_TRUE(execute(QString("CREATE TRIGGER refuse_%1_%2 BEFORE %1 ON %2 BEGIN SELECT RAISE(ABORT, 'refused'); END")
                                .arg(operation, table)));
    }

    QStringList names(const char* table, const char* column) const
    {
        return onOwnConnection(m_path, [&](QSqlDatabase& db) {
            QStringList found;
            QSqlQuery query(db);
            // Row order is the order of storing as long as rows are just added, which lets the
            // tests compare whole lists. A failed query gives an empty list.
            query.exec(QString("SELECT %1 FROM %2 ORDER BY rowid").arg(column, table));
            while (query.next())
                found << query.value(0).toString();
            return found;
        });
    }

    CModel* model() const { return static_cast<CModel*>(controller->accessModel()); }

    QString m_path;
    CDatabase* m_database = nullptr;
    std::unique_ptr<DalContext> m_context;
    std::unique_ptr<DatabaseModelStore> m_store;
    CController* controller = nullptr;
    LibraryPrompt* prompt = nullptr;
};
