// The view grid and the outline editor's grid as meshes, and the numbers the overlay layer
// scales, places and names them by.
#include "EngineFixtures.h"

#include "Overlay/PackedColour.h"
#include "View.h"
#include "Views/DimensionItem.h"
#include "Views/IMeasurementOverlay.h"
#include "Views/ViewGrids.h"
#include "Views/ViewOverlayMath.h"

#include <OgreMeshManager.h>
#include <OgreSceneManager.h>
#include <OgreSubMesh.h>

#include <cmath>
#include <limits>

namespace {

using render::View;
using render::ViewGrids;
namespace Math = render::ViewOverlayMath;

struct Vertex
{
    float x, y, z;
    Ogre::uint32 colour;
};

std::vector<Vertex> verticesOf(const Ogre::MeshPtr& mesh)
{
    Ogre::VertexData* data = mesh->getSubMesh(0)->vertexData;
    std::vector<Vertex> out(data->vertexCount);
    data->vertexBufferBinding->getBuffer(0)->readData(0, out.size() * sizeof(Vertex), out.data());
    return out;
}

class Grids : public HeadlessEngineTest
{
protected:
    Ogre::SceneManager* scene() const { return engine->mSceneManager; }
};

TEST_F(Grids, TheViewGridLiesInThePlaneFacingTheViewFaintestLinesFirst)
{
    struct Case
    {
        View::ViewType type;
        int flatAxis;
    };
    ViewGrids grids(scene(), 0);
    for (const Case& c : {Case{View::VT_TOP, 1}, Case{View::VT_LEFT, 0}, Case{View::VT_FRONT, 2}}) {
        grids.initGrid(c.type, 0.1f);
        const std::vector<Vertex> v = verticesOf(grids.gridMesh());
        ASSERT_EQ(v.size(), ViewGrids::kGridVertices);
        float lo = 0, hi = 0, flat = 0;
        for (const Vertex& p : v) {
            const float a[3] = {p.x, p.y, p.z};
            flat = std::max(flat, std::abs(a[c.flatAxis]));
            for (int axis = 0; axis < 3; ++axis) {
                lo = std::min(lo, a[axis]);
                hi = std::max(hi, a[axis]);
            }
        }
        EXPECT_EQ(flat, 0.0f) << c.type;
        EXPECT_NEAR(lo, -400.0f, 1e-3f);
        EXPECT_NEAR(hi, 400.0f, 1e-3f);
        EXPECT_NE(v.front().colour, v.back().colour) << "faintest first, the decade lines last";
        EXPECT_EQ(v.back().colour, render::packedColour(Ogre::ColourValue(0.6f, 0.6f, 0.6f)));
    }
}

TEST_F(Grids, ChangingTheViewTypeRefillsTheSameMesh)
{
    ViewGrids grids(scene(), 0);
    grids.initGrid(View::VT_TOP, 0.1f);
    const Ogre::MeshPtr mesh = grids.gridMesh();
    grids.initGrid(View::VT_FRONT, 1.0f);
    EXPECT_EQ(grids.gridMesh(), mesh);
    EXPECT_NEAR(mesh->getBounds().getMaximum().x, 4000.0f, 1e-2f) << "refilled for the new step";
}

TEST_F(Grids, TheContourGridSpacingSetsItsLinesAndTheirLength)
{
    ViewGrids grids(scene(), 0);
    grids.initContourEditorGrid(View::VT_TOP, 2.0f);
    std::vector<Vertex> v = verticesOf(grids.contourGridMesh());
    ASSERT_EQ(v.size(), 4u * 4000u);
    EXPECT_FLOAT_EQ(v[0].x, -4000.0f);
    EXPECT_FLOAT_EQ(v[v.size() - 4].x, 3998.0f) << "last line";
    EXPECT_FLOAT_EQ(v[1].z - v[0].z, 8000.0f) << "each line 8000 long";
    EXPECT_FLOAT_EQ(v[0].y, 1.0f) << "one unit off the plane";

    grids.initContourEditorGrid(View::VT_TOP, 0.0f);
    v = verticesOf(grids.contourGridMesh());
    EXPECT_EQ(v.size(), 4u * 8000u) << "spacing 0 builds 0.01";
    EXPECT_FLOAT_EQ(v[1].z - v[0].z, 80.0f);
}

TEST_F(Grids, TwoLayersEditSurfacesAtOnceAndLeaveNoContourMeshBehind)
{
    Ogre::MeshManager& meshes = Ogre::MeshManager::getSingleton();
    std::vector<std::string> names;
    {
        ViewGrids first(scene(), 1);
        ViewGrids second(scene(), 2);
        EXPECT_NO_THROW(first.initContourEditorGrid(View::VT_TOP, 1.0f));
        EXPECT_NO_THROW(second.initContourEditorGrid(View::VT_TOP, 1.0f));
        names.push_back(first.contourGridMesh()->getName());
        first.initContourEditorGrid(View::VT_TOP, 0.5f);
        EXPECT_FALSE(meshes.resourceExists(names.back(), "ContourEditorGrid")) << "a replaced mesh leaves";
        names.push_back(first.contourGridMesh()->getName());
        names.push_back(first.contourAxisMesh()->getName());
        names.push_back(second.contourGridMesh()->getName());
        first.destroyContourEditorGrid();
        EXPECT_FALSE(first.contourGridNode());
    }
    for (const std::string& name : names)
        EXPECT_FALSE(meshes.resourceExists(name, "ContourEditorGrid")) << name;
}

TEST_F(Grids, OneRebuildNamesGridAndAxesWithTheSameNumberAndTheNextRebuildTheNext)
{
    ViewGrids grids(scene(), 0);
    grids.initContourEditorGrid(View::VT_FRONT, 1.0f);
    const std::string grid = grids.contourGridMesh()->getName();
    const std::string axis = grids.contourAxisMesh()->getName();
    ASSERT_EQ(grid.rfind("ContourEditorGrid_", 0), 0u);
    EXPECT_EQ(axis, "ContourEditorGridAxis_" + grid.substr(18));
    grids.initContourEditorGrid(View::VT_FRONT, 1.0f);
    EXPECT_EQ(grids.contourGridMesh()->getName(), "ContourEditorGrid_" + std::to_string(std::stoi(grid.substr(18)) + 1));
}

TEST(GridScale, KeepsLinesTwoToTwentyStepsApartAndNeedsAFinitePositiveWidth)
{
    struct Case
    {
        double pixelsPerStep;
        double step;
        std::optional<float> factor;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    for (const Case& c : {Case{1.0, 0.1, 10.0f}, Case{0.05, 0.1, 100.0f}, Case{5.0, 0.1, 1.0f},
                          Case{1.9, 0.1, 10.0f}, Case{30.0, 1.0, 0.1f}, Case{15.0, 1.0, 1.0f}, Case{300.0, 1.0, 0.1f},
                          Case{1e9, 0.1, 0.1f}, Case{0.0, 0.1, std::nullopt}, Case{nan, 0.1, std::nullopt},
                          Case{inf, 0.1, std::nullopt}, Case{5.0, 0.0, std::nullopt}}) {
        const std::optional<float> factor = Math::gridScaleFactor(c.pixelsPerStep, c.step);
        ASSERT_EQ(factor.has_value(), c.factor.has_value()) << c.pixelsPerStep << " " << c.step;
        if (factor)
            EXPECT_NEAR(*factor, *c.factor, *c.factor * 1e-4f) << c.pixelsPerStep << " " << c.step;
    }
}

TEST(ContourGridSize, FollowsTheSpacingInSinglePrecision)
{
    struct Case
    {
        float spacing;
        int span, count, halfLength;
    };
    for (const Case& c : {Case{1.0f, 8000, 8000, 4000}, Case{0.5f, 4000, 8000, 2000}, Case{0.1f, 800, 7999, 400},
                          Case{2.0f, 8000, 4000, 4000}, Case{0.0f, 80, 8000, 40}}) {
        const Math::ContourGridSize size = Math::contourGridSize(c.spacing);
        EXPECT_EQ(size.span, c.span) << c.spacing;
        EXPECT_EQ(size.count, c.count) << c.spacing;
        EXPECT_EQ(size.halfLength, c.halfLength) << c.spacing;
    }
}

TEST(NeighbourNames, ThePerspectiveCameraLookingAlongMinusZSeesTheFrontAndARollTurnsTheNames)
{
    EXPECT_EQ(Math::faceSeen(Ogre::Vector3::NEGATIVE_UNIT_Z), View::VT_FRONT);
    EXPECT_EQ(Math::faceSeen(Ogre::Vector3::NEGATIVE_UNIT_Y), View::VT_TOP);
    EXPECT_EQ(Math::faceSeen(Ogre::Vector3::UNIT_X), View::VT_LEFT);
    const View::NeighborNames names{"Top", "Right", "Bottom", "Left"};
    EXPECT_EQ(Math::turnedNames(names, Math::nameTurn(View::VT_FRONT, Ogre::Quaternion::IDENTITY)), names);
    const Ogre::Quaternion rolled(Ogre::Degree(90), Ogre::Vector3::UNIT_Z);
    const int turn = Math::nameTurn(View::VT_FRONT, rolled);
    const View::NeighborNames shown = Math::turnedNames(names, turn);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(shown[i], names[(i + 3) % 4]) << "edge " << i;
}

TEST(HintWidth, GrowsWithTheWidestTextsAndNeverShrinks)
{
    Math::HintWidths w = Math::hintWidths({30, 50}, {10, 0}, 0);
    EXPECT_EQ(w.panelWidth, 82) << "50 + 10 + 22";
    EXPECT_FLOAT_EQ(w.leftColumn, 50.0f);
    w = Math::hintWidths({20}, {0}, 82);
    EXPECT_EQ(w.panelWidth, 82);
    EXPECT_EQ(Math::hintWidths({20}, {0}, 0).panelWidth, 32) << "no right text: 20 + 12";
}

TEST(DimensionRecords, ANaNHoverIsUnequalToItselfAndTheFrameConversionGoesBothWays)
{
    render::DimensionHoveringData hover;
    EXPECT_TRUE(hover.isSegment);
    EXPECT_FALSE(hover.isValid);
    EXPECT_EQ(hover, render::DimensionHoveringData());
    hover.first.x = std::numeric_limits<float>::quiet_NaN();
    EXPECT_NE(hover, hover);
    render::DimensionHoveringData point;
    point.isPoint = true;
    EXPECT_NE(point, render::DimensionHoveringData()) << "the flags count";

    EXPECT_EQ(render::toRenderFrame({1, 2, 3}), Ogre::Vector3(1, 3, 2));
    EXPECT_EQ(render::toItemFrame({1, 3, 2}), Ogre::Vector3(1, 2, 3));
    EXPECT_EQ(render::toItemFrame(render::toRenderFrame({4, 5, 6})), Ogre::Vector3(4, 5, 6));
    const render::DimensionItem fresh;
    EXPECT_FALSE(fresh.selected);
    EXPECT_EQ(fresh.length, 0.0f);
    EXPECT_TRUE(fresh.labelPolygon.getVertexCount() == 0);
}

} // namespace
