// Materials with their joined pictures: values as stored, identical materials, copying between
// databases, names, and the projects that use a material.
#include "RepositoryTestSupport.h"

#include "DalTestSupport.h"
#include "PreparedDatabase.h"

using namespace dal_test;

namespace
{
class MaterialTablesTest : public RepositoryTest
{
protected:
    // Fields of the same kind get different values, such as 0.25 and 0.5 for the two scales, so
    // that swapped columns show up. The fractions are exact in binary, which allows comparison
    // with == after storage. No picture is set.
    dal::MaterialRow material(const std::string& name)
    {
        dal::MaterialRow row;
        row.name = name;
        row.recommendedScale = 1.5;
        row.opacity = 37.5;
        row.type = 1;
        row.scaleX = 0.25;
        row.scaleY = 0.5;
        row.width = 1220.0;
        row.length = 2440.0;
        row.thickness = 18.0;
        row.grainDirection = 2;
        row.costPerUnit = 42.75;
        row.imperialUnits = true;
        return row;
    }

    // The row is taken by value, so the new id goes into the copy and the caller's row keeps its
    // old one. Tests have to use the returned id.
    int insert(dal::MaterialRow row)
    {
        EXPECT_TRUE(m_context->materials().insert(*m_database, row));
        return row.id;
    }

    // No seed is passed, so the copy has the full schema and an empty material table. The caller
    // owns the instance.
    std::unique_ptr<CDatabase> otherDatabase(const QString& name)
    {
        const QString path = m_dir.filePath(name);
        EXPECT_TRUE(PreparedDatabase::installIfMissing(PreparedDatabase::pathIn(shareDirectory()), path));
        return std::unique_ptr<CDatabase>(CDatabase::local(path));
    }
};
} // namespace

TEST_F(MaterialTablesTest, ValuesComeBackAsStoredWithTheirPicture)
{
    dal::TextureImageRow picture;
    picture.path = "oak.png";
    picture.hash = "h1";
    picture.isColor = false;
    picture.isStock = true;
    picture.image = pictureBytes('o');
    // The picture goes in first because the material needs its id.
    ASSERT_TRUE(m_context->textureImages().insert(*m_database, picture));

    dal::MaterialRow oak = material(kAwkwardText);
    oak.imageId = picture.id;
    ASSERT_TRUE(m_context->materials().insert(*m_database, oak));
    dal::MaterialRow whole = material("Whole");
    whole.opacity = 40.0;
    whole.imperialUnits = false;
    const int wholeId = insert(whole);

    dal::MaterialRow back;
    ASSERT_TRUE(m_context->materials().getById(*m_database, oak.id, back));
    // The fields are compared by position, so both lists must name them in the same order. A new
    // column has to be added to both.
    expectSameFields(std::tie(back.id, back.name, back.recommendedScale, back.opacity, back.type, back.scaleX,
                              back.scaleY, back.width, back.length, back.thickness, back.grainDirection, back.imageId,
                              back.costPerUnit, back.imperialUnits),
                     std::tie(oak.id, oak.name, oak.recommendedScale, oak.opacity, oak.type, oak.scaleX, oak.scaleY,
                              oak.width, oak.length, oak.thickness, oak.grainDirection, oak.imageId, oak.costPerUnit,
                              oak.imperialUnits));
    EXPECT_EQ(back.opacity, 37.5); // a fractional opacity is not rounded on the way back
    expectSameFields(std::tie(back.textureImage.id, back.textureImage.path, back.textureImage.hash,
                              back.textureImage.isColor, back.textureImage.isStock, back.textureImage.image),
                     std::tie(picture.id, picture.path, picture.hash, picture.isColor, picture.isStock, picture.image));

    // The row still holds the oak and its picture from the previous read. The checks for an empty
    // picture below therefore also prove that reading clears the old picture fields.
    ASSERT_TRUE(m_context->materials().getById(*m_database, wholeId, back));
    EXPECT_EQ(back.opacity, 40.0);
    EXPECT_FALSE(back.imperialUnits);
    // No picture: image id 0 is stored as 0, and the joined picture is empty.
    EXPECT_EQ(stored(QString("SELECT typeof(image_id) || image_id FROM material WHERE material_id = %1").arg(wholeId))
                  .toString(),
              "integer0");
    EXPECT_EQ(back.textureImage.id, 0);
    EXPECT_TRUE(back.textureImage.path.isEmpty());
    EXPECT_FALSE(back.textureImage.isStock);
    EXPECT_TRUE(back.textureImage.image.isNull());

    // For an unknown id the call reports failure and leaves the caller's row as it was, so the
    // name set here must still be there.
    dal::MaterialRow untouched = material("Untouched");
    EXPECT_FALSE(m_context->materials().getById(*m_database, 999, untouched));
    EXPECT_EQ(untouched.name, "Untouched");
}

