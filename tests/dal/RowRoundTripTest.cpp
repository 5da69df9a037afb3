// Every table's row saved fully populated and read back field for field; links of 0 stored as NULL.
#include "RepositoryTestSupport.h"

#include <QTime>

using namespace dal_test;

namespace
{
// Passed to getByStandard by the door, drawer, hardware and board cases. Their rows come from
// fillPositioned with standard 6, so this filter has to let 6 through; otherwise takeById finds
// nothing and the read-back assertion fails.
const dal::StandardFilter kLibrary{1, 0};

// One table: a fully populated row, the same row with its links at 0, which columns must then
// hold NULL, and how a saved row is found again.
template <class Row>
struct TableCase;

// The primary template is declared but never defined, so a row type added to Tables without a
// specialisation does not compile. A specialisation has to offer the same static members as this
// one, because the typed tests reach them by name only.
template <>
struct TableCase<dal::SoftwareUserRow>
{
    using Row = dal::SoftwareUserRow;
    static constexpr const char* table = "software_user";
    static Row full()
    {
        Row r;
        r.name = kAwkwardText;
        r.address = "1 Main St";
        r.city = "Z\xc3\xbcrich";
        r.state = "ZH";
        r.postalCode = "8001";
        r.phone = "+41 1";
        r.fax = "+41 2";
        r.email = "shop@example.com";
        r.taxpayer = "CHE-1";
        r.company = "Shop & Co";
        return r;
    }
    // With no links to clear, the second row equals the first, so the NULL test and the rewrite
    // test save the same values here as the plain round trip does.
    static Row withoutLinks() { return full(); }
    // An empty list makes the loop over NULL columns run zero times for this table.
    static std::vector<const char*> nullColumns() { return {}; }
    // A null pointer skips the part of the NULL test that saves an extra row, so the empty
    // clearLookup below is never called.
    static const char* lookupColumn() { return nullptr; }
    static void clearLookup(Row&) {}
    // The deduced return type lets the repository class differ from table to table without the
    // tests having to name it.
    static auto& repository(DalContext& c) { return c.softwareUsers(); }
    // Lists the whole table and picks the saved row by id, so out is filled only if the listing
    // succeeds and contains that id. On a missing id out keeps its default values and the result
    // is false.
    static bool readBack(DalContext& c, IDatabase& db, const Row& saved, Row& out)
    {
        std::vector<Row> rows;
        return c.softwareUsers().getAll(db, rows) && takeById(rows, saved.id, out);
    }
    // The tuple holds references into r and copies nothing, so it must not outlive the row. A
    // failure reports a field by its position here: id is field 0, name field 1, company field 10.
    // A column left out of this list is not compared at all.
    static auto fields(const Row& r)
    {
        return std::tie(r.id, r.name, r.address, r.city, r.state, r.postalCode, r.phone, r.fax, r.email, r.taxpayer,
                        r.company);
    }
};

template <>
struct TableCase<dal::CustomerInfoRow>
{
    using Row = dal::CustomerInfoRow;
    // The name also yields the key column: keyColumn appends _id, giving customer_info_id.
    static constexpr const char* table = "customer_info";
    static Row full()
    {
        Row r;
        r.name = kAwkwardText;
        r.address = "2 Side St";
        // Split after \xb8 because the b that follows is a hex digit and would otherwise become
        // part of the escape.
        r.city = "K\xc3\xb8" "benhavn";
        r.state = "H";
        r.postalCode = "1000";
        r.phone = "+45 1";
        r.fax = "+45 2";
        r.email = "c@example.com";
        return r;
    }
    static Row withoutLinks() { return full(); }
    static std::vector<const char*> nullColumns() { return {}; }
    static const char* lookupColumn() { return nullptr; }
    static void clearLookup(Row&) {}
    static auto& repository(DalContext& c) { return c.customerInfo(); }
    // A lookup by id needs no second search, so the result of getById is the answer as it stands.
    static bool readBack(DalContext& c, IDatabase& db, const Row& saved, Row& out)
    {
        return c.customerInfo().getById(db, saved.id, out);
    }
    static auto fields(const Row& r)
    {
        return std::tie(r.id, r.name, r.address, r.city, r.state, r.postalCode, r.phone, r.fax, r.email);
    }
};

template <>
struct TableCase<dal::ProjectRow>
{
    using Row = dal::ProjectRow;
    static constexpr const char* table = "project";
    static Row full()
    {
        Row r;
        r.customerInfoId = 7;
        r.name = kAwkwardText;
        // The 500 milliseconds matter: storing whole seconds would bring back 3:25:10 and fail the
        // comparison.
        r.timeSpent = QDateTime(QDate(2000, 1, 1), QTime(3, 25, 10, 500));
        r.startDate = QDate(2024, 3, 5);
        r.deliveryDate = QDate(2024, 4, 30);
        r.dueDate = QDate(2024, 5, 1);
        r.height = 2400.5;
        r.width = 3600.25;
        r.length = 4200.125;
        r.acceptanceStatus = 1;
        r.completeness = 80;
        r.units = 1;
        r.notes = "notes \xe2\x9c\x93";
        r.previewImage = pictureBytes('p');
        r.lastActivityTimestamp = QDateTime(QDate(2024, 6, 7), QTime(14, 30, 15, 250));
        // A raw string keeps the JSON quotes unescaped; the text must come back character for
        // character, since it is compared as stored and not as parsed JSON.
        r.auxiliaryData = R"({"autoGenerateProjectPreviewOnSave":true,"dimensionFontSize":12})";
        return r;
    }
    // Clears more than the link: the picture is dropped as well, so the test covers a missing blob
    // next to a missing id. The empty JSON object is a value of its own, only expected to come
    // back unchanged, and is therefore not among the NULL columns.
    static Row withoutLinks()
    {
        Row r = full();
        r.customerInfoId = 0;
        // A null array equals an empty one under ==, so the field comparison would accept an empty
        // blob too. The entry project_preview_image in nullColumns is what requires a real NULL.
        r.previewImage = QByteArray();
        r.auxiliaryData = "{}";
        return r;
    }
    static std::vector<const char*> nullColumns() { return {"customer_info_id", "project_preview_image"}; }
    static const char* lookupColumn() { return nullptr; }
    static void clearLookup(Row&) {}
    static auto& repository(DalContext& c) { return c.projects(); }
    static bool readBack(DalContext& c, IDatabase& db, const Row& saved, Row& out)
    {
        return c.projects().getById(db, saved.id, out);
    }
    static auto fields(const Row& r)
    {
        return std::tie(r.id, r.customerInfoId, r.name, r.timeSpent, r.startDate, r.deliveryDate, r.dueDate, r.height,
                        r.width, r.length, r.acceptanceStatus, r.completeness, r.units, r.notes, r.previewImage,
                        r.lastActivityTimestamp, r.auxiliaryData);
    }
};

template <>
struct TableCase<dal::WallRow>
{
    using Row = dal::WallRow;
    static constexpr const char* table = "wall";
    static Row full()
    {
        Row r;
        r.projectId = 4;
        r.startPointX = -10.5;
        r.startPointY = 20.25;
        r.endPointX = 3000.125;
        r.endPointY = 40.0625;
        r.name = kAwkwardText;
        r.notes = "north";
        return r;
    }
    // The project id stays set because readBack searches by it. The NULL check on that column is
    // made with a separate row, through lookupColumn and clearLookup.
    static Row withoutLinks() { return full(); }
    static std::vector<const char*> nullColumns() { return {}; }
    static const char* lookupColumn() { return "project_id"; }
    // Turns a full row into one without an owner. Such a row is only saved and checked for NULL,
    // never passed to readBack, which could not ask for its project.
    static void clearLookup(Row& r) { r.projectId = 0; }
    static auto& repository(DalContext& c) { return c.walls(); }
    // Uses the project id of the saved row as the search key, then its row id to choose among the
    // walls found. A wall stored under another project therefore fails here, before any field is
    // compared.
    static bool readBack(DalContext& c, IDatabase& db, const Row& saved, Row& out)
    {
        std::vector<Row> rows;
        return c.walls().getByProjectId(db, saved.projectId, rows) && takeById(rows, saved.id, out);
    }
    static auto fields(const Row& r)
    {
        return std::tie(r.id, r.projectId, r.startPointX, r.startPointY, r.endPointX, r.endPointY, r.name, r.notes);
    }
};

template <>
struct TableCase<dal::AssemblyRow>
{
    using Row = dal::AssemblyRow;
    static constexpr const char* table = "assembly";
    static Row full()
    {
        Row r;
        // Seed 1 gives parentId 2, bottom 1.5, left 2.25 and a picture ending in three b bytes.
        // The two fields that belong to assemblies alone are set afterwards, as fillPositioned
        // knows only the shared base.
        fillPositioned(r, 1);
        r.projectId = 9;
        r.explodeMode = true;
        return r;
    }
    // Both links can be cleared together because readBack finds an assembly by its own id and not
    // through a project or parent.
    static Row withoutLinks()
    {
        Row r = full();
        r.parentId = 0;
        r.projectId = 0;
        r.previewImage = QByteArray();
        // The full row carries true, so between the two rows both values of the flag make the
        // trip.
        r.explodeMode = false;
        return r;
    }
    static std::vector<const char*> nullColumns()
    {
        return {"assembly_parent_id", "project_id", "assembly_preview_image"};
    }
    static const char* lookupColumn() { return nullptr; }
    static void clearLookup(Row&) {}
    static auto& repository(DalContext& c) { return c.assemblies(); }
    static bool readBack(DalContext& c, IDatabase& db, const Row& saved, Row& out)
    {
        return c.assemblies().getById(db, saved.id, out);
    }
    // The own fields follow the 22 shared ones, so a failure in field 22 means projectId and one
    // in field 23 means explodeMode. Concatenating keeps the elements as references, so the row
    // still has to outlive the tuple.
    static auto fields(const Row& r) { return std::tuple_cat(positionedFields(r), std::tie(r.projectId, r.explodeMode)); }
};

// Holds what the door and drawer cases have in common. The specialisations inherit it and add the
// table name, the NULL columns, the repository and the read-back, which differ between the two.
// There are no virtual calls: the tests go through TableCase, and the inherited statics are found
// by ordinary name lookup.
template <class DoorOrDrawer>
struct AssemblyOwnedCase
{
    using Row = DoorOrDrawer;
    static Row full()
    {
        Row r;
        // Seed 2 gives parentId 3, which differs from the assemblyId of 11 set next, so two link
        // columns written in the wrong order would show up.
        fillPositioned(r, 2);
        r.assemblyId = 11;
        return r;
    }
    static Row withoutLinks()
    {
        Row r = full();
        r.parentId = 0;
        r.assemblyId = 0;
        r.previewImage = QByteArray();
        return r;
    }
    static const char* lookupColumn() { return nullptr; }
    static void clearLookup(Row&) {}
    // The assembly id is field 22, directly after the shared fields numbered 0 to 21.
    static auto fields(const Row& r) { return std::tuple_cat(positionedFields(r), std::tie(r.assemblyId)); }
};

// Row comes from the base class and can be used here without typename, since the base is a
// concrete type and not a dependent one.
template <>
struct TableCase<dal::DoorRow> : AssemblyOwnedCase<dal::DoorRow>
{
    static constexpr const char* table = "door";
    // These three match the three members cleared in the inherited withoutLinks; a link cleared
    // there needs its column listed here to be checked for NULL.
    static std::vector<const char*> nullColumns() { return {"door_parent_id", "assembly_id", "door_preview_image"}; }
    static auto& repository(DalContext& c) { return c.doors(); }
    static bool readBack(DalContext& c, IDatabase& db, const Row& saved, Row& out)
    {
        std::vector<Row> rows;
        // The search is by standard and not by owner, so the row is still found after withoutLinks
        // has cleared its parent and assembly.
        return c.doors().getByStandard(db, kLibrary, rows) && takeById(rows, saved.id, out);
    }
};

template <>
struct TableCase<dal::DrawerRow> : AssemblyOwnedCase<dal::DrawerRow>
{
    static constexpr const char* table = "drawer";
    // The same three roles as for doors, but the parent and picture columns carry the table's own
    // prefix, so the list cannot move to the shared base as it stands.
    static std::vector<const char*> nullColumns()
    {
        return {"drawer_parent_id", "assembly_id", "drawer_preview_image"};
    }
    static auto& repository(DalContext& c) { return c.drawers(); }
    // Relies on the standard of 6 surviving the save, as the filter is applied to the stored rows
    // before the id is looked for.
    static bool readBack(DalContext& c, IDatabase& db, const Row& saved, Row& out)
    {
        std::vector<Row> rows;
        return c.drawers().getByStandard(db, kLibrary, rows) && takeById(rows, saved.id, out);
    }
};

template <>
struct TableCase<dal::HardwareRow>
{
    using Row = dal::HardwareRow;
    static constexpr const char* table = "hardware";
    static Row full()
    {
        Row r;
        fillPositioned(r, 3);
        r.assemblyId = 12;
        r.doorId = 13;
        r.drawerId = 14;
        return r;
    }
    // Clears the four links and, unlike the door and drawer rows, keeps the picture. That is why
    // nullColumns has no picture column; adding one there would need the picture cleared here as
    // well.
    static Row withoutLinks()
    {
        Row r = full();
        r.parentId = r.assemblyId = r.doorId = r.drawerId = 0;
        return r;
    }
    static std::vector<const char*> nullColumns()
    {
        return {"hardware_parent_id", "assembly_id", "door_id", "drawer_id"};
    }
    static const char* lookupColumn() { return nullptr; }
    static void clearLookup(Row&) {}
    static auto& repository(DalContext& c) { return c.hardware(); }
    static bool readBack(DalContext& c, IDatabase& db, const Row& saved, Row& out)
    {
        std::vector<Row> rows;
        return c.hardware().getByStandard(db, kLibrary, rows) && takeById(rows, saved.id, out);
    }
    // Owner links come after the shared fields: assemblyId is 22, doorId 23 and drawerId 24. Their
    // values 12, 13 and 14 differ, so mixed-up columns are reported by position.
    static auto fields(const Row& r)
    {
        return std::tuple_cat(positionedFields(r), std::tie(r.assemblyId, r.doorId, r.drawerId));
    }
};

template <>
struct TableCase<dal::BoardRow>
{
    using Row = dal::BoardRow;
    static constexpr const char* table = "board";
    static Row full()
    {
        Row r;
        fillPositioned(r, 4);
        // Each id from 21 to 26 is used once, so an id that lands in another link's column cannot
        // pass unnoticed.
        r.assemblyId = 21;
        r.doorId = 22;
        r.drawerId = 23;
        r.hardwareId = 24;
        r.slantingDataId = 25;
        r.milledThickness = 18.5;
        r.thicknessDirection = 2;
        r.grainDirection = 1;
        r.materialId = 26;
        r.cost = true;
        r.display = true;
        r.auxiliaryData = R"({"optimized":true})";
        return r;
    }
    // Clears seven links and the picture, which makes the eight columns listed in nullColumns. The
    // two lists have to change together: a column listed but not cleared fails the test, while one
    // cleared but not listed is compared only after reading, where 0 and NULL can look alike.
    static Row withoutLinks()
    {
        Row r = full();
        r.parentId = r.assemblyId = r.doorId = r.drawerId = r.hardwareId = r.slantingDataId = r.materialId = 0;
        // Only cost changes, display stays true. With both true, as in the full row, swapped
        // columns would go unseen; here they would come back the wrong way round.
        r.cost = false;
        r.previewImage = QByteArray();
        return r;
    }
    static std::vector<const char*> nullColumns()
    {
        return {"board_parent_id", "assembly_id",  "door_id",    "drawer_id",
                "hardware_id",     "slanting_data_id", "material_id", "board_preview_image"};
    }
    static const char* lookupColumn() { return nullptr; }
    static void clearLookup(Row&) {}
    static auto& repository(DalContext& c) { return c.boards(); }
    static bool readBack(DalContext& c, IDatabase& db, const Row& saved, Row& out)
    {
        std::vector<Row> rows;
        return c.boards().getByStandard(db, kLibrary, rows) && takeById(rows, saved.id, out);
    }
    // Board fields start at 22 with assemblyId; materialId is 30, cost 31, display 32 and
    // auxiliaryData 33.
    static auto fields(const Row& r)
    {
        return std::tuple_cat(positionedFields(r),
                              std::tie(r.assemblyId, r.doorId, r.drawerId, r.hardwareId, r.slantingDataId,
                                       r.milledThickness, r.thicknessDirection, r.grainDirection, r.materialId,
                                       r.cost, r.display, r.auxiliaryData));
    }
};

template <>
struct TableCase<dal::SlantingDataRow>
{
    using Row = dal::SlantingDataRow;
    static constexpr const char* table = "slanting_data";
    static Row full()
    {
        Row r;
        // All twelve values differ, so two columns exchanged in the save or in the read make at
        // least two fields fail. The negative offset also checks that a sign is kept.
        r.height = 1.5;
        r.width = 2.5;
        r.depth = 3.5;
        r.indexSide = 2;
        r.verticalOffset = -4.25;
        r.horizontalOffset = 5.125;
        r.bboxMinLeft = 6.0;
        r.bboxMinFront = 7.0;
        r.bboxMinBottom = 8.0;
        r.bboxMaxLeft = 9.0;
        r.bboxMaxFront = 10.0;
        r.bboxMaxBottom = 11.0;
        return r;
    }
    static Row withoutLinks() { return full(); }
    static std::vector<const char*> nullColumns() { return {}; }
    static const char* lookupColumn() { return nullptr; }
    static void clearLookup(Row&) {}
    static auto& repository(DalContext& c) { return c.slantingData(); }
    static bool readBack(DalContext& c, IDatabase& db, const Row& saved, Row& out)
    {
        return c.slantingData().getById(db, saved.id, out);
    }
    static auto fields(const Row& r)
    {
        return std::tie(r.id, r.height, r.width, r.depth, r.indexSide, r.verticalOffset, r.horizontalOffset,
                        r.bboxMinLeft, r.bboxMinFront, r.bboxMinBottom, r.bboxMaxLeft, r.bboxMaxFront,
                        r.bboxMaxBottom);
    }
};

template <>
struct TableCase<dal::NonslantedControlPointRow>
{
    using Row = dal::NonslantedControlPointRow;
    static constexpr const char* table = "nonslanted_control_point";
    static Row full()
    {
        Row r;
        r.slantingDataId = 31;
        // Here 0 is an ordinary value and not an absent link: the column is not in nullColumns,
        // and the field is merely expected to come back as 0.
        r.index = 0;
        r.controlPointId = 32;
        return r;
    }
    // Only the control point is cleared. The slanting data id must remain, since readBack passes
    // it to the query.
    static Row withoutLinks()
    {
        Row r = full();
        r.controlPointId = 0;
        return r;
    }
    static std::vector<const char*> nullColumns() { return {"control_point_id"}; }
    // Names the column left out of nullColumns, so that it gets its own NULL check on the row
    // prepared by clearLookup.
    static const char* lookupColumn() { return "slanting_data_id"; }
    static void clearLookup(Row& r) { r.slantingDataId = 0; }
    static auto& repository(DalContext& c) { return c.nonslantedControlPoints(); }
    static bool readBack(DalContext& c, IDatabase& db, const Row& saved, Row& out)
    {
        std::vector<Row> rows;
        // The && stops at a failed query, so takeById searches only a list that was read
        // successfully.
        return c.nonslantedControlPoints().getBySlantingDataId(db, saved.slantingDataId, rows) &&
               takeById(rows, saved.id, out);
    }
    static auto fields(const Row& r) { return std::tie(r.id, r.slantingDataId, r.index, r.controlPointId); }
};

template <>
struct TableCase<dal::ControlPointRow>
{
    using Row = dal::ControlPointRow;
    static constexpr const char* table = "control_point";
    static Row full()
    {
        Row r;
        r.boardId = 41;
        r.locationX = 1.5;
        r.locationY = -2.5;
        r.tangent1X = 3.25;
        r.tangent1Y = 4.25;
        r.tangent2X = -5.125;
        r.tangent2Y = 6.125;
        r.isPrevSpline = true;
        r.isSpline = true;
        return r;
    }
    // The board link can be cleared directly, as points are read back by their own id; hence there
    // is no lookup column for this table.
    static Row withoutLinks()
    {
        Row r = full();
        r.boardId = 0;
        // Leaves isPrevSpline true and sets only this flag to false, so the two neighbouring flags
        // differ and an exchange of their columns is caught.
        r.isSpline = false;
        return r;
    }
    static std::vector<const char*> nullColumns() { return {"board_id"}; }
    static const char* lookupColumn() { return nullptr; }
    static void clearLookup(Row&) {}
    static auto& repository(DalContext& c) { return c.controlPoints(); }
    static bool readBack(DalContext& c, IDatabase& db, const Row& saved, Row& out)
    {
        return c.controlPoints().getById(db, saved.id, out);
    }
    static auto fields(const Row& r)
    {
        return std::tie(r.id, r.boardId, r.locationX, r.locationY, r.tangent1X, r.tangent1Y, r.tangent2X, r.tangent2Y,
                        r.isPrevSpline, r.isSpline);
    }
};

template <>
struct TableCase<dal::EdgeRow>
{
    using Row = dal::EdgeRow;
    static constexpr const char* table = "edge";
    static Row full()
    {
        Row r;
        r.boardId = 51;
        r.edgingId = 52;
        r.contouringId = 53;
        r.index = 3;
        r.startPointId = 54;
        r.endPointId = 55;
        r.joineryId = 56;
        return r;
    }
    // Clears the five optional links but not boardId, which readBack needs to find the edge.
    static Row withoutLinks()
    {
        Row r = full();
        r.edgingId = r.contouringId = r.startPointId = r.endPointId = r.joineryId = 0;
        // Saved as 0 and expected back as 0. As it is not a link, its column is left out of the
        // NULL list.
        r.index = 0;
        return r;
    }
    static std::vector<const char*> nullColumns()
    {
        return {"edging_id", "contouring_id", "start_point_id", "end_point_id", "joinery_id"};
    }
    static const char* lookupColumn() { return "board_id"; }
    // Called on a full row, so the other links stay at 52 to 56 and the board column alone is put
    // to the test.
    static void clearLookup(Row& r) { r.boardId = 0; }
    static auto& repository(DalContext& c) { return c.edges(); }
    static bool readBack(DalContext& c, IDatabase& db, const Row& saved, Row& out)
    {
        std::vector<Row> rows;
        return c.edges().getByBoardId(db, saved.boardId, rows) && takeById(rows, saved.id, out);
    }
    static auto fields(const Row& r)
    {
        return std::tie(r.id, r.boardId, r.edgingId, r.contouringId, r.index, r.startPointId, r.endPointId,
                        r.joineryId);
    }
};

template <>
struct TableCase<dal::SurfaceRow>
{
    using Row = dal::SurfaceRow;
    static constexpr const char* table = "surface";
    static Row full()
    {
        Row r;
        r.boardId = 61;
        r.surfacingId = 62;
        return r;
    }
    // Of the two links only surfacingId can go here; boardId is the search key and is covered by
    // lookupColumn.
    static Row withoutLinks()
    {
        Row r = full();
        r.surfacingId = 0;
        return r;
    }
    static std::vector<const char*> nullColumns() { return {"surfacing_id"}; }
    static const char* lookupColumn() { return "board_id"; }
    static void clearLookup(Row& r) { r.boardId = 0; }
    static auto& repository(DalContext& c) { return c.surfaces(); }
    static bool readBack(DalContext& c, IDatabase& db, const Row& saved, Row& out)
    {
        std::vector<Row> rows;
        return c.surfaces().getByBoardId(db, saved.boardId, rows) && takeById(rows, saved.id, out);
    }
    static auto fields(const Row& r) { return std::tie(r.id, r.boardId, r.surfacingId); }
};

template <>
struct TableCase<dal::EdgingRow>
{
    using Row = dal::EdgingRow;
    static constexpr const char* table = "edging";
    static Row full()
    {
        Row r;
        r.materialId = 71;
        // An exact binary fraction, so the value must come back identical and no tolerance is
        // needed.
        r.shortensBy = 0.75;
        return r;
    }
    static Row withoutLinks()
    {
        Row r = full();
        r.materialId = 0;
        return r;
    }
    static std::vector<const char*> nullColumns() { return {"material_id"}; }
    static const char* lookupColumn() { return nullptr; }
    static void clearLookup(Row&) {}
    static auto& repository(DalContext& c) { return c.edgings(); }
    static bool readBack(DalContext& c, IDatabase& db, const Row& saved, Row& out)
    {
        return c.edgings().getById(db, saved.id, out);
    }
    static auto fields(const Row& r) { return std::tie(r.id, r.materialId, r.shortensBy); }
};

template <>
struct TableCase<dal::ContouringRow>
{
    using Row = dal::ContouringRow;
    static constexpr const char* table = "contouring";
    static Row full()
    {
        Row r;
        r.total = 12.5;
        r.notes = kAwkwardText;
        // Six values fill the columns numbered 0 to 5, so the full row leaves no dimension column
        // empty.
        r.dimensions = {1.5, 2.5, 3.5, 4.5, 5.5, 6.5};
        r.machine = 2;
        r.type = 7;
        r.offset = -1.25;
        r.length = 300.5;
        r.flippedX = true;
        r.flippedY = true;
        return r;
    }
    static Row withoutLinks()
    {
        Row r = full();
        // Four values fill columns 0 to 3, so 4 and 5 must be NULL. Reading has to stop at the
        // missing ones: a list padded to six with zeros would not equal the four saved values.
        r.dimensions = {1.5, 2.5, 3.5, 4.5};
        // flippedY stays true, so the two flags hold different values in this row.
        r.flippedX = false;
        return r;
    }
    static std::vector<const char*> nullColumns() { return {"contouring_dimension_4", "contouring_dimension_5"}; }
    static const char* lookupColumn() { return nullptr; }
    static void clearLookup(Row&) {}
    static auto& repository(DalContext& c) { return c.contourings(); }
    static bool readBack(DalContext& c, IDatabase& db, const Row& saved, Row& out)
    {
        return c.contourings().getById(db, saved.id, out);
    }
    static auto fields(const Row& r)
    {
        return std::tie(r.id, r.total, r.notes, r.dimensions, r.machine, r.type, r.offset, r.length, r.flippedX,
                        r.flippedY);
    }
};

template <>
struct TableCase<dal::JoineryRow>
{
    using Row = dal::JoineryRow;
    static constexpr const char* table = "joinery";
    static Row full()
    {
        Row r;
        r.name = kAwkwardText;
        r.total = 2.5;
        r.notes = "tenon";
        r.offset = 10.25;
        r.length = 50.5;
        r.horizontallyCentered = true;
        r.verticallyCentered = true;
        r.verticalOffset = -3.5;
        r.height = 8.125;
        r.machine = 1;
        r.type = 4;
        r.dimensions = {6.0, 7.0, 8.0};
        return r;
    }
    static Row withoutLinks()
    {
        Row r = full();
        // An empty list is the extreme case: not even column 0 gets a value, and the row must come
        // back with no dimensions instead of with zeros.
        r.dimensions.clear();
        return r;
    }
    static std::vector<const char*> nullColumns()
    {
        // Checks the columns that the three values 6, 7 and 8 of the full row would occupy. After
        // the rewrite test has replaced that row, left-over values there would come back as
        // dimensions.
        return {"joinery_dimension_0", "joinery_dimension_1", "joinery_dimension_2"};
    }
    static const char* lookupColumn() { return nullptr; }
    static void clearLookup(Row&) {}
    static auto& repository(DalContext& c) { return c.joineries(); }
    static bool readBack(DalContext& c, IDatabase& db, const Row& saved, Row& out)
    {
        return c.joineries().getById(db, saved.id, out);
    }
    static auto fields(const Row& r)
    {
        return std::tie(r.id, r.name, r.total, r.notes, r.offset, r.length, r.horizontallyCentered,
                        r.verticallyCentered, r.verticalOffset, r.height, r.machine, r.type, r.dimensions);
    }
};

template <>
struct TableCase<dal::HoleRow>
{
    using Row = dal::HoleRow;
    static constexpr const char* table = "hole";
    static Row full()
    {
        Row r;
        r.holeType = 2;
        r.edgeId = 81;
        r.name = kAwkwardText;
        r.diameter = 5.0;
        r.depth = 12.0;
        r.top = 8.0;
        r.right = 8.5;
        r.front = 12.0;
        r.bottom = 100.0;
        r.left = 50.0;
        r.back = 0.5;
        r.contouringId = 82;
        r.edgingId = 83;
        r.surfaceId = 84;
        r.units = 1;
        r.depthValue = 11.5;
        r.angle = 45.0;
        r.orientation = 2;
        r.surfaces = 17;
        r.notes = "through";
        return r;
    }
    // Keeps surfaceId at 84 because readBack asks for the holes of that surface; the other three
    // links are cleared.
    static Row withoutLinks()
    {
        Row r = full();
        r.edgeId = r.contouringId = r.edgingId = 0;
        return r;
    }
    static std::vector<const char*> nullColumns() { return {"edge_id", "contouring_id", "edging_id"}; }
    // Of the four links of a hole, this is the one used for searching, so its NULL form is tested
    // on a row that is never read back.
    static const char* lookupColumn() { return "surface_id"; }
    static void clearLookup(Row& r) { r.surfaceId = 0; }
    static auto& repository(DalContext& c) { return c.holes(); }
    static bool readBack(DalContext& c, IDatabase& db, const Row& saved, Row& out)
    {
        std::vector<Row> rows;
        return c.holes().getBySurfaceId(db, saved.surfaceId, rows) && takeById(rows, saved.id, out);
    }
    static auto fields(const Row& r)
    {
        return std::tie(r.id, r.holeType, r.edgeId, r.name, r.diameter, r.depth, r.top, r.right, r.front, r.bottom,
                        r.left, r.back, r.contouringId, r.edgingId, r.surfaceId, r.units, r.depthValue, r.angle,
                        r.orientation, r.surfaces, r.notes);
    }
};

template <>
struct TableCase<dal::DimensionDrawingRow>
{
    using Row = dal::DimensionDrawingRow;
    static constexpr const char* table = "dimension_drawing";
    static Row full()
    {
        Row r;
        r.name = kAwkwardText;
        r.previewImage = pictureBytes('d');
        r.viewNumber = 2;
        r.viewType = 3;
        // Five values, one for each of the columns ending in common_0 to common_4. The list is
        // also part of the search in readBack, so it serves both as stored data and as a key.
        r.owner = {3, 17, 40, 41, 42};
        r.changeSource = 6;
        r.rectLeft = 1.5;
        r.rectTop = 2.5;
        r.rectWidth = 300.25;
        r.rectHeight = 200.125;
        r.wireframe = true;
        return r;
    }
    static Row withoutLinks()
    {
        Row r = full();
        r.previewImage = QByteArray();
        // Three values leave common_3 and common_4 without one, which is why nullColumns names
        // exactly these two beside the picture.
        r.owner = {3, 17, 40};
        r.wireframe = false;
        return r;
    }
    static std::vector<const char*> nullColumns()
    {
        return {"dimension_drawing_preview_image", "dimension_drawing_common_3", "dimension_drawing_common_4"};
    }
    static const char* lookupColumn() { return nullptr; }
    static void clearLookup(Row&) {}
    static auto& repository(DalContext& c) { return c.dimensionDrawings(); }
    // Searches by change source and owner together. In SQL a comparison with = never holds for
    // NULL, so a query using it on all five columns would miss the three-value owner; the short
    // row therefore tests the lookup as well as the storage.
    static bool readBack(DalContext& c, IDatabase& db, const Row& saved, Row& out)
    {
        std::vector<Row> rows;
        return c.dimensionDrawings().getByIdentifier(db, saved.changeSource, saved.owner, rows) &&
               takeById(rows, saved.id, out);
    }
    static auto fields(const Row& r)
    {
        return std::tie(r.id, r.name, r.previewImage, r.viewNumber, r.viewType, r.owner, r.changeSource, r.rectLeft,
                        r.rectTop, r.rectWidth, r.rectHeight, r.wireframe);
    }
};

template <>
struct TableCase<dal::DimensionLineRow>
{
    using Row = dal::DimensionLineRow;
    static constexpr const char* table = "dimension_line";
    static Row full()
    {
        Row r;
        r.dimensionDrawingId = 91;
        // The start list holds 1 to 5 and the end list 6 to 10, so values that cross from one end
        // of the line to the other are noticed.
        r.startCommon = {1, 2, 3, 4, 5};
        r.startChangeSource = 6;
        r.startIdentifierType = 1;
        r.startFaceType = 17;
        r.startFaceNumbers = 2;
        r.startAttributeType = 27;
        r.startAttributeNumbers = 3;
        r.endCommon = {6, 7, 8, 9, 10};
        r.endChangeSource = 7;
        r.endIdentifierType = 2;
        r.endFaceType = 18;
        r.endFaceNumbers = 4;
        r.endAttributeType = 28;
        r.endAttributeNumbers = 5;
        r.startVertexId = 92;
        r.endVertexId = 93;
        r.carryOver = 12.5;
        r.preferredOrientation = 1;
        return r;
    }
    static Row withoutLinks()
    {
        Row r = full();
        // Shortens the two lists differently: the start keeps three values, leaving columns 3 and
        // 4 NULL, and the end keeps none. Code that applied the length of one list to both would
        // fail.
        r.startCommon = {1, 2, 3};
        r.endCommon = {};
        r.startVertexId = r.endVertexId = 0;
        return r;
    }
    // For the emptied end list only the first and last columns are checked for NULL; those between
    // are covered by the comparison of the lists after reading.
    static std::vector<const char*> nullColumns()
    {
        return {"dimension_line_startcommon_3", "dimension_line_startcommon_4", "dimension_line_endcommon_0",
                "dimension_line_endcommon_4",   "dimension_line_start_vertex_id", "dimension_line_end_vertex_id"};
    }
    static const char* lookupColumn() { return "dimension_drawing_id"; }
    // Removes the drawing from a full row, whose vertices and lists stay filled. The row is then
    // checked in the file alone, since lines are read back through their drawing.
    static void clearLookup(Row& r) { r.dimensionDrawingId = 0; }
    static auto& repository(DalContext& c) { return c.dimensionLines(); }
    static bool readBack(DalContext& c, IDatabase& db, const Row& saved, Row& out)
    {
        std::vector<Row> rows;
        return c.dimensionLines().getByDimensionDrawingId(db, saved.dimensionDrawingId, rows) &&
               takeById(rows, saved.id, out);
    }
    static auto fields(const Row& r)
    {
        return std::tie(r.id, r.dimensionDrawingId, r.startCommon, r.startChangeSource, r.startIdentifierType,
                        r.startFaceType, r.startFaceNumbers, r.startAttributeType, r.startAttributeNumbers,
                        r.endCommon, r.endChangeSource, r.endIdentifierType, r.endFaceType, r.endFaceNumbers,
                        r.endAttributeType, r.endAttributeNumbers, r.startVertexId, r.endVertexId, r.carryOver,
                        r.preferredOrientation);
    }
};

// Runs the shared tests for one row type. Test objects are not reused, so SetUp gives each test
// its own directory and database file, and no rows carry over between tables or tests.
template <class Row>
class RowRoundTripTest : public RepositoryTest
{
protected:
    using Case = TableCase<Row>;

