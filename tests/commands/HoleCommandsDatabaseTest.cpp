// Hole commands saved to a real database and read back: whatever the order of commands,
// saves, undos and redos, each hole is stored once with its one contouring row, and nothing
// is left behind.

#include "SavedProjectFixture.h"
#include "CommandFixture.h"
#include "ProjectDatabase.h"

#include "commands/CCloneHoleCommand.h"
#include "commands/CDeleteHoleCommand.h"
#include "commands/CInsertHoleCommand.h"
#include "commands/CUpdateHoleCommand.h"

#include <algorithm>
#include <functional>
#include <sstream>

namespace {

// The total is the third value in the reloaded() text, so wall(3) reads back as the 3 in "Bore 8
// 3". The caller takes over the new object.
CContouring* wall(double total)
{
    auto* contouring = new CContouring;
    contouring->setContouringType(eContouringRoundOver);
    // A radius of 3 over the hole's depth of 12.
    contouring->setDimension({6, 9, 3});
    contouring->setTotal(total);
    return contouring;
}

// Name and diameter vary while the wall total stays 3, so bore("Pin", 5) is expected back as "Pin
// 5 3".
CHole* bore(const std::string& name, double diameter)
{
    auto* hole = new CHole;
    hole->setHoleType(eRoundHole);
    hole->setDiameter(diameter);
    hole->setDepthVal(12);
    hole->setHoleName(name);
    hole->setContouring(wall(3));
    return hole;
}

// The steps are the words run() understands. The stored list does double duty in runEach(): its
// content is compared with reloaded(), and its size is the expected number of contouring rows. It
// must be in sorted order.
struct Case
{
    const char* name;
    std::string steps;
    std::vector<std::string> stored;
};

// A test supplies a function that makes its command and a table of step sequences. For each
// sequence the board is built and saved anew, run() plays the steps, and the outcome is checked
// twice: reloaded() for what a user would load, newContourings() for rows that loading would not
// reveal.
class HoleHistoryDatabase : public SavedProjectFixture
{
protected:
    using Make = std::function<ICommand*()>;

    void SetUp() override
    {
        SavedProjectFixture::SetUp();
        board = new CBoard;
        board->setName("Side");
        base->insertBoard(board, -1);
        board->getEdgeByIndex(0)->insertHole(bore("Bore", 8), -1);
        model()->setCurrentProject(saved);
        // Taken after the parent's set-up but before this project is saved, so Bore's own row
        // counts as new: right after SetUp(), newContourings() is 1.
        contouringsBefore = rowCount("contouring");
        save();
    }

    CEdge& edge() const { return *board->getEdgeByIndex(0); }

    // Dereferences the edge's first hole, so that hole must be live when this is called. The
    // command makers call it at the "do" step, when Bore is still in place.
    AttributeIdentifier boreHole() const
    {
        int id = -1;
        return holeOf(*edge().getHoleByNumber(0, id));
    }

    void save() { ASSERT_TRUE(controller->saveModel()); }

    // Runs "do save undo redo ..." in order; "do" hands the command to the controller.
    void run(const std::string& steps, const Make& make)
    {
        std::istringstream words(steps);
        for (std::string step; words >> step;) {
            SCOPED_TRACE(step);
            // The command is made only when its step is reached, so it is built from the model as
            // it stands then. Later "undo" and "redo" steps act on that same command through the
            // controller's history.
            if (step == "do")
                ASSERT_TRUE(controller->executeCommand(make(), nullptr));
            else if (step == "save")
                save();
            else if (step == "undo")
                controller->Undo(false);
            else if (step == "redo")
                controller->Redo();
        }
    }

    // "name diameter wall-total" of every hole of the stored board, sorted.
    std::vector<std::string> reloaded() const
    {
        CModel fresh;
        fresh.load(0, model()->getCurrentProject()->getId());
        std::vector<std::string> holes;
        CProject* project = fresh.getCurrentProject();
        if (!project)
            return {"no project"};
        // The walk starts at the project and reaches holes nested in a board's edges. The cast
        // picks them out from the other entities.
        project->forEachChild([&holes](IEntity& entity) {
            if (auto* hole = dynamic_cast<CHole*>(&entity)) {
                std::ostringstream text;
                // The cast to int makes a total of 3 print as "3" and not "3.000000". A hole
                // without a contouring gets "-", so a lost wall differs from a wall of 0.
                text << hole->getHoleName() << " " << hole->getDiameter() << " "
                     << (hole->contouring() ? std::to_string(static_cast<int>(hole->contouring()->getTotal())) : "-");
                holes.push_back(text.str());
            }
            return true;
        });
        // Plain character order: "Bore 8 3" comes before "Bore_Cloned 8 3" because a space sorts
        // before an underscore.
        std::sort(holes.begin(), holes.end());
        return holes;
    }

    // Rows the project's save added to the table, orphans included.
    int newContourings() const { return rowCount("contouring") - contouringsBefore; }

    static int rowCount(const QString& table)
    {
        QSqlQuery query = CDatabaseServiceManager::context()->database().createQuery();
        // A Qt query stands before its first record after exec(), so next() is needed before the
        // value can be read.
        if (!query.exec("SELECT COUNT(*) FROM \"" + table + "\"") || !query.next())
            return -1;
        return query.value(0).toInt();
    }

