// The joinery panels of one edge and of several, reached from the board details panel of the
// workspace with its 3D views, on a real application database: Save is one undo step that
// changes the board's mesh in the main view, and the record is stored with the project; the
// slots' colours in the preview, the refusals at the dock, Cancel and a selection change.

#include "ShopProject.h"
#include "ViewPicture.h"
#include "SpinBoxTyping.h"
#include "EdgePanelFixture.h"

#include "../projects/ApplicationDatabase.h"

#include "Forms/BoardDetailsForm.h"
#include "Forms/ItemFormController.h"
#include "Model/CAssembly.h"
#include "Model/CBoard.h"
#include "Model/CProject.h"
#include "Model/CEdge.h"
#include "Model/CJoinery.h"
#include "Widgets/FractionSpinBox.h"
#include "commands/CChangeCurrentLevelCommand.h"
#include "commands/CNestedCommands.h"
#include "Model/eHierarchyLevelType.h"
#include "ui/joinery-and-contouring/AbstractJoinerySetupPage.h"
#include "ui/joinery-and-contouring/JoineryForm.h"
#include "ui/joinery-and-contouring/MultiEdgeJoineryForm.h"
#include "ui/joinery-and-contouring/MultiEdgePanelSlots.h"
#include "ui/joinery-and-contouring/AbstractMultiEdgeJoinerySetupPage.h"
#include "Model/CEdging.h"

#include "Model/CControlPoint.h"
#include "Scene/PreviewLayout.h"

#include "MainView/OgreForm.h"
#include "MainView/OgreViewLayout.h"
#include "Views/OgreView.h"
#include "Views/ViewServices.h"
#include "Views/ViewTools.h"

#include <OgreCamera.h>
#include <OgreRenderWindow.h>

#include <QAction>
#include <QApplication>
#include <QColor>
#include <QMouseEvent>
#include <QImage>

#include <QPushButton>
#include <QSqlQuery>

#include <algorithm>

namespace {

// The pixels of a strong colour of about the hue given. The preview's lights tint a face by up to
// some 15 degrees of hue with its angle; the slot colours lie at least 48 degrees apart.
int pixelsOfHue(const QImage& image, const QColor& colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = QColor::fromRgba(image.pixel(x, y));
            // Grey pixels have no hue (Qt gives -1) and pale or dark ones an unsteady one, so they
            // are dropped before the hue is used in arithmetic.
            if (pixel.hsvSaturation() < 200 || pixel.value() < 60)
                continue;
            // Hue is a circle, so the shorter way round counts: hues 350 and 10 differ by 340, and
            // 360 - 340 = 20 still matches. The tolerance of 20 covers the 15 degrees of tint and
            // stays under half of 48, so no pixel can count for two slot colours.
            const int apart = std::abs(pixel.hsvHue() - colour.hsvHue());
            count += std::min(apart, 360 - apart) <= 20 ? 1 : 0;
        }
    return count;
}

// "Side" with its third corner cut off: five edges.
void cutCorner(CBoard& board)
{
    std::vector<Ogre::Vector2> corners;
    // The positions are copied out by value, because the board's points are cleared further down.
    // The board must have at least four contour points.
    for (int i = 0; i < 4; ++i) {
        const CControlPoint* p = board.getContourPointByIndex(i);
        corners.emplace_back(static_cast<float>(p->getLocationX()), static_cast<float>(p->getLocationY()));
    }
    // Both offsets start at corner 2 and run 50 along its two sides. With corner 1 at (400, 0),
    // corner 2 at (400, 500) and corner 3 at (0, 500), "back" is (0, -50) and "on" is (-50, 0), so
    // the corner gives way to (400, 450) and (350, 500).
    const Ogre::Vector2 back = (corners[1] - corners[2]).normalisedCopy() * 50;
    const Ogre::Vector2 on = (corners[3] - corners[2]).normalisedCopy() * 50;
    const std::vector<Ogre::Vector2> outline{corners[0], corners[1], corners[2] + back, corners[2] + on, corners[3]};
    // The old edges go before the points they run between, and both lists must be empty before the
    // new outline is inserted.
    board.clearEdges();
    board.controlPoints().clear();
    std::vector<CControlPoint*> points;
    for (const Ogre::Vector2& at : outline) {
        // The board is given the raw pointer and nothing here deletes it. The vector only keeps
        // the points in outline order for the edges made below.
        points.push_back(new CControlPoint(at.x, at.y));
        board.insertControlPoint(points.back());
    }
    for (std::size_t i = 0; i < points.size(); ++i) {
        auto* edge = new CEdge;
        edge->setStartPoint(points[i]);
        // The remainder closes the outline: of five points the last edge, index 4, ends at point
        // 0. Edge i starts at point i, so edge 2 is the cut and edges 3 and 4 follow it.
        edge->setEndPoint(points[(i + 1) % points.size()]);
        board.insertEdge(edge);
    }
}

// Adds the ways into the joinery panels to the edge fixture. Each opener goes through the board
// details panel's Joinery button as a user would and returns the open form, or nullptr when it
// could not get there, so a test must assert the result before using it.
class JoineryFromTheDock : public EdgePanelFixture
{
protected:
    JoineryFromTheDock() : EdgePanelFixture(shop::kSide) {}

