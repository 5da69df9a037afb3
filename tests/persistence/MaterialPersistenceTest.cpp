#include "PersistenceTestSupport.h"
#include "ProjectFixture.h"

#include "Model/CMaterial.h"
#include "Persistence/MaterialPersistence.h"
#include "Persistence/ModelPersistence.h"

#include <gtest/gtest.h>

using namespace persistence_test;

namespace {

class MaterialPersistenceTest : public DatabaseTest
{
protected:
    int addMaterial(const std::string& name)
    {
        CMaterial material;
        material.setName(name);
        EXPECT_TRUE(persistence::insertMaterial(material));
        return material.getId();
    }
};

TEST_F(MaterialPersistenceTest, UniqueNamesCountPastTakenOnes)
{
    execute("DELETE FROM material");
    const int walnut = addMaterial("Walnut");
    for (const char* name : {"Oak", "Oak_1", "Birch_2", "Birch_1", "A_b", "Ash_7"})
        addMaterial(name);
    m_database->connect();
    const std::vector<std::tuple<std::string, int, std::string>> cases = {
        {"Walnut", walnut, "Walnut"}, {"Walnut", 0, "Walnut_1"}, {"Oak", 0, "Oak_2"},  {"Birch_2", 0, "Birch_3"},
        {"A_b", 0, "A_b_1"},          {"Ash_7", 0, "Ash_1"},     {"", 0, "_1"},         {"Pine", 0, "Pine"}};
    for (const auto& [wanted, id, expected] : cases)
        EXPECT_EQ(persistence::uniqueMaterialName(*m_database, wanted, id), expected) << wanted << " " << id;
    m_database->disconnect();
}

TEST_F(MaterialPersistenceTest, MissingMaterialLeavesTheGivenOneAlone)
{
    CMaterial material;
    material.setName("Mine");
    EXPECT_FALSE(persistence::loadMaterialById(987654, material));
    EXPECT_EQ(material.getName(), "Mine");
    bool ok = true;
    EXPECT_EQ(persistence::loadMaterialById(987654, ok), nullptr);
    EXPECT_FALSE(ok);
}

TEST_F(MaterialPersistenceTest, InsertUpdateAndIdenticalIgnoreCostAndUnits)
{
    CMaterial material;
    material.setName("Maple");
    material.setThickness(19.0);
    material.setCostPerUnit(10.0);
    ASSERT_TRUE(persistence::insertMaterial(material));
    material.setCostPerUnit(25.5);
    ASSERT_TRUE(persistence::updateMaterial(material));
    bool ok = false;
    auto stored = persistence::loadMaterialById(material.getId(), ok);
    ASSERT_TRUE(ok);
    EXPECT_DOUBLE_EQ(stored->costPerUnit(), 25.5);

    CMaterial twin;
    twin.setName("Maple");
    twin.setThickness(19.0);
    twin.setUnits(eUnits::eImperial);
    EntityCollection<IMaterial> found;
    m_database->connect();
    ASSERT_TRUE(persistence::getIdenticalMaterials(*m_database, twin, found));
    m_database->disconnect();
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found.toStdVector().front()->getId(), material.getId());
}

// The picture is named by image_id; until texture records are attached the loaded id is what
// a save writes back.
TEST_F(MaterialPersistenceTest, LoadedMaterialSavedAgainKeepsItsPicture)
{
    ASSERT_TRUE(execute("INSERT INTO images (path, hash) VALUES ('oak.png', 'abc')"));
    const int image = stored("SELECT MAX(id) FROM images").toInt();
    ASSERT_TRUE(execute(QString("INSERT INTO material (material_name, image_id) VALUES ('Oak', %1)").arg(image)));
    const int oak = stored("SELECT MAX(material_id) FROM material").toInt();
    bool ok = false;
    auto loaded = persistence::loadMaterialById(oak, ok);
    ASSERT_TRUE(ok);
    loaded->setName("Oak, oiled");
    ASSERT_TRUE(persistence::updateMaterial(*loaded));
    EXPECT_EQ(stored(QString("SELECT image_id FROM material WHERE material_id = %1").arg(oak)).toInt(), image);
    CMaterial copy(*static_cast<CMaterial*>(loaded.get()));
    EXPECT_EQ(copy.imageId(), image);
}

// Band edging of a material counts as a use, like a board of it.
TEST_F(MaterialPersistenceTest, ProjectsUsingAMaterialIncludeItsBandEdging)
{
    const int veneer = addMaterial("Veneer");
    const int board = addMaterial("Board");
    ProjectFixture fixture;
    auto* edging = new CEdging();
    edging->setMaterialId(veneer);
    fixture.board->getEdgeByIndex(1)->setEdging(edging);
    fixture.board->setTextureId(board);
    m_database->connect();
    ASSERT_TRUE(ModelPersistence(*m_context, nullptr).saveModel(*m_database, *fixture.customer, *fixture.project));
    m_database->disconnect();

    for (const int material : {veneer, board}) {
        std::vector<std::string> projects;
        ASSERT_TRUE(persistence::getProjectsUsingMaterial(material, projects));
        EXPECT_EQ(projects, std::vector<std::string>{"Kitchen"}) << material;
    }
}

} // namespace
