/*
 * Builds one furnished cabinet in the model together with a render project, for tests that compare
 * what the model holds with what the scene shows. setUp renews the controller's model, loads two
 * materials through a substitute store, builds the item tree and inserts the render project; a
 * test then calls insertAll to draw the cabinet and positions to read back a board's vertices. The
 * identifiers stored while building are the keys for finding items in the model and in the holder.
 * Items are created with new and handed to their container on insertion, so the raw pointers kept
 * here only borrow them. tearDown takes the scene apart before it replaces the model.
 */
#pragma once

#include "Scene/GraphicsHolder.h"
#include "Model/Board2DDimensionBasedOn3D.h"
#include "Model/CAssembly.h"
#include "Model/CBoard.h"
#include "Model/CContouring.h"
#include "Model/CDoor.h"
#include "Model/CDrawer.h"
#include "Model/CEdge.h"
#include "Model/CEdging.h"
#include "Model/CHardware.h"
#include "Model/CHole.h"
#include "Model/CJoinery.h"
#include "Model/CMaterial.h"
#include "Model/CModel.h"
#include "Model/CNonslantedControlPoint.h"
#include "Model/CProject.h"
#include "Model/CSlantingData.h"
#include "Model/CSurface.h"
#include "Model/CTextureImage.h"
#include "Model/HoleType.h"
#include "Model/IModelStore.h"
#include "Model/ModelLoadResult.h"
#include "Model/ModelStore.h"
#include "Scene/ViewRoutines.h"
#include "commands/CController.h"

#include "Assembly.h"
#include "Board.h"
#include "Hardware.h"
#include "Project.h"
#include "Vertex.h"

#include <OgreMath.h>
#include <OgreSubMesh.h>

#include <QObject>

#include <cmath>
#include <memory>
#include <set>
#include <vector>

constexpr int kOak = 5;       // a colour material: red picture, empty path
constexpr int kObjects = 6;   // an objects texture with a picture file path
// An id that the store below does not supply, as it holds only 5 and 6.
constexpr int kUnknown = 99;

// A project of every kind the routines build: an assembly with a shelf (four edges with a
// profile, an outer joinery, banding and an inner joinery, a round and a square surface hole,
// an edge hole), a coloured side, a door with a board and a hardware item with a board, a
// drawer with a board, and a hardware item with a board; with the materials the model reads
// from its store. An engine must run while it is set up.
class SceneProject
{
public:
    // The order is fixed: the materials are loaded into the controller's current model, so that
    // model must be renewed first, and the render project is made from the project that
    // buildProject leaves behind.
    void setUp()
    {
        controller = CController::getController();
        controller->newModel();
        loadMaterials();
        buildProject();
        viewProject.reset(ViewRoutines::insertProject(project, ItemIdentifier(eProjectItem, {}), &holder, &problems));
    }

    // The render assembly is looked up in the holder, so it has to be deleted before the holder is
    // cleared. The controller is shared, and the last newModel keeps this project from staying
    // current for whatever runs next.
    void tearDown()
    {
        ItemIdentifier id(assemblyId, eAssemblyItem);
        ViewRoutines::deleteAssembly(holder.getItem<render::Assembly>(id), id, &holder);
        holder.clear();
        viewProject.reset();
        controller->newModel();
    }

    // The cast is unchecked and relies on the controller holding a CModel.
    CModel* model() const { return static_cast<CModel*>(controller->accessModel()); }
    CAssembly* cabinetModel() const { return project->getAssemblyByID(assemblyId); }

    // The materials the model reads from its store: database id, name, picture colour, path,
    // type and texture scale.
    struct MaterialSpec
    {
        int id;
        const char* name;
        const char* colour;
        // Must not be null, since its first character is read when the texture image is made.
        const char* path;
        int type;
        double scaleX;
        double scaleY;
    };

    // Answers only the two material loads, which both work from specs and ignore any database. The
    // project loads return a default result and the saves report false.
    class MaterialStore : public IModelStore
    {
    public:
        std::vector<MaterialSpec> specs;

