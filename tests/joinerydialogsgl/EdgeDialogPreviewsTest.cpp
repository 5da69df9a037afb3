// The previews of the modal joinery and contour dialogs with the 3D engine drawing: the edges
// chosen in a dialog's list are green in its view, and a joint or a profile on them, or on the
// wall of the hole that the hole setup form edits, changes the preview board's mesh.

#include "EdgeDialogFixture.h"
#include "ViewPicture.h"
#include "EngineFixtures.h"

#include "Joinery/CJoineryEdgingDialog.h"
#include "Joinery/ContourEdgingDialog.h"

#include "Scene/PreviewLayout.h"
#include "ui/holes/HoleContourDialog.h"

#include "Board.h"
#include "SelectionManager.h"
#include "Views/OgreView.h"

#include <OgreEntity.h>
#include <OgreMesh.h>
#include <OgreRenderWindow.h>
#include <OgreSubMesh.h>

#include <QColor>
#include <QImage>

#include <gtest/gtest.h>

namespace {

// Adds up the vertices that the submeshes own. A submesh using the mesh's shared vertices has no
// vertexData and is passed over. A missing board or entity gives 0, so a caller comparing counts
// should first make sure that the plain count is not 0.
std::size_t verticesOf(render::Board* board)
{
    Ogre::Entity* entity = board ? board->entity(render::Board::DetailedMesh) : nullptr;
    if (!entity)
        return 0;
    std::size_t count = 0;
    const Ogre::MeshPtr& mesh = entity->getMesh();
    for (unsigned short i = 0; i < mesh->getNumSubMeshes(); ++i)
        if (const Ogre::VertexData* data = mesh->getSubMesh(i)->vertexData)
            count += data->vertexCount;
    return count;
}

// Strong green pixels (lighting changes brightness, not hue).
int greenPixels(const QImage& image)
{
    int count = 0;
    const int green = QColor(0, 255, 0).hsvHue();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = QColor::fromRgba(image.pixel(x, y));
            if (pixel.hsvSaturation() < 200 || pixel.value() < 60)
                continue;
            count += std::abs(pixel.hsvHue() - green) <= 8 ? 1 : 0;
        }
    return count;
}

// Tests take a picture and a vertex count of the plain preview, change something in the dialog,
// and compare. Members are destroyed in reverse order, so the session goes before the message
// record and the folder that its log uses.
class EdgeDialogPreviews : public EdgeDialogFixture
{
protected:
    void SetUp() override
    {
        // The engine is started before the base fixture, and TearDown() runs the other way round,
        // so that whatever the base builds or releases finds a running engine.
        render::EngineSetup setup;
        setup.sink = std::make_unique<RecordingLogManager>(engineMessages);
        startEngineOrThrow(session, engineStore.path() + "/ogre.log", std::move(setup), engineMessages);
        EdgeDialogFixture::SetUp();
    }

    void TearDown() override
    {
        EdgeDialogFixture::TearDown();
        session.stop();
    }

    static PreviewLayout& previewOf(QDialog& dialog)
    {
        dialog.resize(800, 680);
        dialog.show();
        // A view has a picture to compare only once its window is really on screen.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        auto* preview = dialog.findChild<PreviewLayout*>(QStringLiteral("previewLayout"));
        EXPECT_NE(preview, nullptr);
        return *preview;
    }

    // Gives null when the preview shows something other than a board.
    static render::Board* boardOf(PreviewLayout& preview)
    {
        return dynamic_cast<render::Board*>(preview.getPreviewObject());
    }

    TemporarySettingsStore engineStore;
    MessageRecord engineMessages;
    render::EngineSession session;
};

TEST_F(EdgeDialogPreviews, TheJoineryDialogShowsTheChosenEdgesGreenWithTheJoint)
{
    CJoineryEdgingDialog dialog(panel.get());
    PreviewLayout& preview = previewOf(dialog);
    render::Board* board = boardOf(preview);
    ASSERT_NE(board, nullptr);
    // The board is fetched once and its count taken before a kind is chosen, so later counts are
    // measured against the same object without a joint.
    const std::size_t plain = verticesOf(board);
    const int greenBefore = greenPixels(viewPicture(*preview.getPerspectiveView()));
    choose(dialog, "Tenon");
    pickInList(dialog, {0, 2});
    // The margin of 50 pixels keeps a few stray edge pixels from passing as a highlighted edge.
    EXPECT_GT(greenPixels(viewPicture(*preview.getPerspectiveView())), greenBefore + 50);
    EXPECT_NE(verticesOf(board), plain) << "the tenons are drawn";
    // Picking the same rows again takes them out of the selection, and both the mesh and the green
    // must return to their starting values.
    pickInList(dialog, {0, 2});
    EXPECT_EQ(verticesOf(board), plain) << "edges taken out are drawn without the joint";
    EXPECT_EQ(greenPixels(viewPicture(*preview.getPerspectiveView())), greenBefore);
    EXPECT_EQ(edge(0)->joinery(), nullptr) << "the model is not touched by the preview";
}