    // The shop with "Side" of five edges.
    int openFiveEdgedShop()
    {
        // This shop is only a source: it is cut, handed to openStored and deleted on return. The
        // tests must reach the opened board through side(), never through this copy. The cut
        // relies on "Side" being the first board of the first assembly.
        std::unique_ptr<CProject> shop(shop::build());
        int id = -1;
        cutCorner(*shop->getAssemblyByNumber(0, id)->getBoardByNumber(0, id));
        return openStored(*shop);
    }

    // Needs exactly one edge picked beforehand, so that the board details form is the current one
    // and its button leads to the single-edge panel.
    JoineryForm* openJoinery()
    {
        auto* details = dynamic_cast<BoardDetailsForm*>(window->itemFormController()->currentForm());
        EXPECT_NE(details, nullptr);
        // An EXPECT reports but goes on, and an ASSERT cannot be used in a function that returns a
        // value, so the way out is written by hand.
        if (!details)
            return nullptr;
        QTest::mouseClick(details->findChild<QPushButton*>(QStringLiteral("joineryButton")), Qt::LeftButton);
        QCoreApplication::processEvents();
        auto* form = window->itemFormController()->getCastedForm<JoineryForm>(ItemFormController::eJoineryForm);
        EXPECT_TRUE(form && form->isVisible());
        return form;
    }

    // The shop opened, its edge picked, Joinery clicked, a tenon chosen and its depth typed: held
    // by the panel, not saved.
    JoineryForm* openTypedTenon()
    {
        openShop();
        pickEdge();
        JoineryForm* form = openJoinery();
        if (!form)
            return nullptr;
        // The spin box is looked up inside the tenon's own page, since other pages, such as the
        // rabbet's, have a "valueZSpinBox" too and a search from the form could find the wrong
        // one.
        clickTab(*form, QStringLiteral("Tenon"));
        commit(*form->page(JoineryForm::TenonTab)->findChild<FractionSpinBox*>(QStringLiteral("valueZSpinBox")),
               QStringLiteral("10"));
        return form;
    }

    // The edges picked, Joinery clicked: the panel of several edges.
    MultiEdgeJoineryForm* openMultiEdge(const std::vector<int>& more)
    {
        // The edge of pickEdge() always belongs to the selection and "more" only adds to it: {0,
        // 2} opens the panel with three slots, for edges 0, 1 and 2.
        pickEdge();
        addToSelection(more);
        auto* details = dynamic_cast<BoardDetailsForm*>(window->itemFormController()->currentForm());
        EXPECT_NE(details, nullptr);
        if (!details)
            return nullptr;
        QTest::mouseClick(details->findChild<QPushButton*>(QStringLiteral("joineryButton")), Qt::LeftButton);
        QCoreApplication::processEvents();
        // The same button leads to another form when several edges are selected, so this asks for
        // the multi-edge type; the single-edge form would not be the one shown.
        auto* form = window->itemFormController()->getCastedForm<MultiEdgeJoineryForm>(
            ItemFormController::eMultiEdgeJoineryForm);
        EXPECT_TRUE(form && form->isVisible());
        // A form that exists but is hidden is returned as nullptr, so that the caller's ASSERT
        // stops the test instead of clicking in an invisible panel.
        return form && form->isVisible() ? form : nullptr;
    }

    // No edge of "Side" has a joint.
    bool noJoinery() const
    {
        // The walk ends at the first index without an edge, so it serves the board of four edges
        // and the one of five. An edge without a joinery object and one whose joinery is of type
        // none both count as having no joint.
        for (int index = 0; CEdge* edge = side()->getEdgeByIndex(index); ++index) {
            const CJoinery* joinery = edge->getJoinery(false);
            if (joinery && joinery->getJoineryType() != eJoineryNone)
                return false;
        }
        return true;
    }
};

// Follows one tenon through save, undo, redo and the database. The vertex count of the board shown
// in the main view stands for its mesh and is compared after each of the first three.
TEST_F(JoineryFromTheDock, TenonTypedAndSavedIsOneUndoStepOnTheBoardsMesh)
{
    openShop();
    pickEdge();
    const std::size_t before = verticesOf(shownSide());
    // With no mesh shown, the later check that undo brings the count back would pass as 0 == 0.
    ASSERT_GT(before, 0u);
    JoineryForm* form = openJoinery();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->getSelectedTab(), JoineryForm::NoneTab);
    // Taken after the panel is open, so the one step expected below is the Save alone and not the
    // picking of the edge.
    const int steps = controller->commandCounter();
    const std::size_t warnings = prompt->warnings.size();

    clickTab(*form, QStringLiteral("Tenon"));
    ASSERT_EQ(form->getSelectedTab(), JoineryForm::TenonTab);
    commit(*form->page(JoineryForm::TenonTab)->findChild<FractionSpinBox*>(QStringLiteral("valueZSpinBox")),
           QStringLiteral("10"));
    auto* save = form->findChild<QPushButton*>(QStringLiteral("saveButton"));
    ASSERT_TRUE(save->isEnabled());
    QTest::mouseClick(save, Qt::LeftButton);
    QCoreApplication::processEvents();

    EXPECT_EQ(prompt->warnings.size(), warnings) << prompt->warnings.back().text.toStdString();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(controller->commandCounter(), steps + 1);
    // The joint is fetched from the edge again after every step and no earlier pointer is used
    // past an undo or redo, which may put another object in its place.
    const CJoinery* tenon = side()->getEdgeByIndex(kEdge)->getJoinery(false);
    ASSERT_NE(tenon, nullptr);
    EXPECT_EQ(tenon->getJoineryType(), eJoineryTenon);
    EXPECT_EQ(tenon->getDimension(), std::vector<double>({10}));
    const std::size_t with = verticesOf(shownSide());
    EXPECT_NE(with, before) << "the main view's board shows the tenon";

    named("kUndoAction")->trigger();
    QCoreApplication::processEvents();
    const CJoinery* undone = side()->getEdgeByIndex(kEdge)->getJoinery(false);
    // After the undo the edge may hold no joinery object or one of type none; both mean that there
    // is no joint.
    EXPECT_TRUE(!undone || undone->getJoineryType() == eJoineryNone);
    EXPECT_EQ(verticesOf(shownSide()), before);
    named("kRedoAction")->trigger();
    QCoreApplication::processEvents();
    ASSERT_NE(side()->getEdgeByIndex(kEdge)->getJoinery(false), nullptr);
    EXPECT_EQ(side()->getEdgeByIndex(kEdge)->getJoinery(false)->getDimension(), std::vector<double>({10}));
    EXPECT_EQ(verticesOf(shownSide()), with);

    named("kSaveProjectAction")->trigger();
    // The test reads what was stored through a connection of its own. The query sits in an inner
    // block so that it is destroyed before the connection is closed.
    application.database().connect();
    {
        QSqlQuery row = application.database().createQuery();
        ASSERT_TRUE(row.exec(QStringLiteral("SELECT joinery_joinery_type, joinery_dimension_0 FROM joinery "
                                            "WHERE joinery_joinery_type = 3")));
        // The first next() must find a row and the second must not: exactly one such joint was
        // stored, with the 10 that was typed.
        ASSERT_TRUE(row.next());
        EXPECT_DOUBLE_EQ(row.value(1).toDouble(), 10);
        EXPECT_FALSE(row.next());
    }
    application.database().disconnect();
}

