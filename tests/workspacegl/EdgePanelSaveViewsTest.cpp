// The main views after Save of an edge panel (joinery, profiles, one edge or two) are as they were
// before the panel: each view's type, its camera's orientation and place, and the board's turn,
// over a wardrobe carcass of 19 mm boards (a standing side, a shelf) and a 6 mm back, each of
// them with its thickness along another axis.

#include "BoxBoard.h"
#include "EdgePanelFixture.h"

#include "Forms/BoardDetailsForm.h"
#include "Forms/ItemFormController.h"
#include "MainView/OgreForm.h"
#include "MainView/OgreViewLayout.h"
#include "Model/CAssembly.h"
#include "Model/CHole.h"
#include "Model/CProject.h"
#include "Model/CSurface.h"
#include "Model/HoleType.h"
#include "Scene/PreviewLayout.h"
#include "Views/OgreView.h"
#include "Views/ViewCamera.h"
#include "Views/ViewServices.h"
#include "Views/ViewTools.h"
#include "Workspace/PV_V21.h"

#include <OgreCamera.h>
#include <OgreSceneNode.h>

#include <QMouseEvent>
#include <QPushButton>

#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using render::View;

// The second number is the board's place in the order in which openCarcass inserts them: side 0,
// shelf 1, back 2. Changing that order means changing these too.
const ItemIdentifier kSide(0, 0, eBoardInAssembly);
const ItemIdentifier kShelf(0, 1, eBoardInAssembly);
const ItemIdentifier kBack(0, 2, eBoardInAssembly);

// Decides which button of the details panel is clicked and whether edgeChanged looks for a joint
// or a profile.
enum class Panel { Joinery, Profile };

struct SaveCase
{
    // Also becomes the name of the test, so it has to be unique and made of letters and digits.
    const char* name;
    const ItemIdentifier* board;
    Panel panel;
    // Must equal the caption of the tab button exactly, because clickTab compares the texts and
    // clicks nothing when none matches.
    const char* tab;
    int views;
    View::ViewType singleViewType; // the type of the one view; unused with four
    std::vector<int> edges;        // the current edge first
    bool orbitPreview = false;
    bool holes = false;            // a hole in every edge of the side and one in its face
};

// Names the row in a failure's message.
void PrintTo(const SaveCase& row, std::ostream* out)
{
    *out << row.name;
}

// What a user sees of one shown main view.
struct Shown
{
    // The cell identifies the view in the layout, so a view that moved to another cell is noticed
    // even if its camera is the same.
    int cell;
    int type;
    Ogre::Quaternion orientation;
    Ogre::Vector3 position;
};

// Makes a hole 8 wide and 5 deep at a place given in the frame of the edge or surface that it is
// then inserted into.
CHole* roundHole(const geometry::Vec3& at)
{
    auto* hole = new CHole;
    hole->setHoleType(eRoundHole);
    hole->setCoordinates(at);
    hole->setDimensions({10, 10, 5});
    hole->setDiameter(8);
    hole->setDepthVal(5);
    return hole;
}

class EdgePanelSave : public EdgePanelFixture, public ::testing::WithParamInterface<SaveCase>
{
protected:
    // googletest sets the parameter before it constructs the fixture, so the board of the current
    // case can already be read here.
    EdgePanelSave() : EdgePanelFixture(*GetParam().board) {}

    // Builds the carcass, stores it and opens it. Sizes and places are given in the order height,
    // width, depth.
    int openCarcass()
    {
        auto project = std::make_unique<CProject>();
        project->setName("Wardrobe");
        project->setProjectDimension({3000, 3000, 3000});
        // Room around the side for a tenon on any of its edges.
        auto* carcass = new CAssembly;
        carcass->setName("Carcass");
        carcass->setDimensions({2100, 1000, 600});
        project->insertAssembly(carcass, -1);
        // In height the side runs from 50 to 2050 of 2100, and in depth from 20 to 580 of 600, so
        // 50 and 20 stay free at its ends.
        auto* side = boxBoard("Side", {2000, 19, 560}, {50, 0, 20}, eWidth);
        carcass->insertBoard(side, -1);
        // The shelf starts at 19, just beside the side, and ends at 19 + 962 = 981, which is 19
        // short of the carcass width. The back begins at depth 560, where the shelf ends.
        carcass->insertBoard(boxBoard("Shelf", {19, 962, 560}, {500, 19, 0}, eHeight), -1);
        carcass->insertBoard(boxBoard("Back", {2000, 962, 6}, {0, 19, 560}, eDepth), -1);
        // The holes are added before the project is stored, so they are part of what the workspace
        // opens.
        if (GetParam().holes) {
            for (int edge = 0; edge < 4; ++edge)
                side->getEdgeByIndex(edge)->insertHole(roundHole({9, 50, 0}), -1);
            int id = -1;
            side->getSurfaceByNumber(0, id)->insertHole(roundHole({100, 100, 0}), -1);
        }
        return openStored(*project);
    }

