// The scene export for the 3D PDF: the merged mesh, its materials and the scene text, read
// back as the 3D PDF export's converter reads them.

#include "EngineFixtures.h"

#include "Assembly.h"
#include "Board.h"
#include "Engine/SceneExport.h"
#include "Hardware.h"
#include "Project.h"

#include <OgreCamera.h>
#include <OgreConfigFile.h>
#include <OgreDataStream.h>
#include <OgreEntity.h>
#include <OgreHardwareBufferManager.h>
#include <OgreMeshManager.h>
#include <OgreMeshSerializer.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreSubMesh.h>

#include <QFile>
#include <QTemporaryDir>

#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using render::Board;
using render::Object;
using render::SceneExport;

// "out.mesh" imported into a mesh of its own while the object lives.
class ReadBackMesh
{
public:
    explicit ReadBackMesh(const std::string& path)
        : mMesh(Ogre::MeshManager::getSingleton().createManual("ExportReadBack", Ogre::RGN_DEFAULT))
    {
        std::ifstream file(path, std::ios::binary);
        Ogre::DataStreamPtr stream(new Ogre::FileStreamDataStream(path, &file, false));
        Ogre::MeshSerializer().importMesh(stream, mMesh.get());
    }

    ~ReadBackMesh()
    {
        // The import builds the edge list the file holds; a manual mesh never unloads it.
        mMesh->freeEdgeList();
        while (mMesh->getNumSubMeshes() > 0)
            mMesh->destroySubMesh(0);
        Ogre::MeshManager::getSingleton().remove(mMesh);
    }

    Ogre::Mesh& operator*() const { return *mMesh; }
    Ogre::Mesh* operator->() const { return mMesh.get(); }

private:
    Ogre::MeshPtr mMesh;
};

// The hierarchy as the converter pairs it: name k with parent k and relation line k.
struct Hierarchy
{
    int count = -1;
    std::vector<std::string> names;
    std::vector<int> parents;
    std::vector<std::vector<int>> relations;
};

class SceneExportTest : public GLEngineTest
{
protected:
    void SetUp() override
    {
        GLEngineTest::SetUp();
        scene = engine->mSceneManager;
        engine->createScene(scene);
        camera = scene->createCamera("ExportCamera");
        camera->setFOVy(Ogre::Radian(Ogre::Math::PI / 4));
        engine->createMaterial("Oak", render::Material::MT_DEFAULT, Ogre::ColourValue(0.6f, 0.4f, 0.2f), 0);
        engine->createMaterial("Walnut", render::Material::MT_DEFAULT, Ogre::ColourValue(0.3f, 0.2f, 0.1f), 0);
        project = std::make_unique<render::Project>();
        assembly = std::make_unique<render::Assembly>(project.get());
    }

    void TearDown() override
    {
        boards.clear();
        assembly.reset();
        project.reset();
        scene->destroyCamera(camera);
        GLEngineTest::TearDown();
    }

    // A board of width x length x thickness whose lowest corner stands at the world point.
    Board& addBoard(const Ogre::Vector3& corner, float width, float length, float thickness,
                    const std::string& material = "Oak")
    {
        boards.push_back(std::make_unique<Board>(assembly.get()));
        Board& board = *boards.back();
        board.set(Ogre::Vector3(width, length, thickness), Board::ThicknessAlongZ, true);
        board.setMaterial(material, {1, 1}, 0, Ogre::Vector2::ZERO);
        board.setPosition(corner.x, corner.z, corner.y);
        board.update(Object::AllPending);
        return board;
    }

    bool exportScene(const SceneExport::Names& names = {})
    {
        scene->getRootSceneNode()->_update(true, false);
        return SceneExport(*scene, *camera, names).writeInto(folder.path());
    }

    std::string path(const char* file) const { return (folder.path() + "/" + file).toStdString(); }

    std::vector<std::string> configLines() const
    {
        std::ifstream file(path("out.cfg"));
        std::vector<std::string> lines;
        for (std::string line; std::getline(file, line);)
            lines.push_back(line);
        return lines;
    }