TEST_F(MaterialTablesTest, UpdateRewritesEveryColumnAndLooseFlagsReadAsSet)
{
    dal::MaterialRow row = material("Birch");
    ASSERT_TRUE(m_context->materials().insert(*m_database, row));
    row.name = "Birch ply";
    // No picture has the id 77. The update must accept it anyway, and reading must not lose the
    // material because the join finds no partner.
    row.imageId = 77;
    row.thickness = 12.0;
    ASSERT_TRUE(m_context->materials().update(row));
    // The update was called without a database, so it opened the connection itself and has to
    // close it again.
    EXPECT_FALSE(m_database->isConnected());
    dal::MaterialRow back;
    ASSERT_TRUE(m_context->materials().getById(row.id, back));
    EXPECT_EQ(back.name, "Birch ply");
    EXPECT_EQ(back.imageId, 77);
    EXPECT_EQ(back.textureImage.id, 77); // names no picture row, still returned
    EXPECT_EQ(back.thickness, 12.0);

    // 2 is neither of the usual flag values. Any value other than 0 must read as true; a
    // comparison with 1 would turn this flag off.
    ASSERT_TRUE(execute("UPDATE material SET imperial_units = 2"));
    ASSERT_TRUE(m_context->materials().getById(row.id, back));
    EXPECT_TRUE(back.imperialUnits);

    dal::TextureImageRow colour;
    colour.hash = "#ff0000";
    ASSERT_TRUE(m_context->textureImages().insert(colour));
    // A colour has no image data, and that is stored as NULL, not as an empty blob. It also comes
    // back as a null byte array.
    EXPECT_TRUE(storedIsNull("images", "image", "id", colour.id));
    // The same loose flag as above, this time read through getAll() on the pictures.
    ASSERT_TRUE(execute("UPDATE images SET is_color = 2"));
    std::vector<dal::TextureImageRow> pictures;
    ASSERT_TRUE(m_context->textureImages().getAll(pictures));
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_TRUE(pictures.front().isColor);
    EXPECT_TRUE(pictures.front().image.isNull());
    dal::TextureImageRow byId;
    ASSERT_TRUE(m_context->textureImages().getById(*m_database, colour.id, byId));
    EXPECT_EQ(byId.hash, "#ff0000");
}

TEST_F(MaterialTablesTest, IdenticalMaterialsMatchNineValuesExactly)
{
    const dal::MaterialRow base = material("Oak");
    const int same = insert(base);
    // Cost, recommended scale, picture and unit system are the four values left out of the
    // comparison. A material that differs in all of them still counts as identical, so its id is
    // expected in the result.
    dal::MaterialRow otherExtras = base;
    otherExtras.costPerUnit = 1.0;
    otherExtras.recommendedScale = 9.0;
    otherExtras.imageId = 5;
    otherExtras.imperialUnits = false;
    const int extras = insert(otherExtras);
    dal::MaterialRow thicker = base;
    // 18.0001 against 18 must not match: the comparison has no tolerance that would hide such a
    // difference.
    thicker.thickness += 0.0001;
    insert(thicker);
    dal::MaterialRow renamed = base;
    // Only the case of the first letter differs, so the name comparison has to be case-sensitive.
    renamed.name = "oak";
    insert(renamed);
    dal::MaterialRow rotated = base;
    rotated.grainDirection = 1;
    insert(rotated);

    std::vector<dal::MaterialRow> rows;
    // The result lists the base row and the one with other extras, in the order of their ids. The
    // thicker, renamed and rotated rows each differ in one compared value and stay out.
    ASSERT_TRUE(m_context->materials().getIdentical(*m_database, base, rows));
    EXPECT_EQ(idsOf(rows), (std::vector<int>{same, extras}));
}