        ModelLoadResult loadProject(int, CCustomerInfo&, CProject&, EntityCollection<IMaterial>&) override { return {}; }
        ModelLoadResult loadProjectFrom(CDatabase&, int, int, bool, CCustomerInfo&, CProject&,
                                        EntityCollection<IMaterial>&) override
        {
            return {};
        }
        bool saveProject(CCustomerInfo&, CProject&, std::vector<std::string>&) override { return false; }
        std::string problemIn(CDatabase&) const override { return {}; }
        bool saveTransferredProject(CDatabase&, CCustomerInfo&, CProject&, ProjectTransferHelper&, bool) override
        {
            return false;
        }
        bool loadMaterials(CDatabase&, EntityCollection<IMaterial>& materials) override
        {
            return loadMaterials(materials);
        }
        bool removeFromDeletedWithChildren(IEntity&) override { return false; }
        bool loadMaterials(EntityCollection<IMaterial>& materials) override
        {
            // Each spec gives a fresh material, and the collection takes ownership of it through
            // the unique_ptr.
            for (const MaterialSpec& spec : specs) {
                auto* material = new CMaterial;
                material->setId(spec.id);
                material->setName(spec.name);
                // A small picture filled with the spec's colour gives the material pixels without
                // reading a file.
                QImage picture(4, 4, QImage::Format_ARGB32);
                picture.fill(QColor(spec.colour));
                // The first flag tells whether the path has no characters, so "handle.png" gives
                // false.
                const CTextureImage image(0, QString(spec.path), QString(spec.colour), spec.path[0] == 0, false,
                                          picture);
                material->setTextureImage(&image);
                material->setPath(spec.path);
                material->setTextureType(spec.type);
                material->setScaleX(spec.scaleX);
                material->setScaleY(spec.scaleY);
                materials.insert(std::unique_ptr<IMaterial>(material), -1);
            }
            return true;
        }
    };

    void loadMaterials()
    {
        store.specs = {{kOak, "Oak", "#ff0000", "", 0, 2, 3}, {kObjects, "Handle", "#00ff00", "handle.png", 3, 1, 1}};
        // The installed store is global. It is swapped in just for loadTextures and then put back,
        // because this one is a member and would leave a dangling pointer once the fixture is
        // gone.
        IModelStore* previous = ModelStore::current();
        ModelStore::install(&store);
        model()->loadTextures();
        ModelStore::install(previous);
    }

    // Sizes run height, width, depth, and thickness names the one that is the board's thickness.
    // The shelf's {18, 100, 100} fits the default eHeight, while the side's {800, 18, 500} needs
    // eWidth. The caller owns the board until it is inserted in a container.
    static CBoard* board(const char* name, const geometry::Vec3& size, eDimensionNames thickness = eHeight)
    {
        auto* made = new CBoard;
        made->setName(name);
        made->setAABB(geometry::Vec3{0, 0, 0}, size, thickness, 0, nullptr, nullptr);
        made->setTextureId(kOak);
        return made;
    }

    // Sets both the box dimensions and the diameter whatever the type, so one helper serves round
    // and rectangular holes.
    static CHole* hole(int type, const geometry::Vec3& at)
    {
        auto* made = new CHole;
        made->setHoleType(type);
        made->setCoordinates(at);
        made->setDimensions({10, 10, 5});
        made->setDiameter(8);
        made->setDepthVal(5);
        return made;
    }

    // A top tilted by 40 on its first side: its outline is the slanted one, its pre-slant
    // rectangle kept in the slanting data.
    static CBoard* slantedBoard()
    {
        CBoard* made = board("Slanted top", {18, 400, 300});
        auto* slant = new CSlantingData;
        // These repeat the board's 18, 400 and 300 and must change along with them.
        slant->setHeight(18);
        slant->setWidth(400);
        slant->setDepth(300);
        slant->setVerticalOffset(40);
        // Copies every contour point into a new object under its own index while the outline is
        // still the plain rectangle. This has to come before recalculateSlantingData, after which
        // the outline is the slanted one.
        for (int i = 0; i < made->edgeOrderCount(); ++i) {
            const CControlPoint* at = made->getContourPointByIndex(i);
            slant->insertNonslantedControlPoint(
                new CNonslantedControlPoint(i, new CControlPoint(at->getLocationX(), at->getLocationY())));
        }
        made->setSlantingData(slant);
        made->recalculateSlantingData();
        return made;
    }