    OgreViewLayout& mainViews() const { return *central->mainViewForm()->layout(); }

    // Records the visible views in cell order, so two recordings can be compared entry by entry
    // once their sizes agree. Cells are counted from 1. The derived values include the turn and
    // place of the camera's parent nodes.
    std::vector<Shown> shownViews() const
    {
        std::vector<Shown> shown;
        for (int cell = 1; cell < OgreViewLayout::kCellCount; ++cell) {
            render::OgreView* view = mainViews().getOgreView(cell);
            if (view && view->isVisible())
                shown.push_back({cell, view->viewType(), view->getCamera()->getDerivedOrientation(),
                                 view->getCamera()->getDerivedPosition()});
        }
        return shown;
    }

    // The board's turn in the scene is checked as well as the cameras: turning the board would
    // change the picture even with each camera left alone.
    Ogre::Quaternion boardTurn() const { return shownSide()->getSceneNode()->_getDerivedOrientation(); }

    // The views as a user leaves them: their number, the one view's type, the perspective orbited.
    void arrangeViews()
    {
        central->setViewNum(GetParam().views);
        QCoreApplication::processEvents();
        // Only a single view is given a type; with four, the layout's own types are kept.
        if (GetParam().views == 1)
            mainViews().getOgreView(1)->setView(GetParam().singleViewType, true);
        // There may be no perspective view to orbit, as in the case with one front view. Where
        // there is one, it is moved off its starting position, so that a reset to the default
        // would be seen as a change.
        if (render::OgreView* perspective = mainViews().getView(View::VT_PERSPECTIVE, false, true)) {
            perspective->getViewCamera()->rotate(0.7f, -0.5f, 0.0f);
            perspective->getViewCamera()->update();
        }
        QCoreApplication::processEvents();
    }

    // Opens the panel through the board details and returns the form that became visible, or null
    // if the details are not the current form or no panel appeared.
    QWidget* openPanel()
    {
        auto* details = dynamic_cast<BoardDetailsForm*>(window->itemFormController()->currentForm());
        if (!details)
            return nullptr;
        const char* button = GetParam().panel == Panel::Joinery ? "joineryButton" : "contourEdgeButton";
        QTest::mouseClick(details->findChild<QPushButton*>(QLatin1String(button)), Qt::LeftButton);
        QCoreApplication::processEvents();
        // One edge and several edges have different forms, so all four are tried and the visible
        // one is taken.
        for (ItemFormController::FormType type : {ItemFormController::eJoineryForm, ItemFormController::eMultiEdgeJoineryForm,
                                                  ItemFormController::eContouringForm,
                                                  ItemFormController::eMultiEdgeContouringForm})
            if (QWidget* form = window->itemFormController()->getForm(type); form && form->isVisible())
                return form;
        return nullptr;
    }