// Each shown main view's type and its camera's orientation.
std::vector<std::pair<int, Ogre::Quaternion>> cameras(OgreViewLayout& layout)
{
    // Views that are not shown are left out, so the length of the list is the number of shown
    // views. The order is that of the enum, which lets a test pair two lists by index.
    std::vector<std::pair<int, Ogre::Quaternion>> shown;
    for (int type = render::View::VT_PERSPECTIVE; type <= render::View::VT_RIGHT; ++type)
        if (render::OgreView* view = layout.getView(static_cast<render::View::ViewType>(type), false, true))
            shown.emplace_back(view->viewType(), view->getCamera()->getDerivedOrientation());
    return shown;
}

TEST_F(JoineryFromTheDock, SaveLeavesTheMainViewsTurnedAsTheyWereBeforeThePanel)
{
    // The views as the program has them: its view tools, four views, the perspective turned.
    render::ViewTools tools;
    // The scope installs the tools for as long as it lives. The tools are declared first and so
    // destroyed last, which keeps the installed pointer valid throughout.
    const render::ViewServicesScope toolsInstalled(nullptr, &tools);
    openShop();
    central->setViewNum(4);
    QCoreApplication::processEvents();
    pickEdge();
    OgreViewLayout& layout = *central->mainViewForm()->layout();
    // The perspective is turned to look along a diagonal, so that a reset of the camera to another
    // direction while the panel opens or saves would show in the comparison.
    if (render::OgreView* perspective = layout.getView(render::View::VT_PERSPECTIVE, false, true))
        perspective->rotateTo(Ogre::Vector3(1, 1, 1).normalisedCopy());
    QCoreApplication::processEvents();
    const auto before = cameras(layout);
    // Without this count two empty lists would compare as equal and the test would prove nothing.
    ASSERT_EQ(before.size(), 4u);
    JoineryForm* form = openJoinery();
    ASSERT_NE(form, nullptr);
    clickTab(*form, QStringLiteral("Tenon"));
    commit(*form->page(JoineryForm::TenonTab)->findChild<FractionSpinBox*>(QStringLiteral("valueZSpinBox")),
           QStringLiteral("10"));
    QTest::mouseClick(form->findChild<QPushButton*>(QStringLiteral("saveButton")), Qt::LeftButton);
    QCoreApplication::processEvents();
    // The joint must really be on the edge; otherwise the cameras would be compared after a Save
    // that did nothing.
    ASSERT_NE(side()->getEdgeByIndex(kEdge)->getJoinery(false), nullptr);

    const auto after = cameras(layout);
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
        SCOPED_TRACE(before[i].first);
        EXPECT_EQ(after[i].first, before[i].first);
        // Half a degree allows for rounding in the quaternions but not for a visible turn.
        EXPECT_TRUE(after[i].second.equals(before[i].second, Ogre::Degree(0.5)))
            << "turned from " << before[i].second << " to " << after[i].second;
    }
}

