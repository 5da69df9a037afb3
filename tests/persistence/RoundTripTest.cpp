/*
 * Saves a project, loads it into a new CModel and compares canonical dumps, or reads single
 * columns back with SQL. Most tests save through saveFixture(), while those on reopened projects
 * use CModel::save(). Where a dump serves as the expected value it is taken after the save, when
 * the entities already carry their database ids. The later tests look at which rows a repeated
 * save inserts or updates.
 */
#include "PersistenceTestSupport.h"
#include "ProjectFixture.h"

#include "CDatabaseServiceManager.h"
#include "Model/CDimensionDrawing.h"
#include "Model/CDimensionLine.h"
#include "Model/CHole.h"
#include "Model/CSurface.h"
#include "Model/CModel.h"
#include "Model/CSlantingData.h"
#include "Model/CNonslantedControlPoint.h"
#include "Persistence/ModelPersistence.h"

#include <gtest/gtest.h>

using namespace persistence_test;

namespace {

class RoundTripTest : public DatabaseTest
{
protected:
    // Opens the connection for this one save and closes it whether or not the save succeeded,
    // hence the result kept in a variable. A new ModelPersistence each time means a second save
    // knows only what the entities themselves carry.
    bool saveFixture(ProjectFixture& fixture)
    {
        m_database->connect();
        ModelPersistence persistence(*m_context, nullptr);
        const bool saved = persistence.saveModel(*m_database, *fixture.customer, *fixture.project);
        m_database->disconnect();
        return saved;
    }
};

TEST_F(RoundTripTest, FullProjectComesBackAsSaved)
{
    ProjectFixture fixture;
    ASSERT_TRUE(saveFixture(fixture));
    // The customer has an id only after the first save. The second save also sends the whole
    // project through the update path before it is compared.
    fixture.project->setCustomerInfoId(fixture.customer->getId());
    ASSERT_TRUE(saveFixture(fixture));
    const std::string saved = canonicalDump(*fixture.project);
    ASSERT_GT(fixture.project->getId(), 0);

    CModel model;
    model.load(0, fixture.project->getId());

    ASSERT_NE(model.getCurrentProject(), nullptr);
    EXPECT_EQ(canonicalDump(*model.getCurrentProject()), saved);
    EXPECT_EQ(model.getCurrentCustomerInfo()->getName(), fixture.customer->getName());
    EXPECT_EQ(model.getCurrentProject()->getCustomerInfoId(), fixture.customer->getId());
}

// Files written before line ends were stored by database ids hold the model ids of a fresh
// load: they load as they are.
TEST_F(RoundTripTest, LineEndsOfOlderFilesKeepTheirModelIds)
{
    ProjectFixture fixture;
    ASSERT_TRUE(saveFixture(fixture));
    const std::string saved = canonicalDump(*fixture.project);
    // Shows that the save wrote at least one start as a negative number. Without this the rewrite
    // below could change nothing and the test would still pass.
    ASSERT_LT(stored("SELECT MIN(dimension_line_startcommon_0) FROM dimension_line").toInt(), 0);
    for (IEntity* entity : fixture.project->dimensionDrawings().toStdVector()) {
        for (IDimensionLine* line : static_cast<CDimensionDrawing*>(entity)->collection().toStdVector()) {
            // Only the starts are rewritten; the ends keep the form the save gave them, so one
            // line can hold both forms.
            const std::vector<int> start = line->getStartCommon();
            // Each id has its own numbered column, so a start of three ids overwrites columns 0 to
            // 2 and leaves the others alone.
            for (std::size_t i = 0; i < start.size(); ++i)
                ASSERT_TRUE(execute(QString("UPDATE dimension_line SET dimension_line_startcommon_%1 = %2 "
                                            "WHERE dimension_line_id = %3")
                                        .arg(i)
                                        .arg(start[i])
                                        .arg(line->getId())));
        }
    }
    // A minimum of zero or more proves that no line still has a negative first id.
    ASSERT_GE(stored("SELECT MIN(dimension_line_startcommon_0) FROM dimension_line").toInt(), 0);

    CModel model;
    ASSERT_TRUE(model.load(0, fixture.project->getId()).loaded());
    EXPECT_EQ(canonicalDump(*model.getCurrentProject()), saved);
}

TEST_F(RoundTripTest, LoadedPreSlantPointsHangBelowTheirSlantingData)
{
    ProjectFixture fixture;
    ASSERT_TRUE(saveFixture(fixture));
    CModel model;
    model.load(0, fixture.project->getId());

    int points = 0;
    model.forEach([&points](IEntity& entity) {
        const auto* board = dynamic_cast<CBoard*>(&entity);
        // Null both for entities that are not boards and for boards without a slant; the walk
        // skips either and goes on.
        const CSlantingData* slanting = board ? board->getSlantingData() : nullptr;
        if (!slanting)
            return true;
        for (const auto& entry : slanting->collection().liveElements()) {
            EXPECT_EQ(entry.second->getParent(), slanting);
            ++points;
        }
        return true;
    });
    // Without a single slanted board the check above would never run and the test would pass
    // empty.
    EXPECT_GT(points, 0);
}

TEST_F(RoundTripTest, ASlantedBoardLoadsWithItsPlaceOutlineAndSlantedBox)
{
    ProjectFixture fixture;
    CBoard* shelf = addBoard(*fixture.assembly, "Shelf");
    shelf->setBoardThicknessDirection(eHeight);
    // The thickness of 18 lies along the height, so the outline below spans the other two sizes,
    // 400 by 300. The slanting data repeats the same sizes and corners as the state before the
    // slant.
    shelf->setDimensions({18.0, 400.0, 300.0});
    shelf->setCoordinates({0.0, 50.0, 10.0});
    const double corners[4][2] = {{0, 0}, {400, 0}, {400, 300}, {0, 300}};
    auto* slanting = new CSlantingData();
    slanting->setHeight(18.0);
    slanting->setWidth(400.0);
    slanting->setDepth(300.0);
    slanting->setIndexSide(1);
    // Offsets a float holds exactly: loading passes them through single precision.
    slanting->setVerticalOffset(3.25);
    // 3.25 is 13/4 and 1.75 is 7/4, both exact in binary. A value such as 1.7 would come back from
    // a float slightly changed.
    slanting->setHorizontalOffset(1.75);
    for (int i = 0; i < 4; ++i) {
        CControlPoint* point = shelf->getContourPointByIndex(i);
        point->setLocationX(corners[i][0]);
        point->setLocationY(corners[i][1]);
        slanting->insertNonslantedControlPoint(
            new CNonslantedControlPoint(i, new CControlPoint(corners[i][0], corners[i][1])));
    }
    shelf->setSlantingData(slanting);
    // Must run before the save and the dump, so that the slanted outline and box are what gets
    // stored and compared.
    ASSERT_TRUE(shelf->recalculateSlantingData());
    ASSERT_TRUE(saveFixture(fixture));
    const std::string saved = canonicalDump(*fixture.project);

    CModel model;
    model.load(0, fixture.project->getId());

    ASSERT_NE(model.getCurrentProject(), nullptr);
    EXPECT_EQ(canonicalDump(*model.getCurrentProject()), saved);
}

TEST_F(RoundTripTest, NewCustomerIsInsertedFirstAndTheProjectIsLinkedToIt)
{
    ProjectFixture fixture;
    ASSERT_TRUE(saveFixture(fixture));
    EXPECT_GT(fixture.customer->getId(), 0);
    // The test never sets this link; the save does, in memory as well as in the row read below.
    EXPECT_EQ(fixture.project->getCustomerInfoId(), fixture.customer->getId());
    EXPECT_EQ(stored(QString("SELECT customer_info_id FROM project WHERE project_id = %1")
                         .arg(fixture.project->getId()))
                  .toInt(),
              fixture.customer->getId());
}

TEST_F(RoundTripTest, ProjectWithoutCustomerGainsNoCustomerRowAtOpenAndSave)
{
    CModel model;
    model.setCurrentProject(new CProject());
    ASSERT_TRUE(model.save());
    const int projectId = model.getCurrentProject()->getId();
    // Each round opens with a new model, so a customer created on load or save would show up as an
    // extra row.
    for (int round = 0; round < 3; ++round) {
        CModel reopened;
        ASSERT_TRUE(reopened.load(0, projectId).loaded());
        ASSERT_TRUE(reopened.save());
    }
    EXPECT_EQ(count("customer_info"), 0);
    // Asks for IS NULL because a NULL read through toInt() gives 0 and could not be told from a
    // stored 0.
    EXPECT_EQ(stored(QString("SELECT customer_info_id IS NULL FROM project WHERE project_id = %1").arg(projectId))
                  .toInt(),
              1);
}

TEST_F(RoundTripTest, MissingOwnersAreStoredAsNull)
{
    ProjectFixture fixture;
    ASSERT_TRUE(saveFixture(fixture));
    const int side = fixture.board->getId();
    // QString::arg fills the lowest marker first, so the column name goes in for %1 and the
    // board's id then for %2.
    const QString board = QString("SELECT %1 IS NULL FROM board WHERE board_id = %2");
    // This board sits directly in an assembly, so of the three owner columns only assembly_id
    // holds a value.
    EXPECT_EQ(stored(board.arg("door_id").arg(side)).toInt(), 1);
    EXPECT_EQ(stored(board.arg("hardware_id").arg(side)).toInt(), 1);
    EXPECT_EQ(stored(board.arg("assembly_id").arg(side)).toInt(), 0);
    EXPECT_EQ(stored("SELECT COUNT(*) FROM hole WHERE edge_id IS NULL AND surface_id IS NULL").toInt(), 0);
}

// Angles keep their whole degrees, brought into [0, 360).
TEST_F(RoundTripTest, AnglesKeepWholeDegrees)
{
    ProjectFixture fixture;
    ASSERT_TRUE(saveFixture(fixture));
    CModel model;
    model.load(0, fixture.project->getId());
    // Model ids of the saved fixture also find the entities in the loaded project.
    CAssembly* assembly = model.getCurrentProject()->getAssemblyByID(fixture.assembly->modelId());
    ASSERT_NE(assembly, nullptr);
    CBoard* side = assembly->getBoardByID(fixture.board->modelId());
    ASSERT_NE(side, nullptr);
    // In that range a turn of -45 degrees reads 315 and one of -90 reads 270.
    EXPECT_EQ(side->getRotAngleX(), 315.0);
    EXPECT_EQ(side->getRotAngleY(), 30.0);
    EXPECT_EQ(assembly->getRotAngleZ(), 270.0);
}

TEST_F(RoundTripTest, SavingAgainUpdatesInPlace)
{
    ProjectFixture fixture;
    ASSERT_TRUE(saveFixture(fixture));
    const int boards = count("board");
    const int holes = count("hole");
    const int edges = count("edge");
    // The new name shows that the second save did write, so equal counts mean updated rows and not
    // a skipped save.
    fixture.board->setName("Left side");
    ASSERT_TRUE(saveFixture(fixture));
    EXPECT_EQ(count("board"), boards);
    EXPECT_EQ(count("hole"), holes);
    EXPECT_EQ(count("edge"), edges);
    EXPECT_EQ(stored(QString("SELECT board_board_name FROM board WHERE board_id = %1").arg(fixture.board->getId()))
                  .toString(),
              "Left side");
}

// A save writes the rows that changed and no others: triggers log every row a save updates.
TEST_F(RoundTripTest, ASaveAfterALoadUpdatesOnlyTheRowsThatChanged)
{
    ProjectFixture fixture;
    ASSERT_TRUE(saveFixture(fixture));
    ASSERT_TRUE(execute("CREATE TABLE updated_rows (name TEXT)"));
    const QStringList tables = {"assembly", "board", "edge", "surface", "hole", "control_point", "contouring"};
    // The triggers are created after the first save, so only later updates are logged. An update
    // to a table outside the list goes unseen.
    for (const QString& table : tables)
        ASSERT_TRUE(execute(QString("CREATE TRIGGER log_%1 AFTER UPDATE ON \"%1\" "
                                    "BEGIN INSERT INTO updated_rows VALUES ('%1'); END")
                                .arg(table)));
    // Sorting in the subquery gives the names a fixed order. With no logged rows group_concat
    // returns NULL, which toString() turns into an empty string.
    const QString updated = "SELECT group_concat(name, ' ') FROM (SELECT name FROM updated_rows ORDER BY name)";

    CModel model;
    model.load(0, fixture.project->getId());
    ASSERT_NE(model.getCurrentProject(), nullptr);
    ASSERT_TRUE(model.save());
    EXPECT_EQ(stored(updated).toString(), "") << "nothing changed, nothing is written";

    int id = -1;
    CBoard* board = model.getCurrentProject()->getAssemblyByNumber(0, id)->getBoardByNumber(0, id);
    ASSERT_NE(board, nullptr);
    CHole* hole = nullptr;
    // Tries both surfaces and stops at the first that has a hole, since the test does not assume
    // which one it is.
    for (int s = 0; !hole && s < 2; ++s) {
        CSurface* surface = board->getSurfaceByNumber(s, id);
        if (surface && surface->getHoles().size() > 0)
            hole = dynamic_cast<CHole*>(surface->getHoles().toStdVector().front());
    }
    ASSERT_NE(hole, nullptr) << "the fixture's board has a surface hole";
    hole->setHoleName("Hinge cup");
    board->setName("Left side");
    ASSERT_TRUE(model.save());
    // The exact text also counts the rows: a second updated board would read "board board hole".
    // Rows between the two, such as the surface, must stay unwritten.
    EXPECT_EQ(stored(updated).toString(), "board hole");
    EXPECT_EQ(stored(QString("SELECT hole_hole_name FROM hole WHERE hole_id = %1").arg(hole->getId())).toString(),
              "Hinge cup");
    EXPECT_EQ(stored(QString("SELECT board_board_name FROM board WHERE board_id = %1").arg(board->getId())).toString(),
              "Left side");
}

} // namespace