    // Every case starts from a newly saved board with its one hole "Bore".
    void runEach(const std::vector<Case>& cases, const Make& make)
    {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            // Sets up again although gtest has already done so once, because a case must not
            // inherit the edits, history or row baseline of the one before.
            SetUp();
            run(c.steps, make);
            EXPECT_EQ(reloaded(), c.stored);
            // One contouring row per stored hole: none left behind.
            EXPECT_EQ(newContourings(), static_cast<int>(c.stored.size()));
        }
    }

    // Belongs to the base assembly it was inserted into. Each SetUp() points it at a new board, so
    // edge() and boreHole() follow the current case.
    CBoard* board = nullptr;
    int contouringsBefore = 0;
};

} // namespace

TEST_F(HoleHistoryDatabase, UpdateUndoneKeepsTheContouringRow)
{
    struct Edit
    {
        const char* name;
        bool keepIds;
    };
    // The panel's copy may or may not carry the contouring's row id.
    for (const Edit& edit : {Edit{"copy with row ids", true}, Edit{"copy without row ids", false}}) {
        SCOPED_TRACE(edit.name);
        // Captures the edit by reference, which holds because runEach() finishes with the maker
        // inside the same loop pass.
        const Make update = [this, &edit]() -> ICommand* {
            CHole& live = *static_cast<CHole*>(model()->getEntityFromId(boreHole()));
            auto* copy = static_cast<CHole*>(live.clone(true, edit.keepIds));
            // The copy is given the live hole's parent and model id by hand, so that it stands for
            // the same hole in the same place.
            copy->setParent(live.getParent());
            copy->setModelId(live.modelId());
            copy->setDiameter(10);
            copy->contouring()->setTotal(5);
            return CUpdateHoleCommand::create(boreHole(), copy);
        };
        // Bore starts as "8 3" and the copy carries "10 5", so the text tells which state was
        // stored. Both values must change together, and the single contouring row must survive
        // each switch, with or without a row id on the copy.
        runEach({{"update, save, undo, save", "do save undo save", {"Bore 8 3"}},
                 {"update, save", "do save", {"Bore 10 5"}},
                 {"update, save, undo, save, redo, save", "do save undo save redo save", {"Bore 10 5"}},
                 {"update, undo, save", "do undo save", {"Bore 8 3"}}},
                update);
    }
}

// The new hole brings its own contouring, so a kept insert means two holes and two rows, and an
// undone one must take its row away again even after a save.
TEST_F(HoleHistoryDatabase, InsertedHoleStoredOnce)
{
    const Make insert = [this]() -> ICommand* {
        return CInsertHoleCommand::create(faceOf(edge()), bore("Pin", 5));
    };
    runEach({{"insert, save, undo, redo, save", "do save undo redo save", {"Bore 8 3", "Pin 5 3"}},
             {"insert, save, undo, save", "do save undo save", {"Bore 8 3"}},
             {"insert, undo, redo, save", "do undo redo save", {"Bore 8 3", "Pin 5 3"}}},
            insert);
}

// An empty expected list asks for no holes and also no contouring rows, so deleting the hole has
// to remove its wall's row too.
TEST_F(HoleHistoryDatabase, DeletedHoleStoredOnceOrGone)
{
    const Make remove = [this]() -> ICommand* { return CDeleteHoleCommand::create(boreHole()); };
    runEach({{"delete, undo, save", "do undo save", {"Bore 8 3"}},
             {"delete, save, undo, save", "do save undo save", {"Bore 8 3"}},
             {"delete, save, undo, redo, save", "do save undo redo save", {}},
             {"delete, undo, redo, save", "do undo redo save", {}}},
            remove);
}

// The clone takes over diameter and wall and gets "_Cloned" added to its name. It needs a
// contouring row of its own: sharing Bore's would give a count of 1 where 2 is expected.
TEST_F(HoleHistoryDatabase, ClonedHoleStoredOnce)
{
    const Make clone = [this]() -> ICommand* { return CCloneHoleCommand::create(boreHole()); };
    runEach({{"clone, save, undo, redo, save", "do save undo redo save", {"Bore 8 3", "Bore_Cloned 8 3"}},
             {"clone, save, undo, save", "do save undo save", {"Bore 8 3"}},
             {"clone, undo, redo, save", "do undo redo save", {"Bore 8 3", "Bore_Cloned 8 3"}}},
            clone);
}

TEST_F(HoleHistoryDatabase, ContouringDroppedByAnUpdateLeavesNoRow)
{
    const Make drop = [this]() -> ICommand* {
        CHole& live = *static_cast<CHole*>(model()->getEntityFromId(boreHole()));
        auto* copy = static_cast<CHole*>(live.clone(true, true));
        copy->setParent(live.getParent());
        copy->setModelId(live.modelId());
        copy->setDiameter(10);
        copy->setContouring(nullptr);
        return CUpdateHoleCommand::create(boreHole(), copy);
    };
    const std::vector<Case> cases = {{"update, save", "do save", {"Bore 10 -"}},
                                     {"update, save, undo, save", "do save undo save", {"Bore 8 3"}},
                                     {"update, save, undo, save, redo, save", "do save undo save redo save", {"Bore 10 -"}}};
    // Runs its own loop because runEach() expects one contouring row per stored hole, which does
    // not hold for a hole stored without a wall.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        run(c.steps, drop);
        EXPECT_EQ(reloaded(), c.stored);
        // "Bore 8 3" has its wall back and needs one row, while "Bore 10 -" must leave none. In
        // the last case the row goes, returns with the undo and goes again with the redo.
        EXPECT_EQ(newContourings(), c.stored.front() == "Bore 8 3" ? 1 : 0);
    }
}
