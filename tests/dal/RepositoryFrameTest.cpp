/*
 * Tests the shared repository code on the real door table and on a few ready-made repositories of
 * DalContext. A door row goes through a bind function into named placeholders when it is saved and
 * comes back through a read function passed to the free select functions. Calls that receive the
 * database leave its connection open, while those without it open and close their own. Each test
 * works on a fresh copy of the prepared database, and stored values are partly checked by path,
 * past the code under test.
 */
#include "CDatabase.h"
#include "DalContext.h"
#include "DalTestSupport.h"
#include "PreparedDatabase.h"
#include "Repositories/PositionedRow.h"
#include "Repositories/RowRepository.h"
#include "Repositories/SqlValue.h"
#include "Repositories/StandardFilter.h"

#include <QSqlDatabase>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>

using namespace dal_test;

namespace
{
// A door row built from the shared block, to drive the frame against the real door table.
struct DoorRow : dal::PositionedRow
{
    // The link to the owning assembly is kept outside the shared block. As with the parent link, 0
    // means none and is stored as NULL.
    int assemblyId = 0;
};

const char* const kDoorColumns =
    "\"door_id\", \"door_parent_id\", \"assembly_id\", \"door_door_name\", \"door_bottom\", \"door_left\", "
    "\"door_back\", \"door_height\", \"door_width\", \"door_depth\", \"door_door_notes\", \"door_pivot_left\", "
    "\"door_pivot_front\", \"door_pivot_bottom\", \"door_handle_left\", \"door_handle_front\", \"door_handle_bottom\", "
    "\"door_direction\", \"door_rot_angle\", \"door_standard\", \"door_preview_image\"";

// Holds the table, its key, then the SELECT, INSERT and UPDATE texts. The reader is not given the
// "door" prefix, so the order of the SELECT columns matters to it. INSERT leaves out door_id so
// that SQLite assigns it, while UPDATE needs it in its WHERE.
const dal::TableSql DOOR_SQL{
    "door",
    "door_id",
    "SELECT \"door_id\", \"door_parent_id\", \"assembly_id\", \"door_door_name\", \"door_bottom\", \"door_left\", "
    "\"door_back\", \"door_height\", \"door_width\", \"door_depth\", \"door_door_notes\", \"door_pivot_left\", "
    "\"door_pivot_front\", \"door_pivot_bottom\", \"door_handle_left\", \"door_handle_front\", \"door_handle_bottom\", "
    "\"door_direction\", \"door_rot_angle\", \"door_standard\", \"door_preview_image\" FROM \"door\"",
    "INSERT INTO \"door\" (\"door_parent_id\", \"assembly_id\", \"door_door_name\", \"door_bottom\", \"door_left\", "
    "\"door_back\", \"door_height\", \"door_width\", \"door_depth\", \"door_door_notes\", \"door_pivot_left\", "
    "\"door_pivot_front\", \"door_pivot_bottom\", \"door_handle_left\", \"door_handle_front\", \"door_handle_bottom\", "
    "\"door_direction\", \"door_rot_angle\", \"door_standard\", \"door_preview_image\") VALUES (:door_parent_id, "
    ":assembly_id, :door_door_name, :door_bottom, :door_left, :door_back, :door_height, :door_width, :door_depth, "
    ":door_door_notes, :door_pivot_left, :door_pivot_front, :door_pivot_bottom, :door_handle_left, :door_handle_front, "
    ":door_handle_bottom, :door_direction, :door_rot_angle, :door_standard, :door_preview_image);",
    "UPDATE \"door\" SET \"door_parent_id\" = :door_parent_id, \"assembly_id\" = :assembly_id, \"door_door_name\" = "
    ":door_door_name, \"door_bottom\" = :door_bottom, \"door_left\" = :door_left, \"door_back\" = :door_back, "
    "\"door_height\" = :door_height, \"door_width\" = :door_width, \"door_depth\" = :door_depth, \"door_door_notes\" = "
    ":door_door_notes, \"door_pivot_left\" = :door_pivot_left, \"door_pivot_front\" = :door_pivot_front, "
    "\"door_pivot_bottom\" = :door_pivot_bottom, \"door_handle_left\" = :door_handle_left, \"door_handle_front\" = "
    ":door_handle_front, \"door_handle_bottom\" = :door_handle_bottom, \"door_direction\" = :door_direction, "
    "\"door_rot_angle\" = :door_rot_angle, \"door_standard\" = :door_standard, \"door_preview_image\" = "
    ":door_preview_image WHERE \"door_id\" = :door_id;",
};

// The prefix turns the shared field names into placeholders such as :door_height. withKey has to
// match the statement, because the INSERT text has no :door_id to bind.
void bindDoor(QSqlQuery& query, const DoorRow& row, bool withKey)
{
    dal::bindAssemblyOwnedRow(query, "door", row, withKey);
}

DoorRow readDoor(const QSqlQuery& query)
{
    return dal::readAssemblyOwnedRow<DoorRow>(query);
}

// Adds only the table's texts and the binding. Reading is not part of it, which is why the tests
// pass readDoor to the select functions.
class DoorTestRepository : public dal::RowRepository<DoorRow>
{
public:
    explicit DoorTestRepository(IDatabase& database)
        : RowRepository<DoorRow>(database, DOOR_SQL, bindDoor)
    {
    }
};

class RepositoryFrameTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_path = m_dir.filePath("frame.db3");
        ASSERT_TRUE(PreparedDatabase::installIfMissing(PreparedDatabase::pathIn(shareDirectory()), m_path));
        m_database.reset(CDatabase::local(m_path));
    }

    // Several tests leave the connection open, and it has to be closed before the temporary folder
    // is removed. Tests that have already disconnected pass through here as well.
    void TearDown() override { m_database->disconnect(); }

    DoorRow door(const std::string& name, int standard = 0)
    {
        DoorRow row;
        row.name = name;
        row.standard = standard;
        row.assemblyId = 3;
        // These numbers have exact binary forms, so the tests can compare what they read back
        // without a tolerance.
        row.bottom = 1.5;
        row.height = 720.25;
        row.pivotBottom = -4.0;
        row.handleFront = 9.75;
        row.direction = 2;
        // The length is given because the data contains a zero byte; without it the array would
        // end after "PNG" and the picture test would miss a cut at that point.
        row.previewImage = QByteArray("\x89PNG\0data", 9);
        return row;
    }

    QTemporaryDir m_dir;
    QString m_path;
    std::unique_ptr<CDatabase> m_database;
};
} // namespace