// A tenon chosen and typed but not saved, then Ctrl+S: the box asks, and "Save It" stores the joint
// with the project.
TEST_F(JoineryFromTheDock, ATenonNotSavedIsAskedForByCtrlSAndStoredWhenKept)
{
    JoineryForm* form = openTypedTenon();
    ASSERT_NE(form, nullptr);
    // An answer is the index of the button to press: 0 is "Save It", 1 is "Drop It" and 2 is "Go
    // Back".
    prompt->answers = {0};
    // The key goes to the widget that has the focus, as typing does, so the shortcut is tested
    // while the focus is still where the typed value left it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
    QCoreApplication::processEvents();

    ASSERT_FALSE(prompt->questions.empty());
    EXPECT_EQ(prompt->questions.front().text,
              "What is set in the Joinery panel is not saved yet.\nAdd it, drop it, or go back to it?");
    EXPECT_EQ(prompt->questions.front().buttons, (QStringList{"Save It", "Drop It", "Go Back"}));
    EXPECT_FALSE(form->isVisible());
    ASSERT_NE(side()->getEdgeByIndex(kEdge)->getJoinery(false), nullptr);
    EXPECT_EQ(side()->getEdgeByIndex(kEdge)->getJoinery(false)->getJoineryType(), eJoineryTenon);
    // The database is read, not the model: the edge would have its tenon even if the project save
    // had stopped after the question.
    application.database().connect();
    {
        QSqlQuery row = application.database().createQuery();
        ASSERT_TRUE(row.exec(QStringLiteral("SELECT count(*) FROM joinery WHERE joinery_joinery_type = 3")));
        ASSERT_TRUE(row.next());
        EXPECT_EQ(row.value(0).toInt(), 1) << "the Ctrl+S that asked stored the joint";
    }
    application.database().disconnect();
}

// A tenon typed in the Joinery panel, then a click on another row of the project tree: the box
// asks first. Saved or dropped, the pick goes on; gone back to, the panel stays with the tenon.
struct TenonPickedAwayRow
{
    // Becomes the last part of the test's name, so it must be unique and made of letters, digits
    // or underscores.
    const char* name;
    // Index of the button pressed in the box.
    int answer;
    // Whether the edge holds a tenon right after the click in the tree, before anything else is
    // done in the panel.
    bool tenonOnTheEdge;
    // Whether the panel is still open, which goes together with the selection being unchanged.
    bool panelStays;
};

// In the order of the box's buttons. "GoesBack" expects no tenon on the edge although the panel
// keeps it, because a typed joint reaches the edge only through a save.
const TenonPickedAwayRow kTenonPickedAwayRows[] = {
    {"SavesIt", 0, true, false},
    {"DropsIt", 1, false, false},
    {"GoesBack", 2, false, true},
};

class TenonPickedAway : public JoineryFromTheDock, public ::testing::WithParamInterface<TenonPickedAwayRow>
{
};

TEST_P(TenonPickedAway, IsAskedForBeforeTheTreePicksAnotherRow)
{
    const TenonPickedAwayRow& row = GetParam();
    JoineryForm* form = openTypedTenon();
    ASSERT_NE(form, nullptr);
    // A copy taken before the click, to compare with after it.
    const std::vector<ItemIdentifier> selection = model()->getCurrentSelection();
    // Cleared so that the loop at the end reports only the warnings raised by the pick and by the
    // Save after it.
    prompt->warnings.clear();
    prompt->answers = {row.answer};
    clickTreeRow(shop::kTop);

    ASSERT_EQ(prompt->questions.size(), 1u) << "one box, before the pick";
    EXPECT_EQ(prompt->questions.front().text,
              "What is set in the Joinery panel is not saved yet.\nAdd it, drop it, or go back to it?");
    EXPECT_EQ(prompt->questions.front().buttons, (QStringList{"Save It", "Drop It", "Go Back"}));
    EXPECT_EQ(form->isVisible(), row.panelStays);
    const CJoinery* joinery = side()->getEdgeByIndex(kEdge)->getJoinery(false);
    // A missing joinery and one of another type both give false here, so a single comparison with
    // the row covers all three answers.
    EXPECT_EQ(joinery && joinery->getJoineryType() == eJoineryTenon, row.tenonOnTheEdge);
    if (row.panelStays) {
        EXPECT_EQ(model()->getCurrentSelection(), selection) << "the pick was not made";
        EXPECT_EQ(form->getSelectedTab(), JoineryForm::TenonTab);
        EXPECT_EQ(form->page(JoineryForm::TenonTab)->findChild<FractionSpinBox*>(QStringLiteral("valueZSpinBox"))->value(),
                  10);
        // Visible fields are not enough after "Go Back": the panel must still be tied to its edge,
        // which only a Save that arrives there shows.
        QTest::mouseClick(form->findChild<QPushButton*>(QStringLiteral("saveButton")), Qt::LeftButton);
        QCoreApplication::processEvents();
        const CJoinery* saved = side()->getEdgeByIndex(kEdge)->getJoinery(false);
        EXPECT_TRUE(saved && saved->getJoineryType() == eJoineryTenon) << "its Save still reaches the edge";
    } else {
        EXPECT_EQ(model()->getCurrentSelection(), std::vector<ItemIdentifier>{shop::kTop}) << "the pick went on";
    }
    // No answer may raise a warning; each one found fails the test with its own text.
    for (const auto& warning : prompt->warnings)
        ADD_FAILURE() << warning.title.toStdString() << ": " << warning.text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Answers, TenonPickedAway, ::testing::ValuesIn(kTenonPickedAwayRows),
                         [](const auto& info) { return std::string(info.param.name); });