TEST_F(EdgeDialogPreviews, TheContourDialogShowsTheChosenEdgesGreenWithTheProfile)
{
    ContourEdgingDialog dialog(&handler(), panel.get());
    PreviewLayout& preview = previewOf(dialog);
    render::Board* board = boardOf(preview);
    ASSERT_NE(board, nullptr);
    const std::size_t plain = verticesOf(board);
    const int greenBefore = greenPixels(viewPicture(*preview.getPerspectiveView()));
    choose(dialog, "Round over");
    // The size is typed before an edge is picked, so the preview has to apply boxes filled in
    // earlier to an edge chosen later.
    type(box(dialog, "boxRadius"), 6);
    pickInList(dialog, {0});
    EXPECT_GT(greenPixels(viewPicture(*preview.getPerspectiveView())), greenBefore + 50);
    EXPECT_GT(verticesOf(board), plain) << "the rounding adds vertices";
    EXPECT_EQ(edge(0)->contouring(), nullptr) << "the model is not touched by the preview";
}

// Edges picked in the 3D views come chosen, except one whose attributes cannot be combined.
TEST_F(EdgeDialogPreviews, EdgesPickedInTheViewsAreChosenUnlessTheyCannotTakeTheTreatment)
{
    render::SelectionManager* selection = render::SelectionManager::instance();
    ASSERT_NE(selection, nullptr);
    for (int index : {0, 1, 2})
        selection->select({index, nullptr, render::SelectionManager::ST_EDGE}, true);
    dado(*edge(1));
    auto* profile = new CContouring;
    profile->setContouringType(eContouringChamfer);
    profile->setDimension({18, 2, 45});
    edge(2)->setContouring(profile);

    // Reads the handler that both dialogs share, to show that the list and the handler agree.
    const auto chosenIds = [this] { return handler().getSelectedEdgeIds(); };
    // Turns a position in the list into the edge's id, which getEdgeByIndex() hands back through
    // its second argument.
    const auto idAt = [this](int position) {
        int id = -1;
        shelf->getEdgeByIndex(position, id);
        return id;
    };
    {
        // The inner scope destroys the contour dialog before the joinery dialog is built on the
        // same panel.
        ContourEdgingDialog contour(&handler(), panel.get());
        auto* list = contour.findChild<QListWidget*>(QStringLiteral("edgelistWidget"));
        EXPECT_TRUE(list->item(0)->isSelected());
        EXPECT_FALSE(list->item(1)->isSelected()) << "its joinery forbids a profile";
        EXPECT_TRUE(list->item(2)->isSelected());
        EXPECT_EQ(chosenIds(), (std::vector<int>{idAt(0), idAt(2)}));
    }
    CJoineryEdgingDialog joinery(panel.get());
    auto* list = joinery.findChild<QListWidget*>(QStringLiteral("edgelistWidget"));
    EXPECT_TRUE(list->item(0)->isSelected());
    EXPECT_TRUE(list->item(1)->isSelected());
    EXPECT_FALSE(list->item(2)->isSelected()) << "its profile forbids a joint";
    EXPECT_EQ(chosenIds(), (std::vector<int>{idAt(0), idAt(1)}));
    // The selection manager is a single shared instance, so the picked edges are let go before the
    // test ends.
    selection->deselectAll(true);
}

TEST_F(EdgeDialogPreviews, TheHoleSetupFormsContourEdgeDrawsTheProfileOnTheWall)
{
    // Registers the contour dialog as the one the hole form opens; install({}) below takes it out
    // again, so the registration doesn't reach later tests.
    ContourEdgingDialog::installForHoles();
    const std::unique_ptr<HoleSetupForm> form = cupHoleForm();
    form->show();
    // Both counts are kept outside the function, because the dialog and its preview are gone once
    // the click returns.
    std::size_t plain = 0;
    std::size_t profiled = 0;
    answeringModal(
        [&](QDialog& dialog) {
            PreviewLayout& preview = previewOf(dialog);
            plain = verticesOf(boardOf(preview));
            // No edge is picked here: the profile goes on the hole's wall, so choosing the kind is
            // enough to change the mesh.
            choose(dialog, "Cove");
            profiled = verticesOf(boardOf(preview));
            click(dialog, "buttonCancel");
        },
        [&] { QTest::mouseClick(form->findChild<QPushButton*>(QStringLiteral("btnContouring")), Qt::LeftButton); });
    HoleContourDialog::install({});
    // Rules out a preview without a board, for which verticesOf() gives 0 and the next comparison
    // would pass too easily.
    EXPECT_GT(plain, 0u);
    EXPECT_GT(profiled, plain) << "the coved wall has more vertices than the plain one";
    EXPECT_EQ(form->contouringHandler().contouring, nullptr) << "Cancel gives the form no profile";
}

} // namespace