TEST_F(RepositoryFrameTest, SaveInsertsThenUpdatesTheSameRow)
{
    DalContext context(*m_database);
    dal::MachineRow saw;
    saw.name = "Formatkreiss\xc3\xa4ge \xe2\x80\x93 \xe4\xb8\xad";
    saw.hourlyCost = 42.5;
    // An id of 0 makes save insert and write the new id into the row. The second save below finds
    // that id set and updates instead.
    ASSERT_TRUE(context.machines().save(saw));
    EXPECT_GT(saw.id, 0);
    EXPECT_FALSE(m_database->isConnected());

    const int id = saw.id;
    saw.hourlyCost = 50.0;
    ASSERT_TRUE(context.machines().save(saw));
    EXPECT_EQ(saw.id, id);

    // The one default row given here must survive, so a total of 2 means that a single machine is
    // stored and the second save did not add another.
    std::vector<dal::MachineRow> rows(1);
    ASSERT_TRUE(context.machines().getAll(rows));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows.at(0).id, 0);
    EXPECT_EQ(rows.at(1).id, id);
    EXPECT_EQ(rows.at(1).name, saw.name);
    EXPECT_EQ(rows.at(1).hourlyCost, 50.0);
}

TEST_F(RepositoryFrameTest, UpdatingAMissingRowFailsAndStoresNothing)
{
    DalContext context(*m_database);
    dal::PersonnelRow ghost;
    // A set id means update, and an update that meets no row is a failure; it must not turn into
    // an insert.
    ghost.id = 999;
    ghost.name = "Nobody";
    EXPECT_FALSE(context.personnel().save(*m_database, ghost));
    EXPECT_EQ(ghost.id, 999);
    std::vector<dal::PersonnelRow> rows;
    ASSERT_TRUE(context.personnel().getAll(*m_database, rows));
    EXPECT_TRUE(rows.empty());

    // Deleting an absent row succeeds, unlike updating one, since the wanted state is already
    // reached. The connection was never opened explicitly here, but the calls that received the
    // database leave it open.
    EXPECT_TRUE(context.personnel().deleteById(*m_database, 999));
    EXPECT_TRUE(m_database->isConnected());
}