    std::string text(const char* file) const
    {
        std::ifstream in(path(file), std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }

    // Read as the 3D PDF export reads it.
    Hierarchy hierarchy() const
    {
        Ogre::ConfigFile file;
        file.load(path("out.cfg"), "\t:=", true);
        Hierarchy h;
        h.count = std::stoi(file.getSetting("MeshCount", "Hierarchy", "-1"));
        const auto& section = file.getSettingsBySection().at("Hierarchy");
        for (auto [it, end] = section.equal_range("MeshName"); it != end; ++it)
            h.names.push_back(it->second);
        for (auto [it, end] = section.equal_range("MeshParent"); it != end; ++it)
            h.parents.push_back(std::stoi(it->second));
        for (auto [it, end] = section.equal_range("relation"); it != end; ++it) {
            std::istringstream items(it->second);
            h.relations.emplace_back();
            for (int index; items >> index;)
                h.relations.back().push_back(index);
        }
        return h;
    }

    // What the converter needs: as many names as parents and relation lines, parents that name
    // an earlier part, and every sub-mesh of the mesh in exactly one relation with its material
    // in "out.material".
    void expectConverterCanRead(const Hierarchy& h, const Ogre::Mesh& mesh) const
    {
        EXPECT_EQ(h.count, static_cast<int>(h.names.size()));
        ASSERT_EQ(h.parents.size(), h.names.size());
        ASSERT_EQ(h.relations.size(), h.names.size());
        std::multiset<int> used;
        for (std::size_t k = 0; k < h.names.size(); ++k) {
            EXPECT_LT(h.parents[k], static_cast<int>(k)) << h.names[k];
            EXPECT_FALSE(h.relations[k].empty()) << h.names[k];
            used.insert(h.relations[k].begin(), h.relations[k].end());
        }
        ASSERT_EQ(used.size(), mesh.getNumSubMeshes());
        const std::string materials = text("out.material");
        for (unsigned short i = 0; i < mesh.getNumSubMeshes(); ++i) {
            EXPECT_EQ(used.count(i), 1u) << "sub-mesh " << i;
            EXPECT_NE(materials.find("material " + mesh.getSubMesh(i)->getMaterialName() + "\n"), std::string::npos)
                << mesh.getSubMesh(i)->getMaterialName();
        }
    }

    Ogre::SceneManager* scene = nullptr;
    Ogre::Camera* camera = nullptr;
    QTemporaryDir folder;
    std::unique_ptr<render::Project> project;
    std::unique_ptr<render::Assembly> assembly;
    std::vector<std::unique_ptr<Board>> boards;
};

TEST_F(SceneExportTest, WritesTheCameraLightsAndHierarchyLineByLine)
{
    // Spans (-72, 0, -30) to (72, 71, 5.5).
    const Board& board = addBoard(Ogre::Vector3(-72, 0, -30), 144, 35.5f, 71);
    ASSERT_TRUE(exportScene({{board.getId(), "Side"}}));
    const std::vector<std::string> lines = configLines();
    const std::vector<std::string> camera = {"[Camera]",      "TargetX=0.0000",    "TargetY=35.5000",
                                             "TargetZ=-12.2500", "CamVectorX=0",   "CamVectorY=0",
                                             "CamVectorZ=-1",  "Orbit=288.0000",   "Roll=3.1415",
                                             "FOV=0.7854",     "[Lights]"};
    ASSERT_GE(lines.size(), camera.size() + 6);
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 11), camera);
    const Ogre::Vector3 light = scene->getLight("MainLight")->getDerivedDirection();
    EXPECT_EQ(lines[11], "DirX=" + QString::number(light.x, 'f', 4).toStdString());
    EXPECT_EQ(lines[14], "DirDiffuseRGBA=" + std::to_string(engine->mainLightColor().saturateCopy().getAsRGBA()));
    EXPECT_EQ(lines[15], "DirSpecularRGBA=4294967295") << "white";
    EXPECT_EQ(lines[16], "AmbientRGBA=" + std::to_string(scene->getAmbientLight().getAsRGBA()));
    const std::size_t subMeshes = board.entity(Board::DetailedMesh)->getMesh()->getNumSubMeshes();
    std::string relation = "relation=";
    for (std::size_t i = 0; i < subMeshes; ++i)
        relation += std::to_string(i) + " ";
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 17, lines.end()),
              (std::vector<std::string>{"[Hierarchy]", "MeshCount=1", "MeshName=Side", "MeshParent=-1", relation}));

    ReadBackMesh mesh(path("out.mesh"));
    expectConverterCanRead(hierarchy(), *mesh);
    EXPECT_EQ(mesh->getNumSubMeshes(), subMeshes);
    EXPECT_TRUE(mesh->getBounds().contains(Ogre::AxisAlignedBox(-72, 0, -30, 72, 71, 5.5f)));
}