TEST_F(MaterialTablesTest, CopyAllKeepsIdsAndStopsAtAKeyClash)
{
    std::unique_ptr<CDatabase> source = otherDatabase("source.db3");
    std::unique_ptr<CDatabase> target = otherDatabase("target.db3");
    // Copying from an empty table counts as a success.
    EXPECT_TRUE(dal::MaterialRepository::copyAll(*source, *target));

    // %1 occurs twice and both places get the id, while %2 gets ten times the id. For 5 the row is
    // (5, 'm5', 50), which the checks on the copied rows look for.
    for (int id : {3, 5, 8})
        ASSERT_TRUE(runSql(source->path(), {QString("INSERT INTO material (material_id, material_name, image_id) "
                                                    "VALUES (%1, 'm%1', %2)")
                                                .arg(id)
                                                .arg(id * 10)}));
    EXPECT_TRUE(dal::MaterialRepository::copyAll(*source, *target));
    std::vector<dal::MaterialRow> copied;
    ASSERT_TRUE(m_context->materials().getAll(*target, copied));
    // The ids have gaps, so a copy that let the target number its rows would give 1, 2, 3 instead
    // of 3, 5, 8. Projects refer to materials by these ids.
    EXPECT_EQ(idsOf(copied), (std::vector<int>{3, 5, 8}));
    EXPECT_EQ(copied.at(1).imageId, 50);
    EXPECT_EQ(copied.at(1).name, "m5");

    std::unique_ptr<CDatabase> clashing = otherDatabase("clashing.db3");
    // The target already has its own material 5, which clashes with the second of the three rows
    // to be copied.
    ASSERT_TRUE(runSql(clashing->path(), {"INSERT INTO material (material_id, material_name) VALUES (5, 'mine')"}));
    EXPECT_FALSE(dal::MaterialRepository::copyAll(*source, *clashing));
    std::vector<dal::MaterialRow> partial;
    ASSERT_TRUE(m_context->materials().getAll(*clashing, partial));
    // Row 3 was copied before the clash and stays, row 5 is still the target's own, and row 8 is
    // never reached. A caller that gets false must expect a partly filled table, since nothing is
    // rolled back.
    EXPECT_EQ(idsOf(partial), (std::vector<int>{3, 5}));
    EXPECT_EQ(partial.at(1).name, "mine");
    source->disconnect();
    target->disconnect();
    clashing->disconnect();
}

TEST_F(MaterialTablesTest, DeleteAllLeavesThePicturesAndNamesListWhatIsLeft)
{
    std::vector<std::pair<int, std::string>> names;
    // An empty table gives success and an empty list, not a failure.
    ASSERT_TRUE(m_context->materials().getNames(*m_database, names));
    EXPECT_TRUE(names.empty());

    dal::TextureImageRow picture;
    picture.path = "walnut.png";
    ASSERT_TRUE(m_context->textureImages().insert(*m_database, picture));
    const int walnut = insert(material("Walnut"));
    const int ash = insert(material("Ash"));
    ASSERT_TRUE(m_context->materials().getNames(*m_database, names));
    // The names come in the order of their ids, not of the alphabet: Walnut was inserted first and
    // stands before Ash.
    EXPECT_EQ(names, (std::vector<std::pair<int, std::string>>{{walnut, "Walnut"}, {ash, "Ash"}}));

    ASSERT_TRUE(m_context->materials().deleteAll(*m_database));
    EXPECT_EQ(stored("SELECT COUNT(*) FROM material").toInt(), 0);
    // Deleting the materials must not touch the picture table, so the one picture is still
    // counted.
    EXPECT_EQ(stored("SELECT COUNT(*) FROM images").toInt(), 1);
}