    // Depends on the naming rule that a table's key is its name plus _id, for example
    // control_point_id for control_point. A table that breaks this rule would need its key column
    // stated in its TableCase.
    std::string keyColumn() const { return std::string(Case::table) + "_id"; }

    // Takes the row by non-const reference because save writes the new id into it, and both
    // readBack and the caller need that id. The ASSERT macros leave only this function, so after a
    // failure here the calling test still runs its remaining checks.
    void saveAndExpectBack(Row& row)
    {
        ASSERT_TRUE(Case::repository(*m_context).save(*m_database, row));
        // Must come before the read, since readBack searches with this id; it also catches a save
        // that reports success without assigning a key.
        ASSERT_GT(row.id, 0);
        Row back;
        ASSERT_TRUE(Case::readBack(*m_context, *m_database, row, back));
        // The row read is the actual side and the row saved the expected one. Since id is field 0,
        // the comparison also covers the key.
        expectSameFields(Case::fields(back), Case::fields(row));
    }
};

using Tables = ::testing::Types<dal::SoftwareUserRow, dal::CustomerInfoRow, dal::ProjectRow, dal::WallRow,
                                dal::AssemblyRow, dal::DoorRow, dal::DrawerRow, dal::HardwareRow, dal::BoardRow,
                                dal::SlantingDataRow, dal::NonslantedControlPointRow, dal::ControlPointRow,
                                dal::EdgeRow, dal::SurfaceRow, dal::EdgingRow, dal::ContouringRow, dal::JoineryRow,
                                dal::HoleRow, dal::DimensionDrawingRow, dal::DimensionLineRow>;
// Creates each TYPED_TEST below once per listed type: 20 types and 3 tests make 60 test cases. A
// new table joins all of them by its entry in Tables and its TableCase.
TYPED_TEST_SUITE(RowRoundTripTest, Tables);
} // namespace

