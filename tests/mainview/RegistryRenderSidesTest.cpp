// The model's render-side seams over the main registry: hidden, colour and origin states and
// the slanted corners live on the registered render objects, and the update commands read them
// back from there; the current edge's profile is tried out on the shown board's holes.

#include "EngineFixtures.h"
#include "../commands/ControllerFixture.h"

#include "Scene/GraphicsHolder.h"
#include "MainView/RegistryRenderSides.h"
#include "commands/CUpdateAssemblyCommand.h"
#include "commands/CUpdateBoardCommand.h"

#include "Model/CContouring.h"
#include "Model/CEdge.h"
#include "Model/EntityGraphOperations.h"

#include "Assembly.h"
#include "Board.h"
#include "Project.h"

#include <list>
#include <memory>
#include <string>
#include <vector>

namespace {

// Sets a render project, assembly and board beside the controller fixture's model and registers
// the last two in the main registry under the identifiers of their model entities. The assembly's
// other boards stay unregistered, which the tests use to see what happens to a board without a
// render object.
class RegistryRenderSidesTest : public ControllerFixture
{
protected:
    void SetUp() override
    {
        ControllerFixture::SetUp();
        render::EngineSetup setup;
        setup.rendering = render::EngineSetup::Rendering::None;
        setup.sink = std::make_unique<RecordingLogManager>(messages);
        // The session starts without rendering, and its log goes to messages through the sink. It
        // has to run before the render objects below are made.
        startEngineOrThrow(session, store.path() + "/ogre.log", std::move(setup), messages);
        renderProject = std::make_unique<render::Project>();
        renderAssembly = std::make_unique<render::Assembly>(renderProject.get());
        renderSide = std::make_unique<render::Board>(renderAssembly.get());
        // The board stands upright: 18 thick along x, with a face of 560 by 720.
        renderSide->set(Ogre::Vector3(18, 560, 720), render::Board::ThicknessAlongX, true);
        GraphicsHolder::m_instance.insertItem(identifierOf(*assembly), renderAssembly.get());
        GraphicsHolder::m_instance.insertItem(identifierOf(*side), renderSide.get());
    }

    void TearDown() override
    {
        // The registry holds plain pointers to objects owned by this fixture, so they are
        // unregistered before they are destroyed. The identifiers are built from the model's
        // entities, so this also comes before the base TearDown. The render objects then go child
        // before parent.
        GraphicsHolder::m_instance.deleteItem(identifierOf(*side));
        GraphicsHolder::m_instance.deleteItem(identifierOf(*assembly));
        seams.reset();
        renderSide.reset();
        renderAssembly.reset();
        renderProject.reset();
        ControllerFixture::TearDown();
    }

    static ItemIdentifier identifierOf(const IEntity& item)
    {
        ItemIdentifier identifier;
        EntityGraphOperations::buildIdentifier(item, identifier);
        return identifier;
    }

    TemporarySettingsStore store;
    MessageRecord messages;
    render::EngineSession session;
    std::unique_ptr<render::Project> renderProject;
    std::unique_ptr<render::Assembly> renderAssembly;
    std::unique_ptr<render::Board> renderSide;
    // Built together with the fixture, before SetUp registers anything, so it has to look render
    // objects up when it is asked. The tests don't call it directly; they go through the model and
    // CBoard::renderSide().
    std::unique_ptr<RegistryRenderSides> seams = std::make_unique<RegistryRenderSides>(GraphicsHolder::m_instance);
};

} // namespace

TEST_F(RegistryRenderSidesTest, BoardStatesLiveOnTheRegisteredRenderBoard)
{
    EXPECT_TRUE(side->isShown());
    side->setHidden(true);
    EXPECT_TRUE(renderSide->isHidden());
    EXPECT_TRUE(side->isHidden());

    side->setColor(QColor(200, 20, 20, 255));
    EXPECT_TRUE(renderSide->temporaryMaterialActive());
    EXPECT_TRUE(side->hasColorMaterial());
    // A colour with alpha 0 takes the temporary material away again instead of painting the board
    // black.
    side->setColor(QColor::fromRgb(0, 0, 0, 0));
    EXPECT_FALSE(renderSide->temporaryMaterialActive());

    // A board without a render object is not shown and keeps no state.
    int id = -1;
    CBoard* other = assembly->getBoardByNumber(1, id);
    ASSERT_NE(other, nullptr);
    ASSERT_NE(other, side);
    // There is no render object to hold the flag, so the call has no effect. The board then counts
    // as neither shown nor hidden, which means isShown() is not simply the opposite of isHidden().
    other->setHidden(true);
    EXPECT_FALSE(other->isShown());
    EXPECT_FALSE(other->isHidden());
}