TEST_F(RepositoryFrameTest, FailedStatementsReportFalseAndLeaveRowsAlone)
{
    DoorTestRepository doors(*m_database);
    DoorRow row = door("Left");
    // Dropping the table makes the INSERT fail. The id must stay 0, because otherwise a later save
    // would take the row for a stored one and try to update it.
    runSql(m_path, {"DROP TABLE door"});
    EXPECT_FALSE(doors.save(row));
    EXPECT_EQ(row.id, 0);
    EXPECT_FALSE(m_database->isConnected());

    // The two rows already present show that a failed read does not clear the caller's vector.
    std::vector<DoorRow> rows(2);
    EXPECT_FALSE(dal::selectAll(*m_database, DOOR_SQL, rows, readDoor));
    EXPECT_EQ(rows.size(), 2u);
}

TEST_F(RepositoryFrameTest, PositionedBlockTravelsWithNullLinksAndNullPictures)
{
    DoorTestRepository doors(*m_database);
    DoorRow saved = door("Left door");
    saved.rotationX = 90;
    saved.rotationZ = -90;
    ASSERT_TRUE(doors.save(*m_database, saved));

    DoorRow plain = door("Plain");
    // Assembly 0 and a null byte array are the two values that have to reach the table as NULL,
    // not as 0 or an empty picture.
    plain.assemblyId = 0;
    plain.previewImage = QByteArray();
    ASSERT_TRUE(doors.save(*m_database, plain));
    m_database->disconnect();

    EXPECT_EQ(queryValue(m_path, QString("SELECT door_parent_id IS NULL FROM door WHERE door_id = %1").arg(saved.id)).toInt(), 1);
    EXPECT_EQ(queryValue(m_path, QString("SELECT assembly_id IS NULL AND door_preview_image IS NULL FROM door WHERE door_id = %1")
                                     .arg(plain.id))
                  .toInt(),
              1);
    // The angles 90, 0 and -90 share one number: -90 becomes 270, and 90 * 1000000 + 0 * 1000 +
    // 270 gives 90000270. The row read back below therefore has 270 and not -90.
    EXPECT_EQ(queryValue(m_path, QString("SELECT door_rot_angle FROM door WHERE door_id = %1").arg(saved.id)).toInt(),
              90000270);

    DoorRow loaded;
    ASSERT_TRUE(dal::selectById(*m_database, DOOR_SQL, saved.id, loaded, readDoor));
    EXPECT_EQ(loaded.name, "Left door");
    EXPECT_EQ(loaded.parentId, 0);
    EXPECT_EQ(loaded.assemblyId, 3);
    EXPECT_EQ(loaded.bottom, 1.5);
    EXPECT_EQ(loaded.height, 720.25);
    EXPECT_EQ(loaded.pivotBottom, -4.0);
    EXPECT_EQ(loaded.handleFront, 9.75);
    EXPECT_EQ(loaded.direction, 2);
    EXPECT_EQ(loaded.rotationX, 90);
    EXPECT_EQ(loaded.rotationZ, 270);
    EXPECT_EQ(loaded.previewImage, saved.previewImage);

    // loaded still carries the first door, so assembly 3 and its picture have to be replaced by
    // the NULLs of this row.
    ASSERT_TRUE(dal::selectById(*m_database, DOOR_SQL, plain.id, loaded, readDoor));
    EXPECT_EQ(loaded.assemblyId, 0);
    EXPECT_TRUE(loaded.previewImage.isNull());

    // If the id is not found, the caller's row is left as it was.
    DoorRow untouched = door("Untouched");
    EXPECT_FALSE(dal::selectById(*m_database, DOOR_SQL, 12345, untouched, readDoor));
    EXPECT_EQ(untouched.name, "Untouched");
}

