/*
 * Builds a small scene of two stacked boards and a table of checks that send vertical rays through
 * it with the engine's picking queries. The engine must be running before a scene is made, since
 * the scene reaches it through OgreEngine::instance(). A caller makes a scene and hands it to a
 * row's check with the engine and the record its log goes to. Rows hide, corrupt or regroup the
 * boards and do not undo it, and one row counts warnings from zero, so each row needs a new scene
 * and a fresh record.
 */
#pragma once

#include "RecordingLogManager.h"

#include "Assembly.h"
#include "Board.h"
#include "Engine/OgreEngine.h"
#include "Object.h"
#include "Project.h"

#include <OgreEntity.h>
#include <OgreRay.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreSubMesh.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// Two 100 x 50 boards, 20 thick, one above the other (render y 0..20 and -100..-80, the lower
// one shifted by 30 along x), in an assembly of a 1000 x 1000 room with its floor; rays come
// straight down. The same table runs headless and on GL3+.
struct PickScene
{
    static constexpr const char* kMaterial = "PickOak";

    PickScene()
    {
        // Made before the boards, which refer to it by name.
        render::OgreEngine::instance()->createMaterial(kMaterial, render::Material::MT_DEFAULT,
                                                       Ogre::ColourValue(0.6f, 0.4f, 0.2f), 0);
        project = std::make_unique<render::Project>();
        project->set(Ogre::Vector3(1000, 1000, 300));
        project->update(render::Object::AllPending);
        assembly = std::make_unique<render::Assembly>(project.get());
        assembly->set(Ogre::Vector3(1, 1, 1));
        // Cancels the 500 that makeBoard adds, so board coordinates equal render coordinates: the
        // far board's x is 30 + 500 - 500 = 30.
        assembly->setPosition(-500, -500, 0);
        assembly->update(render::Object::AllPending);
        nearBoard = makeBoard(0, 0);
        farBoard = makeBoard(30, -100);
        refresh();
    }

    // The height given here becomes the render frame's y, and the board's 50 side runs along
    // render z. The board keeps a link to the assembly, so it must not outlive the scene.
    std::unique_ptr<render::Board> makeBoard(float x, float height) const
    {
        auto board = std::make_unique<render::Board>(assembly.get());
        board->set(Ogre::Vector3(100, 50, 20), render::Board::ThicknessAlongZ, true);
        board->setMaterial(kMaterial, {1, 1}, 0, Ogre::Vector2::ZERO);
        board->setPosition(x + 500, 500, height);
        board->update(render::Object::AllPending);
        return board;
    }

    void refresh() const
    {
        // No frame is drawn between a change and a pick, so the nodes' world transforms and bounds
        // are brought up to date by hand; without this a ray could meet the old positions.
        render::OgreEngine::instance()->mSceneManager->getRootSceneNode()->_update(true, false);
    }

    // A ray from high above straight down through (x, z) of the render frame.
    static Ogre::Ray down(float x, float z) { return Ogre::Ray(Ogre::Vector3(x, 1000, z), Ogre::Vector3::NEGATIVE_UNIT_Y); }

    // Writes a vertex number far beyond the vertex count into the first triangle of the board.
    static void corrupt(render::Board& board)
    {
        const Ogre::HardwareIndexBufferSharedPtr& buffer =
            board.mesh(render::Board::DetailedMesh)->getSubMesh(0)->indexData->indexBuffer;
        // 60000 fits both index widths. The value written must match the buffer's width: two bytes
        // in a 32-bit buffer would replace only half of an index.
        const std::uint16_t bad16 = 60000;
        const std::uint32_t bad32 = 60000;
        if (buffer->getType() == Ogre::HardwareIndexBuffer::IT_32BIT)
            buffer->writeData(0, sizeof(bad32), &bad32);
        else
            buffer->writeData(0, sizeof(bad16), &bad16);
    }

    // Parents are declared first because members are destroyed in reverse order: the boards go
    // before the assembly, and the assembly before the project.
    std::unique_ptr<render::Project> project;
    std::unique_ptr<render::Assembly> assembly;
    std::unique_ptr<render::Board> nearBoard;
    std::unique_ptr<render::Board> farBoard;
};

