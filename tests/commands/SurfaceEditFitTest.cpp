#include "CommandFixture.h"

#include "EngineFixtures.h"

#include "commands/CSwitchOnOffEditSurfaceCommand.h"

#include "Model/IBoardRenderSide.h"

#include "Assembly.h"
#include "Board.h"
#include "Project.h"

#include <memory>

namespace {

void setOutline(CBoard& board, const std::vector<std::pair<double, double>>& corners)
{
    int id = -1;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        CControlPoint* point = board.getControlPointByNumber(static_cast<int>(i), id);
        point->setLocationX(corners[i].first);
        point->setLocationY(corners[i].second);
    }
}

std::string outline(const CBoard& board)
{
    std::string text;
    for (const CControlPoint& point : board.getContourPoints())
        text += "(" + ModelDump::num(point.getLocationX()) + "," + ModelDump::num(point.getLocationY()) + ")";
    return text;
}

} // namespace

TEST_F(ControllerFixture, LeavingSurfaceEditFitsTheBoxToTheDrawnOutlineAndUndoPutsItBack)
{
    CBoard* bottom = assembly->getBoardByID(1);
    assembly->boards().setCurrentId(1);
    ProjectEditModes::of(*project).surfaceEditMode = true;
    setOutline(*bottom, {{10, 5}, {310, 5}, {310, 205}, {10, 205}});
    const std::string before = dump();

    ASSERT_TRUE(controller->executeCommand(CSwitchOnOffEditSurfaceCommand::create(false), nullptr));

    EXPECT_FALSE(ProjectEditModes::of(*project).surfaceEditMode);
    EXPECT_EQ(ModelDump::vec(bottom->getCoordinates()), "(0,28,5)");
    EXPECT_EQ(ModelDump::vec(bottom->getDimensions()), "(18,300,200)");
    EXPECT_EQ(outline(*bottom), "(0,0)(300,0)(300,200)(0,200)");
    controller->Undo(false);
    EXPECT_TRUE(sameState(dump(), before));
    controller->Redo();
    EXPECT_EQ(ModelDump::vec(bottom->getDimensions()), "(18,300,200)");
}

TEST_F(ControllerFixture, SurfaceEditLeavesAFittingBoardAndEnteringItAlone)
{
    assembly->boards().setCurrentId(1);
    struct Case
    {
        const char* name;
        bool modeBefore;
        bool target;
    };
    for (const Case& c : {Case{"leaving, outline already fits", true, false}, Case{"entering", false, true}}) {
        SCOPED_TRACE(c.name);
        ProjectEditModes::of(*project).surfaceEditMode = c.modeBefore;
        const std::string before = dump();
        CSwitchOnOffEditSurfaceCommand command(c.target);

        EXPECT_EQ(summary(command.Do(model())), "22 ");
        EXPECT_EQ(ProjectEditModes::of(*project).surfaceEditMode, c.target);
        EXPECT_EQ(ModelDump::vec(assembly->getBoardByID(1)->getDimensions()), "(18,564,560)");
        command.Undo(model());
        EXPECT_TRUE(sameState(dump(), before));
    }
}

namespace {

// The bottom board shown in the views: a render board in a headless engine, reached through
// the model's render side.
class ShownBoardFixture : public ControllerFixture
{
protected:
    // A render board that shows which updates it has pending.
    class ViewBoard : public render::Board
    {
    public:
        using Board::Board;
        using Board::pendingUpdates;
    };

    struct RenderSide : IBoardRenderSide
    {
        bool isShown(const CBoard& board) const override { return &board == shown; }
        render::Board* viewBoard(const CBoard& board) const override { return &board == shown ? view : nullptr; }
        bool isHidden(const CBoard&) const override { return false; }
        void setHidden(const CBoard&, bool) override {}
        void setTemporaryColorMaterial(const CBoard&, const QColor&) override {}
        void resetTemporaryColorMaterial(const CBoard&) override {}
        bool hasColorMaterial(const CBoard&) const override { return false; }
        bool boardSpaceSlantedCorners(const CBoard&, FaceCorners&) const override { return false; }
        void recalculateSlantingData(CBoard&) override {}
        void updateViewBoard(const CBoard&, QStringList&) override {}
        bool verifyOutline(CBoard&, std::list<std::string>&) override { return true; }

        const CBoard* shown = nullptr;
        render::Board* view = nullptr;
    };