TEST_F(RepositoryFrameTest, RotationIsPackedFromNormalisedAngles)
{
    struct Case
    {
        int x, y, z;
        int packed;
        int rx, ry, rz;
    };
    // Each angle is brought into 0 to 359 before packing, so it fits its three digits: -90, 10 and
    // -5 become 270, 10 and 355, packed as 270010355. The largest value, 359359359, still fits a
    // 32-bit int.
    const std::vector<Case> cases{
        {90, 0, 270, 90000270, 90, 0, 270},
        {360, 0, 0, 0, 0, 0, 0},
        {450, 720, 370, 90000010, 90, 0, 10},
        {0, 0, -90, 270, 0, 0, 270},
        {-90, 10, -5, 270010355, 270, 10, 355},
        {359, 359, 359, 359359359, 359, 359, 359},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.x << "," << c.y << "," << c.z);
        EXPECT_EQ(dal::packRotation(c.x, c.y, c.z), c.packed);
        // No packed value in the table yields -1, so an angle left unset would be noticed.
        int x = -1, y = -1, z = -1;
        dal::unpackRotation(c.packed, x, y, z);
        EXPECT_EQ(std::make_tuple(x, y, z), std::make_tuple(c.rx, c.ry, c.rz));
    }
    // Values stored before angles were normalised still read back as they did.
    int x = 0, y = 0, z = 0;
    // Integer division rounds toward zero, so the two upper parts come out as 0 and the whole -90
    // stays in z. Unpacking does not normalise.
    dal::unpackRotation(-90, x, y, z);
    EXPECT_EQ(std::make_tuple(x, y, z), std::make_tuple(0, 0, -90));
}

TEST_F(RepositoryFrameTest, StandardFilterClausesSelectTheirRows)
{
    struct Case
    {
        dal::StandardFilter filter;
        QString clause;
        std::vector<std::string> selected;
    };
    // The filter holds a mode and a bit mask. Modes 0 and 1 ignore the mask, 2 asks for the bit, 3
    // for non-zero values without it, and an unknown mode such as 7 falls back to 0. In SQLite &
    // binds tighter than the comparisons, unlike in C++, so the clauses need no brackets: 6 & 4 is
    // 4 and matches, 2 & 4 is 0 and does not.
    const std::vector<Case> cases{
        {{0, 0}, "door_standard = 0", {"s0"}},
        {{1, 0}, "door_standard <> 0", {"s2", "s6", "s1"}},
        {{2, 4}, "door_standard & 4 <> 0", {"s6"}},
        {{2, 1}, "door_standard & 1 <> 0", {"s1"}},
        {{3, 4}, "door_standard <> 0 AND door_standard & 4 == 0", {"s2", "s1"}},
        {{7, 4}, "door_standard = 0", {"s0"}},
    };
    DoorTestRepository doors(*m_database);
    // The expected names follow this order of insertion, which is why s1 comes last.
    for (int standard : {0, 2, 6, 1}) {
        DoorRow row = door("s" + std::to_string(standard), standard);
        ASSERT_TRUE(doors.save(*m_database, row));
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clause.toStdString());
        EXPECT_EQ(dal::standardFilterSql("door_standard", c.filter), c.clause);
        std::vector<DoorRow> rows;
        // The clause is joined without brackets, which works because it contains AND at most; an
        // OR inside it would let in rows of other assemblies.
        const QString condition = "\"assembly_id\" = ? AND " + dal::standardFilterSql("door_standard", c.filter);
        ASSERT_TRUE(dal::selectWhere(*m_database, DOOR_SQL, condition, {3}, rows, readDoor));
        std::vector<std::string> names;
        for (const DoorRow& row : rows)
            names.push_back(row.name);
        EXPECT_EQ(names, c.selected);
    }
    // A query that matches nothing is still a success.
    std::vector<DoorRow> none;
    EXPECT_TRUE(dal::selectByColumn(*m_database, DOOR_SQL, "assembly_id", 99, none, readDoor));
    EXPECT_TRUE(none.empty());
}