TEST_F(RegistryRenderSidesTest, UpdateCommandsReadHiddenAndOriginFromTheRenderObjects)
{
    renderAssembly->setHidden(true);
    renderAssembly->setOriginPointVisible(true);
    // The constructor reads both flags from the render assembly, so they must be set before the
    // command is made.
    std::unique_ptr<CUpdateAssemblyCommand> captured(new CUpdateAssemblyCommand(assembly, assembly->modelId()));
    EXPECT_TRUE(captured->hidden);
    EXPECT_TRUE(captured->originShown);

    // The command's fields are the state to apply. Do writes false to both flags and Undo brings
    // back true, the state the render assembly had before.
    captured->hidden = false;
    captured->originShown = false;
    captured->Do(model());
    EXPECT_FALSE(renderAssembly->isHidden());
    EXPECT_FALSE(renderAssembly->originPointVisible());
    captured->Undo(model());
    EXPECT_TRUE(renderAssembly->isHidden());
    EXPECT_TRUE(renderAssembly->originPointVisible());

    renderSide->setHidden(true);
    std::unique_ptr<CUpdateBoardCommand> board(new CUpdateBoardCommand(side));
    EXPECT_TRUE(board->hidden);
}

TEST_F(RegistryRenderSidesTest, SlantedCornersComeFromTheShownBoard)
{
    renderSide->slant(0, false, false, false, 10.0f, 0.0f, 0.0f);
    IBoardRenderSide::FaceCorners corners;
    // The corners are compared with the render board's own, axis by axis and in the same order:
    // two faces of four corners. The model side holds them in another number type, hence the casts
    // to float.
    ASSERT_TRUE(CBoard::renderSide()->boardSpaceSlantedCorners(*side, corners));
    render::Board::FacePoints expected;
    renderSide->generateBoardSpaceSlantedCorners(expected);
    ASSERT_EQ(corners[0].size(), 4u);
    for (std::size_t f = 0; f < 2; ++f) {
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_FLOAT_EQ(static_cast<float>(corners[f][i].x), expected[f][i].x);
            EXPECT_FLOAT_EQ(static_cast<float>(corners[f][i].y), expected[f][i].y);
            EXPECT_FLOAT_EQ(static_cast<float>(corners[f][i].z), expected[f][i].z);
        }
    }
    int id = -1;
    CBoard* other = assembly->getBoardByNumber(1, id);
    // Without a registered render board there are no corners to give, and the call says so by
    // returning false.
    EXPECT_FALSE(CBoard::renderSide()->boardSpaceSlantedCorners(*other, corners));
}

TEST_F(RegistryRenderSidesTest, APlainOutlinePassesTheOutlineCheck)
{
    int id = -1;
    // The same board number that stands for an unregistered board in the tests above. The outline
    // is accepted and no message is added.
    CBoard* bottom = assembly->getBoardByNumber(1, id);
    std::list<std::string> messages;
    EXPECT_TRUE(CBoard::renderSide()->verifyOutline(*bottom, messages));
    EXPECT_TRUE(messages.empty());
}

namespace {

// A 9 round-over along the whole of an edge.
CContouring* roundOver()
{
    // Makes a new object on every call, which the tests pass straight to an edge's setContouring.
    auto* contouring = new CContouring;
    contouring->setContouringType(eContouringRoundOver);
    contouring->setDimension({0, 9, 9});
    contouring->setOffset(10);
    contouring->setLenght(540);
    return contouring;
}

} // namespace

TEST_F(RegistryRenderSidesTest, TheCurrentEdgesRoundOverIsTriedOnTheShownBoardsHoles)
{
    session.engine()->createMaterial("Oak", render::Material::MT_DEFAULT, Ogre::ColourValue(0.6f, 0.4f, 0.2f), 0);
    // Laid flat, so that the outline's 560 by 720 lies in x and y, the plane in which the hole is
    // placed below. The material must exist under its name before it is set, and the update has to
    // run before the outline is read.
    renderSide->set(Ogre::Vector3(560, 720, 18), render::Board::ThicknessAlongZ, true);
    renderSide->setMaterial("Oak", {1, 1}, 0, Ogre::Vector2::ZERO);
    renderSide->update(render::Object::AllPending);
    // An index into the outline: edge 1 runs from control point 1 to control point 2. The current
    // edge is set by edgeId instead, which getEdgeByIndex fills in.
    const int current = 1;
    int edgeId = -1;
    CEdge* edge = side->getEdgeByIndex(current, edgeId);
    ASSERT_NE(edge, nullptr);
    ASSERT_TRUE(side->hasHoles());
    edge->setContouring(roundOver());
    // A through hole 3 from the middle of the current edge, inside the round-over's reach.
    const auto& corners = renderSide->outline().controlPoints;
    ASSERT_EQ(corners.size(), 4u);
    const Ogre::Vector2 middle = (corners[1]->location + corners[2]->location) * 0.5f;
    const Ogre::Vector2 centre = (corners[0]->location + corners[2]->location) * 0.5f;
    // Opposite corners 0 and 2 give the centre of the rectangle. With the edge's middle at (560,
    // 360) and the centre at (280, 360), the hole would land at (557, 360), well within the 9 that
    // the round-over takes off.
    const Ogre::Vector2 at = middle + (centre - middle).normalisedCopy() * 3.0f;
    renderSide->addHole(Ogre::Vector3(at.x, at.y, 0), 4, renderSide->thickness(), true);
    std::list<std::string> messages;

    // The edge already has its contouring, but with no current edge the check does not try it and
    // the hole raises no message.
    side->edges().setCurrentId(-1);
    EXPECT_TRUE(CBoard::renderSide()->verifyOutline(*side, messages)) << "no current edge, nothing to try";
    EXPECT_TRUE(messages.empty());

    side->edges().setCurrentId(edgeId);
    EXPECT_FALSE(CBoard::renderSide()->verifyOutline(*side, messages));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages.front(), "Some surface holes will not be on the surface anymore after contouring/joinery.");
    // The check tries the profile on the render board itself, so it has to take it off again. The
    // edge is back without a profile and the one hole is still there.
    EXPECT_EQ(renderSide->outline().edges[current].mType, render::Edge::eNoProfile) << "the board is left as it was";
    EXPECT_EQ(renderSide->getHolesCount(), 1);
    edge->setContouring(nullptr);
}

