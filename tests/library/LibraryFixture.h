#pragma once

// A real database file of the prepared schema holding library objects made the program's way
// (persistence::makeStandard), the controller with a scripted prompt that also picks from lists.

#include "OwnConnection.h"
#include "PersistenceTestSupport.h"
#include "ScriptedPrompt.h"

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
#include <QPixmap>
#include <QSqlQuery>
#include <QStringList>

#include <deque>
#include <string>
#include <vector>

// The command tests' script, with list choices: the next scripted index, or -1 (Cancel).
class LibraryPrompt : public ScriptedPrompt
{
public:
    int choose(const QString& title, const QString& text, const QStringList& entries, bool) override
    {
        choices.push_back({title, text, entries, -1, -1});
        return takeFront(picks, -1);
    }

    std::deque<int> picks;
    std::vector<Question> choices;
};

class LibraryTest : public persistence_test::DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        if (!Config::m_Instance)
            Config::m_Instance = new Config;
        Config::m_Instance->m_containerAutoResize = false;
        controller = CController::getController();
        prompt = new LibraryPrompt;
        controller->setPrompt(std::unique_ptr<IUserPrompt>(prompt));
        controller->newModel();
    }

    void TearDown() override
    {
        controller->newModel();
        controller->setPrompt(std::make_unique<LibraryPrompt>());
        DatabaseTest::TearDown();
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
            board->setName(name + " board " + std::to_string(n));
            board->setDimensions({size.x, 18, size.z});
            assembly.insertBoard(board, -1);
        }
        EXPECT_TRUE(persistence::makeStandard(assembly, appliance));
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
        ASSERT_TRUE(execute(QString("CREATE TRIGGER refuse_%1_%2 BEFORE %1 ON %2 BEGIN SELECT RAISE(ABORT, 'refused'); END")
                                .arg(operation, table)));
    }

    QStringList names(const char* table, const char* column) const
    {
        return onOwnConnection(m_path, [&](QSqlDatabase& db) {
            QStringList found;
            QSqlQuery query(db);
            query.exec(QString("SELECT %1 FROM %2 ORDER BY rowid").arg(column, table));
            while (query.next())
                found << query.value(0).toString();
            return found;
        });
    }

    CModel* model() const { return static_cast<CModel*>(controller->accessModel()); }

    CController* controller = nullptr;
    LibraryPrompt* prompt = nullptr;
};