// An undo that would take the board's level back ends the panel as a pick does: it asks first.
TEST_F(JoineryFromTheDock, AnUndoLeavingTheBoardAsksForTheTenon)
{
    JoineryForm* form = openTypedTenon();
    ASSERT_NE(form, nullptr);
    const eHierarchyLevelType level = model()->getCurrentLevel();
    prompt->warnings.clear();
    prompt->answers = {2};
    // Undoes until the question appears, so the test need not know how many steps the picking
    // recorded. The limit of three ends the loop when no question ever comes, and the check below
    // then fails.
    for (int undo = 0; undo < 3 && prompt->questions.empty(); ++undo) {
        named("kUndoAction")->trigger();
        QCoreApplication::processEvents();
    }
    ASSERT_EQ(prompt->questions.size(), 1u) << "the undo that leaves the board asks";
    EXPECT_EQ(prompt->questions.front().buttons, (QStringList{"Save It", "Drop It", "Go Back"}));
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(model()->getCurrentLevel(), level) << "the undo was not made";
    EXPECT_EQ(form->page(JoineryForm::TenonTab)->findChild<FractionSpinBox*>(QStringLiteral("valueZSpinBox"))->value(),
              10);

    // The same undo is tried again with "Drop It". The list of questions keeps growing, so the
    // second box brings its size to 2.
    prompt->answers = {1};
    named("kUndoAction")->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(prompt->questions.size(), 2u);
    EXPECT_FALSE(form->isVisible());
    EXPECT_NE(model()->getCurrentLevel(), level) << "dropped, the undo was made";
    // The dropped tenon had lived in the panel only, so leaving must not have put it on any edge.
    EXPECT_TRUE(noJoinery());
}

// "Save It" answered to Ctrl+S, then the board-details apply refuses the joint (a window that
// must not lose its work cancels the change): the warning, and the panel stays with the tenon; the
// save does not go on.
TEST_F(JoineryFromTheDock, ATenonKeptButRefusedByTheApplyLeavesThePanelOpen)
{
    JoineryForm* form = openTypedTenon();
    ASSERT_NE(form, nullptr);
    // Setting the flag makes each model change be refused while the connection lives. The lambda
    // has no receiver object, so it runs directly within the signal and its answer is there when
    // the emit returns.
    const QMetaObject::Connection refusing =
        QObject::connect(controller, &IController::aboutToChangeModel, [](bool& cancel) { cancel = true; });
    prompt->warnings.clear();
    prompt->answers = {0};
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
    QCoreApplication::processEvents();
    // Removed at once, so that only the change made by Ctrl+S is refused and the closing of the
    // panel below runs as usual.
    QObject::disconnect(refusing);

    ASSERT_EQ(prompt->questions.size(), 1u);
    ASSERT_FALSE(prompt->warnings.empty()) << "the refusal is shown";
    EXPECT_EQ(prompt->warnings.back().text,
              "Unable to add joinery. Please check error message at the bottom of the right panel");
    EXPECT_TRUE(form->isVisible()) << "the panel stays with what was set";
    EXPECT_EQ(form->getSelectedTab(), JoineryForm::TenonTab);
    EXPECT_EQ(form->page(JoineryForm::TenonTab)->findChild<FractionSpinBox*>(QStringLiteral("valueZSpinBox"))->value(),
              10);
    const CJoinery* joinery = side()->getEdgeByIndex(kEdge)->getJoinery(false);
    EXPECT_TRUE(!joinery || joinery->getJoineryType() == eJoineryNone);
    // A save that was stopped must not report success; an empty list of notes passes too.
    EXPECT_TRUE(std::none_of(prompt->notes.begin(), prompt->notes.end(),
                             [](const auto& note) { return note.text.startsWith("Project successfully saved"); }))
        << "the way out stopped";

    // Cancel now ends it as it came.
    QTest::mouseClick(form->findChild<QPushButton*>(QStringLiteral("cancelButton")), Qt::LeftButton);
    EXPECT_FALSE(form->isVisible());
}