struct PickRow
{
    std::string name;
    // A failed ASSERT inside a check returns from that lambda only; the caller goes on.
    std::function<void(PickScene&, render::OgreEngine&, const MessageRecord&)> check;
};

// Matches the engine's log wording. If that text changes the count stays 0, which a check for no
// warnings alone would not notice.
inline int outOfRangeWarnings(const MessageRecord& record)
{
    return static_cast<int>(std::count_if(record.logged.begin(), record.logged.end(), [](const auto& m) {
        return m.text.find("mesh vertex index is out of range") != std::string::npos;
    }));
}

inline std::vector<PickRow> pickRows()
{
    using render::OgreEngine;
    // Render frame: the near board spans x 0..100, z 0..50; the far one x 30..130.
    return {
        {"BoxHitWithoutTriangleGivesNothing",
         [](PickScene& s, OgreEngine& engine, const MessageRecord&) {
             // The outline becomes a right triangle in the same 100 x 50 box. At (90, 45), 90/100
             // + 45/50 = 1.8 is above 1, so the ray crosses the box but misses the triangle; (10,
             // 5) gives 0.2 and hits.
             s.nearBoard->outline().clean();
             s.nearBoard->outline().addPoint({0, 0});
             s.nearBoard->outline().addPoint({100, 0});
             s.nearBoard->outline().addPoint({0, 50});
             s.nearBoard->set(Ogre::Vector3(100, 50, 20), false);
             s.nearBoard->update(render::Object::AllPending);
             // The far board also lies under (90, 45) and would be hit instead.
             s.farBoard->show(false, true);
             s.refresh();
             const Ogre::Ray ray = PickScene::down(90, 45);
             ASSERT_FALSE(engine.getAllIntersections(ray, OgreEngine::OT_BOARD).empty()) << "the box is crossed";
             EXPECT_EQ(engine.intersectSceneRay(ray, OgreEngine::OT_BOARD), nullptr);
             EXPECT_EQ(engine.intersectSceneRay(PickScene::down(10, 5), OgreEngine::OT_BOARD), s.nearBoard.get());
         }},
        {"NearerBoardWinsAndTheFartherIsNotFlattened",
         [](PickScene& s, OgreEngine& engine, const MessageRecord& record) {
             // The bad index works as a tripwire: reading the far board's mesh logs a warning, so
             // a count of 0 after the first pick shows that the mesh was left alone.
             PickScene::corrupt(*s.farBoard);
             Ogre::Vector3 point;
             unsigned long index = 99;
             unsigned short subMesh = 99;
             std::string material;
             const Ogre::Entity* hit =
                 engine.intersectSceneRay(PickScene::down(50, 25), 62, &point, &material, &index, &subMesh);
             ASSERT_NE(hit, nullptr);
             EXPECT_EQ(render::Object::fromEntity(hit), s.nearBoard.get());
             // The top face of the near board, not its underside at 0.
             EXPECT_NEAR(point.y, 20.0f, 1e-3f);
             EXPECT_EQ(material, PickScene::kMaterial);
             EXPECT_GE(s.nearBoard->getSurfaceFromIndice(index, subMesh), 0) << "the pick names a face";
             EXPECT_EQ(outOfRangeWarnings(record), 0);
             // Where only the far board lies under the ray its mesh is read, bad triangle and all.
             EXPECT_EQ(engine.intersectSceneRay(PickScene::down(120, 25), 62), s.farBoard.get());
             // The count is cumulative, so the check for 0 has to come before the pick of the far
             // board.
             EXPECT_GE(outOfRangeWarnings(record), 1);
         }},
        {"ComponentGroupsAreSkippedByEveryQuery",
         [](PickScene& s, OgreEngine& engine, const MessageRecord&) {
             // The cabinet wizard's preview shows its parts in the main scene as a group.
             s.nearBoard->setComponentGroup(OgreEngine::CG_CABINET);
             const Ogre::Ray ray = PickScene::down(50, 25);
             EXPECT_EQ(engine.intersectSceneRay(ray, 62), s.farBoard.get());
             const std::vector<OgreEngine::Intersection> all = engine.getAllIntersections(ray, OgreEngine::OT_BOARD);
             ASSERT_EQ(all.size(), 1u);
             EXPECT_EQ(all[0].object, s.farBoard.get());
             // The ray starts at y 1000 and runs straight down, so the far board's top at -80 is
             // at distance 1080.
             EXPECT_NEAR(all[0].point.y, 1000 - all[0].distance, 1e-3);
             const std::vector<render::Object*> objects = engine.getAllintersectedObjects(ray, OgreEngine::OT_BOARD);
             EXPECT_EQ(objects, std::vector<render::Object*>{s.farBoard.get()});
             // The groups are swapped so that the vertex query has a grouped board to skip too.
             s.farBoard->setComponentGroup(OgreEngine::CG_CABINET);
             s.nearBoard->setComponentGroup(OgreEngine::CG_NONE);
             Ogre::Vector3 point;
             // The far board's corner is nearer the ray, but it is in the group now.
             EXPECT_EQ(render::Object::fromEntity(engine.findVertexNearRay(ray, OgreEngine::OT_BOARD, point, -1)),
                       s.nearBoard.get());
         }},
        {"VertexNearestToTheRayLineWhateverItsDepth",
         [](PickScene& s, OgreEngine& engine, const MessageRecord&) {
             // The far board's corner (30, 0) is 32 from the ray, the near board's corners 55.9.
             Ogre::Vector3 point(7, 7, 7);
             const Ogre::Entity* found = engine.findVertexNearRay(PickScene::down(50, 25), OgreEngine::OT_BOARD, point, -1);
             ASSERT_NE(found, nullptr);
             EXPECT_EQ(render::Object::fromEntity(found), s.farBoard.get());
             // The point returned lies on the ray, at its x and z, not at the corner (30, 0).
             EXPECT_NEAR(point.x, 50, 1e-3);
             EXPECT_NEAR(point.z, 25, 1e-3);
             // The last argument limits the distance from the ray: a corner 32 away is found
             // within 40 but not within 10, while -1 above sets no limit.
             EXPECT_EQ(render::Object::fromEntity(
                           engine.findVertexNearRay(PickScene::down(50, 25), OgreEngine::OT_BOARD, point, 40)),
                       s.farBoard.get());
             // Preset to a value no pick here would give, to show that a failed search leaves the
             // caller's point alone.
             Ogre::Vector3 untouched(7, 7, 7);
             EXPECT_EQ(engine.findVertexNearRay(PickScene::down(50, 25), OgreEngine::OT_BOARD, untouched, 10), nullptr);
             EXPECT_EQ(untouched, Ogre::Vector3(7, 7, 7));
         }},
        {"MaskOf1024HitsOnlySphereHandles",
         [](PickScene& s, OgreEngine& engine, const MessageRecord&) {
             s.nearBoard->showCornerPoints(true);
             // The corner handles are new to the scene and need their transforms before a ray can
             // find them.
             s.refresh();
             const Ogre::Entity* hit = engine.intersectSceneRay(PickScene::down(0.5f, 0.5f), OgreEngine::OT_SPHERE_HANDLE,
                                                                nullptr, nullptr, nullptr, nullptr);
             ASSERT_NE(hit, nullptr);
             EXPECT_EQ(hit->getQueryFlags(), static_cast<Ogre::uint32>(OgreEngine::OT_SPHERE_HANDLE));
             // Both boards lie under this ray, yet neither is a handle.
             EXPECT_EQ(engine.intersectSceneRay(PickScene::down(50, 25), OgreEngine::OT_SPHERE_HANDLE, nullptr,
                                                nullptr, nullptr, nullptr),
                       nullptr);
         }},
        {"MaskOf62NeverHitsTheRoom",
         [](PickScene& s, OgreEngine& engine, const MessageRecord&) {
             const Ogre::Ray floorOnly = PickScene::down(400, 400);
             // Proves that the floor is under the ray, so the miss with 62 below comes from the
             // mask and not from the ray's place.
             const Ogre::Entity* floor = engine.intersectSceneRay(floorOnly, 255, nullptr, nullptr, nullptr, nullptr);
             ASSERT_NE(floor, nullptr);
             EXPECT_EQ(render::Object::fromEntity(floor), s.project.get());
             EXPECT_EQ(engine.intersectSceneRay(floorOnly, 62), nullptr);
             EXPECT_EQ(engine.intersectSceneRay(PickScene::down(50, 25), 62), s.nearBoard.get());
         }},
    };
}