TYPED_TEST(RowRoundTripTest, FullyPopulatedRowComesBackFieldForField)
{
    TypeParam row = TestFixture::Case::full();
    // The fixture is a dependent base class here, so its members are visible only through this->
    // or TestFixture.
    this->saveAndExpectBack(row);
}

TYPED_TEST(RowRoundTripTest, ZeroLinksAndMissingValuesAreStoredAsNull)
{
    using Case = typename TestFixture::Case;
    TypeParam row = Case::withoutLinks();
    // Must run first, as it sets the row.id that the NULL queries below use to find the row.
    this->saveAndExpectBack(row);
    // Looks into the file because the round trip alone cannot tell the cases apart: a link stored
    // as 0 and one stored as NULL may both be read as 0. The column name is appended so that a
    // failure says which one held a value.
    for (const char* column : Case::nullColumns())
        EXPECT_TRUE(this->storedIsNull(Case::table, column, this->keyColumn().c_str(), row.id)) << column;

    // The column used for searching cannot be empty in a row that is read back, so it gets a
    // second row with only that link cleared. For walls this is a full row with projectId 0,
    // checked for NULL in project_id.
    if (const char* lookup = Case::lookupColumn()) {
        TypeParam unowned = Case::full();
        Case::clearLookup(unowned);
        ASSERT_TRUE(Case::repository(*this->m_context).save(*this->m_database, unowned));
        EXPECT_TRUE(this->storedIsNull(Case::table, lookup, this->keyColumn().c_str(), unowned.id)) << lookup;
    }
}

TYPED_TEST(RowRoundTripTest, SavingAStoredRowRewritesItInPlace)
{
    using Case = typename TestFixture::Case;
    TypeParam row = Case::full();
    ASSERT_TRUE(Case::repository(*this->m_context).save(*this->m_database, row));
    // Goes from filled to empty on purpose: a rewrite has to put NULL over old values as well as
    // new values over old ones. For a contouring, dimensions 5.5 and 6.5 must vanish, or six
    // values would come back instead of four.
    TypeParam changed = Case::withoutLinks();
    // The copied id is what marks the second save as a change to the stored row and not as a new
    // one.
    changed.id = row.id;
    this->saveAndExpectBack(changed);
    // Catches a save that stores the changes under a fresh id; the round trip would pass in that
    // case, because it searches with whatever id save left behind.
    EXPECT_EQ(changed.id, row.id);
    // Counts the whole table, so the prepared database must start without rows in it. A count of 2
    // would mean the second save had inserted a copy.
    EXPECT_EQ(this->stored(QString("SELECT COUNT(*) FROM \"%1\"").arg(Case::table)).toInt(), 1);
}