TEST_F(RepositoryFrameTest, ValuesStayBoundParameters)
{
    DoorTestRepository doors(*m_database);
    // Were the name pasted into the statement, its quote would end the literal early. As a bound
    // value it is plain text, both when saved and when searched for.
    DoorRow row = door("x'); DROP TABLE door; --");
    ASSERT_TRUE(doors.save(*m_database, row));
    std::vector<DoorRow> rows;
    ASSERT_TRUE(dal::selectWhere(*m_database, DOOR_SQL, "\"door_door_name\" = ?",
                                 {QString::fromStdString(row.name)}, rows, readDoor));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows.front().name, row.name);
}

TEST_F(RepositoryFrameTest, OwnConnectionClosesAfterAThrowingWork)
{
    // The connection is open while the work runs and has to be closed when an exception leaves it,
    // with the exception still reaching the caller. The lambda states its return type because it
    // has no return statement to deduce bool from.
    EXPECT_THROW(dal::withOwnConnection(*m_database,
                                        [](IDatabase& db) -> bool {
                                            EXPECT_TRUE(db.isConnected());
                                            throw std::runtime_error("work failed");
                                        }),
                 std::runtime_error);
    EXPECT_FALSE(m_database->isConnected());
}

TEST_F(RepositoryFrameTest, OnlyAStoredOneReadsAsTrue)
{
    QSqlQuery query = m_database->createQuery();
    // Column 0 is the one value that counts as true. The others, among them 2 and -1, would be
    // true under the usual non-zero rule of C++.
    ASSERT_TRUE(query.exec("SELECT 1, 2, -1, 0, NULL, 'x'"));
    ASSERT_TRUE(query.next());
    EXPECT_TRUE(dal::readBool(query, 0));
    for (int column = 1; column < 6; ++column)
        EXPECT_FALSE(dal::readBool(query, column)) << column;
    // Column 4 is the NULL, which reads as 0 and as empty text instead of failing.
    EXPECT_EQ(dal::readInt(query, 4), 0);
    EXPECT_EQ(dal::readText(query, 4), "");
}

// Write statements are prepared once per connection: each use must carry its own values, and a
// new connection must not be handed a statement of the old one.
TEST_F(RepositoryFrameTest, ReusedStatementsBindEachRowAndSurviveReconnecting)
{
    DoorTestRepository doors(*m_database);
    // The connection is opened by hand and kept, so the three saves go through the same prepared
    // INSERT.
    ASSERT_TRUE(m_database->connect());
    std::vector<DoorRow> written;
    for (const char* name : {"Left", "Right", "Top"}) {
        written.push_back(door(name));
        // save writes the id into the stored element, and the deletes below depend on it.
        ASSERT_TRUE(doors.save(*m_database, written.back()));
    }
    ASSERT_TRUE(doors.deleteById(*m_database, written.at(1).id));
    m_database->disconnect();

    ASSERT_TRUE(m_database->connect());
    // The standard of 2 differs from the 0 of the earlier doors, so a value left over from a
    // previous binding would show.
    written.push_back(door("Bottom", 2));
    ASSERT_TRUE(doors.save(*m_database, written.back()));
    // Both the INSERT and the DELETE were already used on the first connection, so each is now
    // needed anew. Right went before the reconnect and Left goes after it, which leaves Top and
    // Bottom.
    ASSERT_TRUE(doors.deleteById(*m_database, written.at(0).id));

    std::vector<DoorRow> rows;
    ASSERT_TRUE(dal::selectAll(*m_database, DOOR_SQL, rows, readDoor));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows.at(0).name, "Top");
    EXPECT_EQ(rows.at(1).name, "Bottom");
    EXPECT_EQ(rows.at(1).standard, 2);
}