namespace {

// A round-over on the current edge with a hole far from it, on a board turned either way.
struct ClearHoleRow
{
    const char* name;
    render::Board::BoardOrientation orientation;
    float depth; // 0: through the board
};

// Combines the render fixture with the rows, so every row runs on a freshly registered board.
class RoundOverClearOfAHole : public RegistryRenderSidesTest, public ::testing::WithParamInterface<ClearHoleRow>
{
};

} // namespace

TEST_P(RoundOverClearOfAHole, IsAccepted)
{
    const ClearHoleRow& row = GetParam();
    session.engine()->createMaterial("Oak", render::Material::MT_DEFAULT, Ogre::ColourValue(0.6f, 0.4f, 0.2f), 0);
    const bool flat = row.orientation == render::Board::ThicknessAlongZ;
    // The size is given per axis, so the 18 has to move with the orientation: z when flat, x when
    // turned. Both boards then have a face of 560 by 720, and the assertion below guards the
    // thickness.
    renderSide->set(flat ? Ogre::Vector3(560, 720, 18) : Ogre::Vector3(18, 560, 720), row.orientation, true);
    ASSERT_FLOAT_EQ(renderSide->thickness(), 18);
    renderSide->setMaterial("Oak", {1, 1}, 0, Ogre::Vector2::ZERO);
    renderSide->update(render::Object::AllPending);
    int edgeId = -1;
    CEdge* edge = side->getEdgeByIndex(1, edgeId);
    ASSERT_NE(edge, nullptr);
    edge->setContouring(roundOver());
    const auto& corners = renderSide->outline().controlPoints;
    // A quarter across and half along: off the face's diagonals, so no side of a face triangle
    // runs through the hole.
    const Ogre::Vector2 at = corners[0]->location * 0.75f + corners[2]->location * 0.25f;
    // Supplies the half-way y, while at supplies the quarter x. With corners at (0, 0) and (560,
    // 720) the hole sits at (140, 360). The diagonals pass x = 140 at y = 180 and y = 540, and the
    // nearest edge is 140 away, far more than the round-over's 9.
    const Ogre::Vector2 along = corners[0]->location * 0.5f + corners[2]->location * 0.5f;
    // A depth of 0 in the row becomes the full thickness of 18; the blind rows keep their 6.
    const float depth = row.depth > 0 ? row.depth : renderSide->thickness();
    renderSide->addHole(Ogre::Vector3(at.x, along.y, 0), 8, depth, true);
    side->edges().setCurrentId(edgeId);
    std::list<std::string> messages;
    EXPECT_TRUE(CBoard::renderSide()->verifyOutline(*side, messages)) << (messages.empty() ? "" : messages.front());
    EXPECT_TRUE(messages.empty());
    edge->setContouring(nullptr);
}

// Through and blind holes, both flat and turned. The row's name becomes the test's suffix.
INSTANTIATE_TEST_SUITE_P(Holes, RoundOverClearOfAHole,
                         ::testing::Values(ClearHoleRow{"ThroughFlat", render::Board::ThicknessAlongZ, 0},
                                           ClearHoleRow{"BlindFlat", render::Board::ThicknessAlongZ, 6},
                                           ClearHoleRow{"ThroughTurned", render::Board::ThicknessAlongX, 0},
                                           ClearHoleRow{"BlindTurned", render::Board::ThicknessAlongX, 6}),
                         [](const auto& info) { return std::string(info.param.name); });