TEST_F(JoineryFromTheDock, CancelLeavesModelAndHistoryAsTheyWere)
{
    openShop();
    pickEdge();
    JoineryForm* form = openJoinery();
    ASSERT_NE(form, nullptr);
    const int steps = controller->commandCounter();
    clickTab(*form, QStringLiteral("Dado"));
    QTest::mouseClick(form->findChild<QPushButton*>(QStringLiteral("cancelButton")), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(controller->commandCounter(), steps);
    // Stricter than the other tests, which also accept a joinery of type none: opening the panel
    // and choosing a tab must not leave even an empty joinery object on the edge.
    EXPECT_EQ(side()->getEdgeByIndex(kEdge)->getJoinery(false), nullptr);
}

TEST_F(JoineryFromTheDock, RabbetThatDeformsTheBoardIsWarnedAboutAndCannotBeSaved)
{
    openShop();
    pickEdge();
    JoineryForm* form = openJoinery();
    ASSERT_NE(form, nullptr);
    const int steps = controller->commandCounter();
    clickTab(*form, QStringLiteral("Rabbet"));
    auto* save = form->findChild<QPushButton*>(QStringLiteral("saveButton"));
    // The values a freshly chosen tab starts with are valid, so the refusal further down comes
    // from the typed depth alone.
    EXPECT_TRUE(save->isEnabled());
    // Deeper than the shop's boards are wide: "Side" is 500 across the edge.
    const std::size_t warnings = prompt->warnings.size();
    commit(*form->page(JoineryForm::RabbetTab)->findChild<FractionSpinBox*>(QStringLiteral("valueZSpinBox")),
           QStringLiteral("2000"));
    ASSERT_GT(prompt->warnings.size(), warnings);
    EXPECT_EQ(prompt->warnings.back().title, QStringLiteral("Warning"));
    EXPECT_EQ(prompt->warnings.back().text,
              QStringLiteral("Action cannot be applied because joinery would be deformed: Value Z must be less than "
                             "500, the board's size across this edge; it is 2000."))
        << "the bound it passed";
    EXPECT_FALSE(save->isEnabled());
    // A refused value must not lock the panel: 0.25 is below the bound of 500, so the preview
    // passes and Save comes back without reopening.
    commit(*form->page(JoineryForm::RabbetTab)->findChild<FractionSpinBox*>(QStringLiteral("valueZSpinBox")),
           QStringLiteral(".25"));
    EXPECT_TRUE(save->isEnabled()) << "a later preview with valid edges ";
    QTest::mouseClick(form->findChild<QPushButton*>(QStringLiteral("cancelButton")), Qt::LeftButton);
    // Both previews, the refused and the valid one, went by without a step in the history.
    EXPECT_EQ(controller->commandCounter(), steps);
}

TEST_F(JoineryFromTheDock, SelectionChangeEndsTheSetupWithoutAChange)
{
    openShop();
    pickEdge();
    JoineryForm* form = openJoinery();
    ASSERT_NE(form, nullptr);
    clickTab(*form, QStringLiteral("Tenon"));
    const int steps = controller->commandCounter();
    // Leaving with a tenon chosen raises the question; 1 answers "Drop It".
    prompt->answers = {1};
    ASSERT_TRUE(
        controller->executeCommand(CChangeCurrentLevelCommand::create(eAssemblyLevel, shop::kBase, true), nullptr));
    // Counted straight after the command and before pending events run. A step added later, while
    // the panel closes, would make the last comparison fail.
    const int levelSteps = controller->commandCounter() - steps;
    QCoreApplication::processEvents();
    EXPECT_FALSE(form->isVisible());
    const CJoinery* joinery = side()->getEdgeByIndex(kEdge)->getJoinery(false);
    EXPECT_TRUE(!joinery || joinery->getJoineryType() == eJoineryNone);
    QCoreApplication::processEvents();
    EXPECT_EQ(controller->commandCounter(), steps + levelSteps) << "nothing but the level change";
}

TEST_F(JoineryFromTheDock, RabbetOnThreeEdgesOneBandedIsOneUndoStepAndKeepsTheBand)
{
    openShop();
    // The band is set on the model directly and not by a command, so it is no part of the history
    // and the undo below must leave it alone.
    side()->getEdgeByIndex(2)->setEdging(new CEdging);
    pickEdge();
    // The edges are picked in the order 1, 0, 2, which is why the ascending slots checked below
    // are worth a test.
    addToSelection({0, 2});
    auto* details = dynamic_cast<BoardDetailsForm*>(window->itemFormController()->currentForm());
    ASSERT_NE(details, nullptr);
    QTest::mouseClick(details->findChild<QPushButton*>(QStringLiteral("joineryButton")), Qt::LeftButton);
    QCoreApplication::processEvents();
    auto* form =
        window->itemFormController()->getCastedForm<MultiEdgeJoineryForm>(ItemFormController::eMultiEdgeJoineryForm);
    ASSERT_TRUE(form && form->isVisible())
        << (prompt->notes.empty() ? std::string() : prompt->notes.back().text.toStdString());
    const auto edgeSlots = form->getParameters().edgeSlots;
    ASSERT_EQ(edgeSlots.size(), 3u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(edgeSlots[i].edgeIndex, i) << "slots in ascending edge order";
    const int steps = controller->commandCounter();

    clickTab(*form, QStringLiteral("Rabbet"));
    // Edges 0 and 2 face each other 400 apart: rabbets 250 deep on both would meet.
    commit(*form->page(MultiEdgeJoineryForm::RabbetTab)->findChild<FractionSpinBox*>(QStringLiteral("valueZSpinBox")),
           QStringLiteral("250"));
    // Each rabbet alone would be less deep than the board, but 250 + 250 = 500 is more than 400.
    // The panel must therefore judge the edges together, and at 0.2 each they fit.
    auto* save = form->findChild<QPushButton*>(QStringLiteral("saveButton"));
    EXPECT_FALSE(save->isEnabled());
    ASSERT_FALSE(prompt->warnings.empty());
    EXPECT_EQ(prompt->warnings.back().text,
              QStringLiteral("Action cannot be applied because joinery would be deformed."));
    const std::size_t warnings = prompt->warnings.size();
    commit(*form->page(MultiEdgeJoineryForm::RabbetTab)->findChild<FractionSpinBox*>(QStringLiteral("valueZSpinBox")),
           QStringLiteral(".2"));
    ASSERT_TRUE(save->isEnabled());
    QTest::mouseClick(save, Qt::LeftButton);
    QCoreApplication::processEvents();

    EXPECT_EQ(prompt->warnings.size(), warnings) << prompt->warnings.back().text.toStdString();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(controller->commandCounter(), steps + 1);
    for (int index : {0, 1, 2}) {
        const CJoinery* rabbet = side()->getEdgeByIndex(index)->getJoinery(false);
        ASSERT_NE(rabbet, nullptr) << index;
        // An edge may get the plain or the flipped rabbet, and both are right here. The joint must
        // also run the full length of its own edge.
        EXPECT_TRUE(rabbet->getJoineryType() == eJoineryRabbet || rabbet->getJoineryType() == eJoineryRabbetFlipped);
        EXPECT_DOUBLE_EQ(rabbet->getLenght(), side()->getEdgeByIndex(index)->getLength()) << index;
    }
    EXPECT_NE(side()->getEdgeByIndex(2)->getEdging(false), nullptr) << "the band stays";
    // Edge 3 was not picked and must not share in the change.
    const CJoinery* untouched = side()->getEdgeByIndex(3)->getJoinery(false);
    EXPECT_TRUE(!untouched || untouched->getJoineryType() == eJoineryNone);

    named("kUndoAction")->trigger();
    QCoreApplication::processEvents();
    for (int index : {0, 1, 2}) {
        const CJoinery* undone = side()->getEdgeByIndex(index)->getJoinery(false);
        EXPECT_TRUE(!undone || undone->getJoineryType() == eJoineryNone) << index;
    }
    EXPECT_NE(side()->getEdgeByIndex(2)->getEdging(false), nullptr);

    // The undo took the rabbets away, so they are redone before the project is saved; otherwise
    // there would be no rows to count.
    named("kRedoAction")->trigger();
    QCoreApplication::processEvents();
    named("kSaveProjectAction")->trigger();
    application.database().connect();
    {
        QSqlQuery rows = application.database().createQuery();
        ASSERT_TRUE(rows.exec(QStringLiteral("SELECT COUNT(*) FROM joinery WHERE joinery_joinery_type IN (10, 13)")));
        ASSERT_TRUE(rows.next());
        EXPECT_EQ(rows.value(0).toInt(), 3);
    }
    application.database().disconnect();
}

TEST_F(JoineryFromTheDock, TheSlotsEdgesShowInTheirColoursInThePreview)
{
    openShop();
    // With the edge of pickEdge() these are all four edges of the board, so slot A is edge 0 and
    // slot D is edge 3.
    MultiEdgeJoineryForm* form = openMultiEdge({0, 2, 3});
    ASSERT_NE(form, nullptr);
    clickTab(*form, QStringLiteral("Miter"));
    PreviewLayout* preview = form->getParameters().previewLayout;
    ASSERT_NE(preview, nullptr);
    // This is the panel's own preview, not one of the main views, and the drag below turns only
    // this view.
    render::OgreView* view = preview->getPerspectiveView();
    ASSERT_NE(view, nullptr);
    const QColor edgeA = MultiEdgePanelSlots::slotColour(AbstractMultiEdgeSetupPage::EdgeA);
    const QColor edgeD = MultiEdgePanelSlots::slotColour(AbstractMultiEdgeSetupPage::EdgeD);
    // Edge on, the preview shows the board's edge 0 alone.
    const QImage front = viewPicture(*view);
    // More than 20 pixels are asked for, so that a few stray ones do not pass as a visible edge.
    // The zero for edge D shows that its pixels later come from the orbit.
    EXPECT_GT(pixelsOfHue(front, edgeA), 20);
    EXPECT_EQ(pixelsOfHue(front, edgeD), 0);

    // Orbited, as a drag in the preview does, the last edge comes into sight beside it.
    const QPoint from(view->width() / 2, view->height() / 2);
    QTest::mousePress(view, Qt::LeftButton, {}, from);
    for (int step = 1; step <= 4; ++step) {
        // The move is built by hand so that it carries the left button as held, which makes it a
        // drag. Four moves of 20 pixels each way end at (80, 80), where the button is released.
        QMouseEvent move(QEvent::MouseMove, from + QPoint(20 * step, 20 * step), Qt::NoButton, Qt::LeftButton, {});
        QCoreApplication::sendEvent(view, &move);
    }
    QTest::mouseRelease(view, Qt::LeftButton, {}, from + QPoint(80, 80));
    QCoreApplication::processEvents();
    const QImage orbited = viewPicture(*view);
    EXPECT_GT(pixelsOfHue(orbited, edgeA), 20);
    EXPECT_GT(pixelsOfHue(orbited, edgeD), 20);
    // Pure green has hue 120, so no strong pixel may lie between 100 and 140.
    EXPECT_EQ(pixelsOfHue(orbited, QColor(0, 255, 0)), 0) << "no edge in the pick colour";
    QTest::mouseClick(form->findChild<QPushButton*>(QStringLiteral("cancelButton")), Qt::LeftButton);
}

TEST_F(JoineryFromTheDock, ATenonOutsideTheAssemblyOnSeveralEdgesIsRefusedAtTheDock)
{
    openShop();
    // "Side" stands in the assembly's corner at its origin: two of its edges face out of it.
    MultiEdgeJoineryForm* form = openMultiEdge({0, 2, 3});
    ASSERT_NE(form, nullptr);
    const int steps = controller->commandCounter();
    clickTab(*form, QStringLiteral("Tenon"));
    auto* save = form->findChild<QPushButton*>(QStringLiteral("saveButton"));
    // The panel itself accepts the tenon; the refusal comes only when Save tries to apply it.
    ASSERT_TRUE(save->isEnabled());
    const std::size_t warnings = prompt->warnings.size();
    QTest::mouseClick(save, Qt::LeftButton);
    QCoreApplication::processEvents();

    ASSERT_EQ(prompt->warnings.size(), warnings + 1);
    // The warning has one line for each refused edge: of the four picked, the two that face out of
    // the assembly.
    const QStringList lines = prompt->warnings.back().text.split(QLatin1Char('\n'));
    EXPECT_EQ(lines.size(), 2) << prompt->warnings.back().text.toStdString();
    for (const QString& line : lines)
        EXPECT_TRUE(line.endsWith(QStringLiteral(": Joinery is outside the assembly. Please provide another length")))
            << line.toStdString();
    EXPECT_EQ(controller->commandCounter(), steps);
    // The edges are applied together or not at all, so the two that would fit stay without a joint
    // as well.
    EXPECT_TRUE(noJoinery()) << "not even the edges that fit";
    EXPECT_TRUE(form->isVisible()) << "the setup stays open for another length";
    QTest::mouseClick(form->findChild<QPushButton*>(QStringLiteral("cancelButton")), Qt::LeftButton);
}

TEST_F(JoineryFromTheDock, OfFiveEdgesTheFirstFourChangeInOneStep)
{
    openFiveEdgedShop();
    // Makes sure that the cut board came through storing and opening with its fifth edge, without
    // which the limit of four would not be tested.
    ASSERT_NE(side()->getEdgeByIndex(4), nullptr);
    MultiEdgeJoineryForm* form = openMultiEdge({0, 2, 3, 4});
    ASSERT_NE(form, nullptr);
    // Five edges are selected, 0 to 4, but the panel takes up only four of them.
    ASSERT_EQ(form->getParameters().edgeSlots.size(), 4u);
    const int steps = controller->commandCounter();
    clickTab(*form, QStringLiteral("Rabbet"));
    commit(*form->page(MultiEdgeJoineryForm::RabbetTab)->findChild<FractionSpinBox*>(QStringLiteral("valueZSpinBox")),
           QStringLiteral(".2"));
    auto* save = form->findChild<QPushButton*>(QStringLiteral("saveButton"));
    ASSERT_TRUE(save->isEnabled());
    QTest::mouseClick(save, Qt::LeftButton);
    QCoreApplication::processEvents();

    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(controller->commandCounter(), steps + 1);
    for (int index : {0, 1, 2, 3}) {
        const CJoinery* rabbet = side()->getEdgeByIndex(index)->getJoinery(false);
        ASSERT_NE(rabbet, nullptr) << index;
        EXPECT_TRUE(rabbet->getJoineryType() == eJoineryRabbet || rabbet->getJoineryType() == eJoineryRabbetFlipped);
    }
    // The edge left out is the one with the highest index, although it was selected like the
    // others.
    const CJoinery* fifth = side()->getEdgeByIndex(4)->getJoinery(false);
    EXPECT_TRUE(!fifth || fifth->getJoineryType() == eJoineryNone);
    named("kUndoAction")->trigger();
    QCoreApplication::processEvents();
    // One undo must clear all four joints, as they were made in one step.
    EXPECT_TRUE(noJoinery());
}

TEST_F(JoineryFromTheDock, CancelAndASelectionChangeOnSeveralEdgesChangeNothing)
{
    openShop();
    MultiEdgeJoineryForm* form = openMultiEdge({0, 2});
    ASSERT_NE(form, nullptr);
    const int steps = controller->commandCounter();
    clickTab(*form, QStringLiteral("Dado"));
    QTest::mouseClick(form->findChild<QPushButton*>(QStringLiteral("cancelButton")), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(controller->commandCounter(), steps);
    EXPECT_TRUE(noJoinery());

    // The Cancel closed the first panel, so the edges are picked and the panel is opened again for
    // the second way of leaving.
    form = openMultiEdge({0, 2});
    ASSERT_NE(form, nullptr);
    clickTab(*form, QStringLiteral("Tenon"));
    const int before = controller->commandCounter();
    prompt->answers = {1};
    ASSERT_TRUE(
        controller->executeCommand(CChangeCurrentLevelCommand::create(eAssemblyLevel, shop::kBase, true), nullptr));
    // The level change adds steps of its own; they are measured here so that the last check can
    // tell them from a step made by the closing panel.
    const int levelSteps = controller->commandCounter() - before;
    QCoreApplication::processEvents();
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(noJoinery());
    EXPECT_EQ(controller->commandCounter(), before + levelSteps) << "nothing but the level change";
}

} // namespace

TEST_F(JoineryFromTheDock, TheJoineryAndContouringActionsOpenTheirPanelsOnlyAtABoardLevel)
{
    openShop();
    auto* joinery = window->findChild<QAction*>(QStringLiteral("actionJoinery"));
    auto* contouring = window->findChild<QAction*>(QStringLiteral("actionContouring"));
    ASSERT_NE(joinery, nullptr);
    ASSERT_NE(contouring, nullptr);
    // A form that does not exist yet counts as not shown, so the check also works before a panel
    // has been opened for the first time.
    const auto shown = [this](ItemFormController::FormType type) {
        const AbstractDockablePanelForm* form = window->itemFormController()->getForm(type);
        return form && form->isVisible();
    };

    // No edge has been picked yet, so both actions are triggered while the project is the current
    // level and must open nothing.
    joinery->trigger();
    contouring->trigger();
    QCoreApplication::processEvents();
    EXPECT_FALSE(shown(ItemFormController::eJoineryForm)) << "not at the project level";
    EXPECT_FALSE(shown(ItemFormController::eContouringForm));

    // Picking the edge goes down to the board's level, where the same action now opens its panel.
    pickEdge();
    joinery->trigger();
    QCoreApplication::processEvents();
    EXPECT_TRUE(shown(ItemFormController::eJoineryForm));
}

TEST_F(JoineryFromTheDock, TheContouringActionOpensTheEdgeProfilePanelAtABoardLevel)
{
    openShop();
    pickEdge();
    // Triggered in a freshly opened shop with no joinery panel open, so the contouring panel is
    // tested on its own.
    window->findChild<QAction*>(QStringLiteral("actionContouring"))->trigger();
    QCoreApplication::processEvents();
    const AbstractDockablePanelForm* form =
        window->itemFormController()->getForm(ItemFormController::eContouringForm);
    EXPECT_TRUE(form && form->isVisible());
}