    // Each container is inserted in its parent first and then filled through the pointer still
    // held, which is how the identifiers of nested items are gathered along the way.
    void buildProject()
    {
        project = new CProject;
        project->setProjectDimension({2400, 3000, 3000});
        auto* assembly = new CAssembly;
        assembly->setName("Cabinet");
        assembly->setDimensions({800, 600, 500});
        assemblyId = project->insertAssembly(assembly, -1);

        shelf = board("Shelf", {18, 100, 100});
        shelfId = assembly->insertBoard(shelf, -1);
        // The shelf's four edges carry one feature each: 0 the profile, 1 the tenon, 2 the
        // banding, 3 the dado. Edge 0 also gets a hole further down.
        auto* profile = new CContouring;
        profile->setContouringType(1);
        profile->setDimension({3});
        shelf->getEdgeByIndex(0)->setContouring(profile);
        auto* tenon = new CJoinery;
        tenon->setJoineryType(eJoineryTenon);
        tenon->setDimension({10, 5, 5});
        tenon->setLenght(40);
        tenon->setHeigth(6);
        tenon->setIsHCentered(true);
        shelf->getEdgeByIndex(1)->setJoinery(tenon);
        auto* band = new CEdging;
        band->setMaterialId(kOak);
        band->setShortensBy(2);
        shelf->getEdgeByIndex(2)->setEdging(band);
        auto* dado = new CJoinery;
        dado->setJoineryType(eJoineryDado);
        dado->setDimension({4, 6});
        shelf->getEdgeByIndex(3)->setJoinery(dado);
        // Needed as an argument by getSurfaceByNumber; its value is not used afterwards.
        int id = -1;
        shelf->getSurfaceByNumber(0, id)->insertHole(hole(eRoundHole, {9, 30, 0}), -1);
        shelf->getSurfaceByNumber(1, id)->insertHole(hole(eRectangularHole, {9, 60, 60}), -1);
        // The 9 is half of the shelf's thickness of 18.
        shelf->getEdgeByIndex(0)->insertHole(hole(eRoundHole, {9, 50, 0}), -1);

        side = board("Side", {800, 18, 500}, eWidth);
        // The side has this blue as well as the oak texture id that board() gives to every board
        // it makes.
        side->setColor(QColor(0, 0, 255));
        sideId = assembly->insertBoard(side, -1);
        slanted = slantedBoard();
        slantedId = assembly->insertBoard(slanted, -1);

        auto* door = new CDoor;
        door->setDimensions({700, 500, 18});
        doorId = assembly->insertDoor(door, -1);
        doorBoardId = door->insertBoard(board("Door panel", {700, 500, 18}), -1);
        // Hardware inside a door, one level deeper than the rail below. The knob plate's id is the
        // only one not kept, so a test has to reach that board through the knob.
        auto* knob = new CHardware;
        knob->setDimensions({30, 30, 30});
        doorHardwareId = door->insertHardware(knob, -1);
        knob->insertBoard(board("Knob plate", {30, 30, 3}), -1);

        auto* drawer = new CDrawer;
        drawer->setDimensions({150, 500, 450});
        drawerId = assembly->insertDrawer(drawer, -1);
        drawerBoardId = drawer->insertBoard(board("Drawer front", {150, 500, 18}), -1);

        auto* rail = new CHardware;
        rail->setDimensions({20, 20, 400});
        hardwareId = assembly->insertHardware(rail, -1);
        railBoardId = rail->insertBoard(board("Rail plate", {20, 20, 3}), -1);

        // Done last, so the model receives the project complete.
        model()->setCurrentProject(project);
    }

    // Needs setUp to have run, as the cabinet is placed under viewProject. The returned pointer is
    // for looking only: tearDown finds the same assembly by its identifier and deletes it.
    render::Assembly* insertAll()
    {
        return ViewRoutines::insertAssembly(cabinetModel(),
                                            ItemIdentifier(assemblyId, eAssemblyItem), viewProject.get(), &holder, true,
                                            &problems);
    }

    // Collects the vertex positions of the detailed mesh, submesh after submesh, with repeated
    // points left in. Each submesh must have its own vertex data, laid out in buffer 0 exactly as
    // render::Vertex, because the bytes are copied straight into that struct.
    static std::vector<Ogre::Vector3> positions(const render::Board& shown)
    {
        std::vector<Ogre::Vector3> out;
        const Ogre::MeshPtr& mesh = shown.mesh(render::Board::DetailedMesh);
        for (const Ogre::SubMesh* sub : mesh->getSubMeshes()) {
            std::vector<render::Vertex> vertices(sub->vertexData->vertexCount);
            // A submesh without vertices has nothing to read and may have no buffer bound, so it
            // is passed over.
            if (!vertices.empty())
                sub->vertexData->vertexBufferBinding->getBuffer(0)->readData(
                    0, sizeof(render::Vertex) * vertices.size(), vertices.data());
            for (const render::Vertex& v : vertices)
                out.push_back(v.position);
        }
        return out;
    }

    IController* controller = nullptr;
    MaterialStore store;
    // Declared before viewProject, so if tearDown is not reached the render project is still
    // destroyed before the holder it was inserted with.
    GraphicsHolder holder;
    QStringList problems;
    CProject* project = nullptr;
    std::unique_ptr<render::Project> viewProject;
    // Borrowed from the project's tree and assigned anew by every setUp; they are not to be used
    // after tearDown.
    CBoard* shelf = nullptr;
    CBoard* side = nullptr;
    CBoard* slanted = nullptr;
    int slantedId = -1;
    int assemblyId = -1, shelfId = -1, sideId = -1, doorId = -1, doorBoardId = -1;
    int doorHardwareId = -1, drawerId = -1, drawerBoardId = -1, hardwareId = -1, railBoardId = -1;
};