TEST_F(MaterialTablesTest, ProjectsUsingAMaterialIncludeBandEdgingAndEveryContainer)
{
    // The fixture writes these two ids as plain numbers in its SQL, so a change here has to be
    // made there too.
    constexpr int M = 7;
    constexpr int other = 8;
    // Each project reaches the material by a different path. For Alpha it runs from board 103 to
    // hardware 31, drawer 21, assembly 12 and project 2. Clean is the control that must not be
    // found for material 7. Owners are inserted before the rows that refer to them.
    const QStringList fixture{
        "INSERT INTO project (project_id, project_project_name) VALUES "
        "(1, 'Beta'), (2, 'Alpha'), (3, 'Edged'), (4, 'Clean'), (5, 'Doors'), (6, 'Holed'), (7, 'Legs')",
        "INSERT INTO assembly (assembly_id, project_id) VALUES (11, 1), (12, 2), (13, 3), (14, 4), (15, 5), (16, 6), "
        "(17, 7)",
        // Beta: two boards of the material directly in its assembly, listed once.
        "INSERT INTO board (board_id, assembly_id, material_id) VALUES (101, 11, 7), (102, 11, 7)",
        // Alpha: a board in a hardware item in a drawer.
        "INSERT INTO drawer (drawer_id, assembly_id) VALUES (21, 12)",
        "INSERT INTO hardware (hardware_id, drawer_id) VALUES (31, 21)",
        "INSERT INTO board (board_id, hardware_id, material_id) VALUES (103, 31, 7)",
        // Edged: the board is of another material, its edge banded with this one.
        "INSERT INTO board (board_id, assembly_id, material_id) VALUES (104, 13, 8)",
        "INSERT INTO edging (edging_id, material_id) VALUES (41, 7)",
        "INSERT INTO edge (edge_id, board_id, edging_id) VALUES (51, 104, 41)",
        // Clean: nothing of the material.
        "INSERT INTO board (board_id, assembly_id, material_id) VALUES (105, 14, 8)",
        "INSERT INTO edging (edging_id, material_id) VALUES (42, 8)",
        "INSERT INTO edge (edge_id, board_id, edging_id) VALUES (52, 105, 42)",
        // Doors: a board directly in a door.
        "INSERT INTO door (door_id, assembly_id) VALUES (61, 15)",
        "INSERT INTO board (board_id, door_id, material_id) VALUES (106, 61, 7)",
        // Holed: a hole in a surface of a board carries edging of the material.
        "INSERT INTO board (board_id, assembly_id, material_id) VALUES (107, 16, 8)",
        "INSERT INTO surface (surface_id, board_id) VALUES (71, 107)",
        "INSERT INTO edging (edging_id, material_id) VALUES (43, 7)",
        "INSERT INTO hole (hole_id, surface_id, edging_id) VALUES (81, 71, 43)",
        // Legs: a board in a hardware item of the assembly.
        "INSERT INTO hardware (hardware_id, assembly_id) VALUES (32, 17)",
        "INSERT INTO board (board_id, hardware_id, material_id) VALUES (108, 32, 7)",
    };
    ASSERT_TRUE(runSql(m_path, fixture));

    // The list starts with an entry to show that the call appends to it and does not clear it
    // first.
    std::vector<std::string> projects{"earlier"};
    ASSERT_TRUE(m_context->materials().getProjectsUsingMaterial(*m_database, M, projects));
    // The added names are sorted by name, not by project id: Alpha is project 2 and Beta project
    // 1. Beta appears once although boards 101 and 102 both use the material.
    EXPECT_EQ(projects, (std::vector<std::string>{"earlier", "Alpha", "Beta", "Doors", "Edged", "Holed", "Legs"}));

    std::vector<std::string> usingOther;
    // Edged and Holed use material 8 for their boards and material 7 only for edging, so they
    // appear in both results. Clean uses 8 for both its board and its edging and is still listed
    // once.
    ASSERT_TRUE(m_context->materials().getProjectsUsingMaterial(other, usingOther));
    EXPECT_FALSE(m_database->isConnected());
    EXPECT_EQ(usingOther, (std::vector<std::string>{"Clean", "Edged", "Holed"}));

    std::vector<std::string> unused;
    // No row refers to material 99, which is a success with nothing added.
    ASSERT_TRUE(m_context->materials().getProjectsUsingMaterial(*m_database, 99, unused));
    EXPECT_TRUE(unused.empty());
}