TEST_F(SceneExportTest, TheMeshReadsBackInWorldSpaceWithoutHighlights)
{
    Board& board = addBoard(Ogre::Vector3(100, 20, 30), 60, 40, 18);
    board.select(true, Ogre::ColourValue::Red);
    ASSERT_TRUE(exportScene());
    ReadBackMesh mesh(path("out.mesh"));
    ASSERT_GT(mesh->getNumSubMeshes(), 0u);
    Ogre::AxisAlignedBox read;
    for (unsigned short i = 0; i < mesh->getNumSubMeshes(); ++i) {
        const Ogre::SubMesh& sub = *mesh->getSubMesh(i);
        ASSERT_FALSE(sub.useSharedVertices);
        EXPECT_EQ(sub.operationType, Ogre::RenderOperation::OT_TRIANGLE_LIST);
        const Ogre::VertexData& data = *sub.vertexData;
        const Ogre::VertexElement* position = data.vertexDeclaration->findElementBySemantic(Ogre::VES_POSITION);
        ASSERT_NE(position, nullptr);
        const Ogre::HardwareVertexBufferSharedPtr& buffer = data.vertexBufferBinding->getBuffer(position->getSource());
        std::vector<unsigned char> bytes(buffer->getSizeInBytes());
        buffer->readData(0, bytes.size(), bytes.data());
        for (std::size_t v = 0; v < data.vertexCount; ++v) {
            float* p = nullptr;
            position->baseVertexPointerToElement(bytes.data() + v * buffer->getVertexSize(), &p);
            read.merge(Ogre::Vector3(p[0], p[1], p[2]));
        }
        ASSERT_TRUE(data.vertexBufferBinding->isBufferBound(1));
        const Ogre::HardwareVertexBufferSharedPtr& colours = data.vertexBufferBinding->getBuffer(1);
        std::vector<Ogre::uint32> packed(data.vertexCount);
        colours->readData(0, packed.size() * 4, packed.data());
        const Ogre::uint32 black = Ogre::VertexElement::convertColourValue(
            Ogre::ColourValue::Black, Ogre::VertexElement::getBestColourVertexElementType());
        for (Ogre::uint32 c : packed)
            ASSERT_EQ(c, black) << "sub-mesh " << i;
    }
    EXPECT_TRUE(read.getMinimum().positionEquals(Ogre::Vector3(100, 20, 30), 0.01f)) << read;
    EXPECT_TRUE(read.getMaximum().positionEquals(Ogre::Vector3(160, 38, 70), 0.01f)) << read;

    // A second export writes the same files.
    const std::string first = text("out.mesh") + text("out.cfg") + text("out.material");
    ASSERT_TRUE(exportScene());
    EXPECT_EQ(text("out.mesh") + text("out.cfg") + text("out.material"), first);
    EXPECT_FALSE(Ogre::MeshManager::getSingleton().resourceExists(SceneExport::kMeshName, Ogre::RGN_DEFAULT));
}

TEST_F(SceneExportTest, WallsAndFloorAreOneLastPartWithOnlyTheFloorWhileTheWallsAreHidden)
{
    project->set({100, 60, 80});
    project->update(Object::AllPending);
    addBoard(Ogre::Vector3(0, 0, 0), 60, 40, 18);
    for (const bool walls : {false, true}) {
        SCOPED_TRACE(walls ? "walls shown" : "walls hidden");
        project->showWalls(walls);
        ASSERT_TRUE(exportScene());
        const Hierarchy h = hierarchy();
        ReadBackMesh mesh(path("out.mesh"));
        expectConverterCanRead(h, *mesh);
        ASSERT_EQ(h.names.size(), 2u);
        EXPECT_EQ(h.names.back(), SceneExport::kWallsName);
        EXPECT_EQ(h.parents.back(), -1);
        const std::size_t wallCount = walls ? project->getWallsSubEntities().size() : 1;
        ASSERT_EQ(h.relations.back().size(), wallCount);
        const auto& named = mesh->getSubMeshNameMap();
        for (std::size_t i = 0; i < wallCount; ++i) {
            const auto found = named.find("Wall_" + std::to_string(i));
            ASSERT_NE(found, named.end()) << i;
            EXPECT_EQ(found->second, h.relations.back()[i]);
        }
        EXPECT_EQ(named.count("Wall_1"), walls ? 1u : 0u);
    }
}