    // A drag and a wheel step in the preview, as a user looks at the edge from another side.
    void orbitPreview()
    {
        render::OgreView* view = window->getPreviewLayout()->getPerspectiveView();
        ASSERT_NE(view, nullptr);
        const QPoint from(view->width() / 2, view->height() / 2);
        QTest::mousePress(view, Qt::LeftButton, {}, from);
        for (int step = 1; step <= 4; ++step) {
            // The event is built by hand so that it carries the left button as held, which makes
            // it part of a drag. The four steps end at 4 * (20, 30) = (80, 120), where the button
            // is released.
            QMouseEvent move(QEvent::MouseMove, from + QPoint(20 * step, 30 * step), Qt::NoButton, Qt::LeftButton, {});
            QCoreApplication::sendEvent(view, &move);
        }
        QTest::mouseRelease(view, Qt::LeftButton, {}, from + QPoint(80, 120));
        // An angle delta of 120 is one notch of an ordinary mouse wheel.
        QWheelEvent wheel(QPointF(from), QPointF(view->mapToGlobal(from)), QPoint(), QPoint(0, 120), Qt::NoButton, {},
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(view, &wheel);
        QCoreApplication::processEvents();
    }

    // Whether the panel's change reached the model: a joint or a profile on the current edge.
    bool edgeChanged() const
    {
        // Looks at the current edge, the first in the list; further selected edges are not checked
        // here.
        const CEdge* edge = side()->getEdgeByIndex(GetParam().edges.front());
        return GetParam().panel == Panel::Joinery ? edge->hasJoinery() : edge->hasContouring();
    }
};

// Writes one line for each view, for use in failure messages.
std::string describe(const std::vector<Shown>& views)
{
    std::ostringstream text;
    for (const Shown& view : views)
        text << "cell " << view.cell << " type " << view.type << " " << view.orientation << " at " << view.position
             << "\n";
    return text.str();
}

TEST_P(EdgePanelSave, LeavesTheMainViewsAsTheyWereBeforeThePanel)
{
    const SaveCase& row = GetParam();
    // Declared before the scope object, so that it is destroyed after it: the tools are withdrawn
    // while they still exist.
    render::ViewTools tools;
    const render::ViewServicesScope toolsInstalled(nullptr, &tools);
    openCarcass();
    arrangeViews();
    pickEdge(row.edges.front());
    // With a single edge in the case this range is empty and the selection stays as pickEdge left
    // it.
    addToSelection({row.edges.begin() + 1, row.edges.end()});
    // Recorded after the edge is picked, so whatever the pick itself does to the views is not
    // counted against the panel.
    const std::vector<Shown> before = shownViews();
    const Ogre::Quaternion turnBefore = boardTurn();
    // Confirms that the wanted number of views is shown; otherwise the comparison below could pass
    // over too few.
    ASSERT_EQ(before.size(), static_cast<std::size_t>(row.views));

    QWidget* form = openPanel();
    ASSERT_NE(form, nullptr);
    clickTab(*form, QString::fromLatin1(row.tab));
    if (row.orbitPreview)
        orbitPreview();
    auto* save = form->findChild<QPushButton*>(QStringLiteral("saveButton"));
    ASSERT_TRUE(save->isEnabled());
    QTest::mouseClick(save, Qt::LeftButton);
    QCoreApplication::processEvents();
    ASSERT_FALSE(form->isVisible());
    // Without this check the test would also pass when Save did nothing, since the views would
    // then stay still for the wrong reason.
    ASSERT_TRUE(edgeChanged());

    const std::vector<Shown> after = shownViews();
    // The sizes must agree before the loop, which uses one index for both lists.
    ASSERT_EQ(after.size(), before.size()) << describe(after);
    for (std::size_t i = 0; i < before.size(); ++i) {
        SCOPED_TRACE(describe({before[i]}));
        EXPECT_EQ(after[i].cell, before[i].cell);
        EXPECT_EQ(after[i].type, before[i].type);
        // Half a degree, and half a unit for the position below, allow for rounding but not for a
        // visible jump.
        EXPECT_TRUE(after[i].orientation.equals(before[i].orientation, Ogre::Degree(0.5)))
            << "turned to " << after[i].orientation;
        EXPECT_TRUE(after[i].position.positionEquals(before[i].position, 0.5f)) << "moved to " << after[i].position;
    }
    EXPECT_TRUE(boardTurn().equals(turnBefore, Ogre::Degree(0.5))) << "the board turned to " << boardTurn();
}

// The two flags at the end default to false. A row that wants holes must spell out the preview
// flag before it, as in {1}, false, true. In {1, 2} edge 1 is the current one and edge 2 is added
// to the selection.
const SaveCase kCases[] = {
    {"TenonOnTheStandingSide", &kSide, Panel::Joinery, "Tenon", 4, View::VT_PERSPECTIVE, {1}},
    {"MiterOnTheStandingSide", &kSide, Panel::Joinery, "Miter", 4, View::VT_PERSPECTIVE, {1}},
    {"RabbetOnTheSidesOtherEdge", &kSide, Panel::Joinery, "Rabbet", 4, View::VT_PERSPECTIVE, {0}},
    {"MiterOnTheShelf", &kShelf, Panel::Joinery, "Miter", 4, View::VT_PERSPECTIVE, {1}},
    {"RabbetOnTheBack", &kBack, Panel::Joinery, "Rabbet", 4, View::VT_PERSPECTIVE, {1}},
    {"MiterInOnePerspectiveView", &kSide, Panel::Joinery, "Miter", 1, View::VT_PERSPECTIVE, {1}},
    {"MiterInOneFrontView", &kSide, Panel::Joinery, "Miter", 1, View::VT_FRONT, {1}},
    {"RabbetInOneTopView", &kShelf, Panel::Joinery, "Rabbet", 1, View::VT_TOP, {2}},
    {"MiterOnTwoEdges", &kSide, Panel::Joinery, "Miter", 4, View::VT_PERSPECTIVE, {1, 2}},
    {"MiterAfterThePreviewWasOrbited", &kSide, Panel::Joinery, "Miter", 4, View::VT_PERSPECTIVE, {1}, true},
    {"TenonOnASideWithHoles", &kSide, Panel::Joinery, "Tenon", 4, View::VT_PERSPECTIVE, {1}, false, true},
    {"RoundOverOnTheStandingSide", &kSide, Panel::Profile, "Round Over", 4, View::VT_PERSPECTIVE, {1}},
    {"RoundOverOnTheShelfAfterAnOrbit", &kShelf, Panel::Profile, "Round Over", 1, View::VT_PERSPECTIVE, {0}, true},
};

INSTANTIATE_TEST_SUITE_P(Cases, EdgePanelSave, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<SaveCase>& info) { return std::string(info.param.name); });

} // namespace