    void SetUp() override
    {
        ControllerFixture::SetUp();
        render::EngineSetup setup;
        setup.rendering = render::EngineSetup::Rendering::None;
        setup.sink = std::make_unique<RecordingLogManager>(messages);
        ASSERT_TRUE(session.start(store.path() + "/ogre.log", std::move(setup)));
        renderProject = std::make_unique<render::Project>();
        renderAssembly = std::make_unique<render::Assembly>(renderProject.get());
        view = std::make_unique<ViewBoard>(renderAssembly.get());
        bottom = assembly->getBoardByID(1);
        assembly->boards().setCurrentId(1);
        // As the scene routines place it: the model's (18, 564, 560) at (0, 18, 0).
        view->set(Ogre::Vector3(564, 560, 18), render::Board::ThicknessAlongZ, true);
        view->setPosition(18, 0, 0);
        view->update(render::Object::AllPending);
        renderSide.shown = bottom;
        renderSide.view = view.get();
        CBoard::setRenderSide(&renderSide);
        ProjectEditModes::of(*project).surfaceEditMode = true;
    }

    void TearDown() override
    {
        CBoard::setRenderSide(nullptr);
        view.reset();
        renderAssembly.reset();
        renderProject.reset();
        session.stop();
        ControllerFixture::TearDown();
    }

    void drawViewOutline(const std::vector<std::pair<float, float>>& corners)
    {
        view->outline().clean();
        for (const auto& [x, y] : corners)
            view->outline().addPoint({x, y});
    }

    std::string viewOutline() const
    {
        std::string text;
        for (const auto& point : view->outline().controlPoints)
            text += "(" + ModelDump::num(point->location.x) + "," + ModelDump::num(point->location.y) + ")";
        return text;
    }

    static std::string vec(const Ogre::Vector3& v)
    {
        return ModelDump::vec(geometry::Vec3{v.x, v.y, v.z});
    }

    TemporarySettingsStore store;
    MessageRecord messages;
    render::EngineSession session;
    std::unique_ptr<render::Project> renderProject;
    std::unique_ptr<render::Assembly> renderAssembly;
    std::unique_ptr<ViewBoard> view;
    RenderSide renderSide;
    CBoard* bottom = nullptr;
};

} // namespace

TEST_F(ShownBoardFixture, LeavingSurfaceEditFitsToTheRenderOutlineAndUndoRestoresTheRenderBoardInFull)
{
    const std::vector<std::pair<double, double>> drawn{{10, 5}, {310, 5}, {310, 205}, {10, 205}};
    setOutline(*bottom, drawn);
    drawViewOutline({{10, 5}, {310, 5}, {310, 205}, {10, 205}});
    const std::string before = dump();

    ASSERT_TRUE(controller->executeCommand(CSwitchOnOffEditSurfaceCommand::create(false), nullptr));

    EXPECT_EQ(ModelDump::vec(bottom->getCoordinates()), "(0,28,5)");
    EXPECT_EQ(ModelDump::vec(bottom->getDimensions()), "(18,300,200)");
    EXPECT_EQ(outline(*bottom), "(0,0)(300,0)(300,200)(0,200)");
    // The views then rebuild the render board from the fitted model.
    view->set(Ogre::Vector3(300, 200, 18));
    view->setPosition(18, 10, 5);
    view->update(render::Object::AllPending);

    controller->Undo(false);

    EXPECT_TRUE(sameState(dump(), before));
    EXPECT_EQ(vec(view->getDimensions()), "(564,560,18)");
    EXPECT_EQ(vec(view->getPosition()), "(18,0,0)");
    EXPECT_EQ(viewOutline(), "(10,5)(310,5)(310,205)(10,205)");
    EXPECT_EQ(view->pendingUpdates(), 0) << "the render board was updated in full";
    EXPECT_NE(view->entity(render::Board::PlainMesh), nullptr);
}

TEST_F(ShownBoardFixture, TheRenderBoardsOutlineIsTheOneThatIsFitted)
{
    // The model's outline still fills its box; the render outline was drawn smaller.
    drawViewOutline({{0, 0}, {300, 0}, {300, 200}, {0, 200}});

    ASSERT_TRUE(controller->executeCommand(CSwitchOnOffEditSurfaceCommand::create(false), nullptr));

    EXPECT_EQ(ModelDump::vec(bottom->getCoordinates()), "(0,18,0)");
    EXPECT_EQ(ModelDump::vec(bottom->getDimensions()), "(18,300,200)");
}