TEST_F(SceneExportTest, NamesComeFromTheMapOnOneLineAndEachMaterialIsWrittenOnce)
{
    assembly->set({200, 100, 50});
    assembly->update(Object::AllPending);
    Board& left = addBoard(Ogre::Vector3(0, 0, 0), 60, 40, 18);
    Board& right = addBoard(Ogre::Vector3(100, 0, 0), 60, 40, 18);
    ASSERT_TRUE(exportScene({{left.getId(), "Left\r\nside"}, {assembly->getId(), "Cabinet"}}));
    const Hierarchy h = hierarchy();
    ReadBackMesh mesh(path("out.mesh"));
    expectConverterCanRead(h, *mesh);
    std::map<std::string, int> parentOf;
    for (std::size_t k = 0; k < h.names.size(); ++k)
        parentOf[h.names[k]] = h.parents[k];
    ASSERT_EQ(parentOf.count("Left  side"), 1u) << "line breaks become spaces";
    ASSERT_EQ(parentOf.count(right.entity(Board::DetailedMesh)->getName()), 1u) << "unnamed parts keep their entity's name";
    ASSERT_EQ(parentOf.count("Cabinet"), 1u);
    const int cabinet = static_cast<int>(std::find(h.names.begin(), h.names.end(), "Cabinet") - h.names.begin());
    EXPECT_EQ(parentOf["Left  side"], cabinet);
    EXPECT_EQ(parentOf["Cabinet"], -1);

    const std::string materials = text("out.material");
    std::size_t oak = 0;
    for (std::size_t at = materials.find("material Oak\n"); at != std::string::npos;
         at = materials.find("material Oak\n", at + 1))
        ++oak;
    EXPECT_EQ(oak, 1u);
    for (unsigned short i = 0; i < mesh->getNumSubMeshes(); ++i)
        EXPECT_NE(mesh->getSubMesh(i)->getMaterialName(), render::Assembly::STRETCH_PLANE_MATERIAL);
}

// The file holds what the scene's views draw: not a part hung below another scene's root (as a
// preview hangs its cabinet), nor one below no project; a board of hardware, which is left out,
// hangs in the hardware's container.
TEST_F(SceneExportTest, OnlyTheProjectsPartsOfThisSceneEachUnderItsNearestContainerExported)
{
    assembly->set({200, 100, 50});
    assembly->update(Object::AllPending);
    addBoard(Ogre::Vector3(0, 0, 0), 60, 40, 18);
    render::Hardware rail(assembly.get());
    Board bar(&rail);
    bar.set(Ogre::Vector3(20, 100, 20), Board::ThicknessAlongZ, true);
    bar.setMaterial("Oak", {1, 1}, 0, Ogre::Vector2::ZERO);
    bar.update(Object::AllPending);

    render::Project previewRoom;
    render::Assembly previewCabinet(&previewRoom);
    previewCabinet.set({100, 100, 50});
    previewCabinet.update(Object::AllPending);
    Board previewBoard(&previewCabinet);
    previewBoard.set(Ogre::Vector3(60, 40, 18), Board::ThicknessAlongZ, true);
    previewBoard.setMaterial("Oak", {1, 1}, 0, Ogre::Vector2::ZERO);
    previewBoard.update(Object::AllPending);
    Ogre::SceneManager* preview = engine->createSceneManager("ExportPreviewScene");
    ASSERT_TRUE(previewCabinet.addToScene(preview));

    render::Assembly leftOver(static_cast<render::Project*>(nullptr));
    Board loose(&leftOver);
    loose.set(Ogre::Vector3(60, 40, 18), Board::ThicknessAlongZ, true);
    loose.setMaterial("Oak", {1, 1}, 0, Ogre::Vector2::ZERO);
    loose.update(Object::AllPending);

    ASSERT_TRUE(exportScene({{boards.back()->getId(), "Side"}, {bar.getId(), "Bar"}, {assembly->getId(), "Cabinet"}}));
    const Hierarchy h = hierarchy();
    std::map<std::string, std::string> parentOf;
    for (std::size_t k = 0; k < h.names.size(); ++k)
        parentOf[h.names[k]] = h.parents[k] < 0 ? "" : h.names.at(static_cast<std::size_t>(h.parents[k]));
    EXPECT_EQ(parentOf, (std::map<std::string, std::string>{{"Cabinet", ""}, {"Side", "Cabinet"}, {"Bar", "Cabinet"}}));
    ASSERT_EQ(h.relations.size(), h.names.size());
    previewCabinet.addToScene(scene);
    engine->destroySceneManager(preview);
}

// A part's line list and empty sub-meshes add nothing; a part with nothing else adds no name.
TEST_F(SceneExportTest, LeavesOutLinesEmptySubMeshesAndHiddenParts)
{
    Board& board = addBoard(Ogre::Vector3(0, 0, 0), 60, 40, 18);
    const std::size_t boardSubMeshes = board.entity(Board::DetailedMesh)->getMesh()->getNumSubMeshes();
    Ogre::MeshPtr extra = Ogre::MeshManager::getSingleton().createManual("ExportExtra", Ogre::RGN_DEFAULT);
    auto& buffers = Ogre::HardwareBufferManager::getSingleton();
    for (const auto operation : {Ogre::RenderOperation::OT_LINE_LIST, Ogre::RenderOperation::OT_TRIANGLE_LIST}) {
        Ogre::SubMesh* sub = extra->createSubMesh();
        sub->useSharedVertices = false;
        sub->operationType = operation;
        sub->vertexData = new Ogre::VertexData();
        sub->vertexData->vertexDeclaration->addElement(0, 0, Ogre::VET_FLOAT3, Ogre::VES_POSITION);
        const float points[] = {0, 0, 0, 1, 0, 0, 0, 1, 0};
        auto vertices = buffers.createVertexBuffer(12, 3, Ogre::HardwareBuffer::HBU_STATIC);
        vertices->writeData(0, sizeof(points), points);
        sub->vertexData->vertexBufferBinding->setBinding(0, vertices);
        sub->vertexData->vertexCount = 3;
        sub->indexData->indexBuffer = buffers.createIndexBuffer(Ogre::HardwareIndexBuffer::IT_16BIT, 4,
                                                                Ogre::HardwareBuffer::HBU_STATIC);
        sub->indexData->indexCount = operation == Ogre::RenderOperation::OT_LINE_LIST ? 4 : 0;
        sub->setMaterialName("Oak");
    }
    extra->_setBounds(Ogre::AxisAlignedBox(0, 0, 0, 1, 1, 0));
    Ogre::Entity* entity = scene->createEntity("ExportExtraEntity", extra);
    entity->getUserObjectBindings().setUserAny(Ogre::Any(static_cast<Object*>(boards.back().get())));
    scene->getRootSceneNode()->attachObject(entity);
    Board& hidden = addBoard(Ogre::Vector3(100, 0, 0), 60, 40, 18);
    hidden.show(false, true);

    ASSERT_TRUE(exportScene());
    const Hierarchy h = hierarchy();
    ReadBackMesh mesh(path("out.mesh"));
    expectConverterCanRead(h, *mesh);
    EXPECT_EQ(h.names, std::vector<std::string>{board.entity(Board::DetailedMesh)->getName()});
    EXPECT_EQ(mesh->getNumSubMeshes(), boardSubMeshes);

    scene->getRootSceneNode()->detachObject(entity);
    scene->destroyEntity(entity);
    while (extra->getNumSubMeshes() > 0)
        extra->destroySubMesh(0);
    Ogre::MeshManager::getSingleton().remove(extra);
}

TEST_F(SceneExportTest, NothingExportableRemovesTheFiles)
{
    for (const char* file : {"out.mesh", "out.cfg", "out.material"}) {
        QFile old(folder.path() + "/" + file);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("from an earlier export");
    }
    Board& board = addBoard(Ogre::Vector3(0, 0, 0), 60, 40, 18);
    board.show(false, true);
    EXPECT_FALSE(exportScene());
    for (const char* file : {"out.mesh", "out.cfg", "out.material"})
        EXPECT_FALSE(QFile::exists(folder.path() + "/" + file)) << file;
}

} // namespace
