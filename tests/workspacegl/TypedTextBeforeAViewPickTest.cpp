// A board picked by a click in a 3D view turns the property panel to it: the text typed into the
// panel for the board shown before is taken first, as Return takes it, or named in a box when it
// is refused: going back leaves the panel on the field, the pick not made; dropping the text lets
// the pick go ahead. Two shelves side by side seen from above, clicked
// where each one shows.

#include "EngineWorkspaceFixture.h"

#include "Forms/BoardForm.h"
#include "Forms/GeneralDimLocWidget.h"
#include "PanelEditors.h"
#include "Forms/ItemFormController.h"
#include "MainView/OgreForm.h"
#include "MainView/OgreViewLayout.h"
#include "Model/CAssembly.h"
#include "Model/CBoard.h"
#include "Model/CProject.h"
#include "Scene/GraphicsHolder.h"
#include "commands/CChangeCurrentLevelCommand.h"
#include "ui/breadcrumbs/Breadcrumb.h"
#include "ui/breadcrumbs/BreadcrumbsWidget.h"

#include "Board.h"
#include "Views/OgreView.h"
#include "Views/OgreViewHelpers.h"

#include <OgreCamera.h>
#include <OgreViewport.h>

#include <QAbstractSpinBox>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QProcess>
#include <QTest>
#include <QTimer>

#include <cmath>

// A named namespace: this file is built together with others of the area.
namespace view_pick_typed_text {

const ItemIdentifier kCabinet(0, eAssemblyItem);
const ItemIdentifier kLeft(0, 0, eBoardInAssembly);
const ItemIdentifier kRight(0, 1, eBoardInAssembly);

class TypedTextBeforeAViewPick : public EngineWorkspaceFixture
{
protected:
    void SetUp() override
    {
        EngineWorkspaceFixture::SetUp();
        auto shop = std::make_unique<CProject>();
        shop->setName("Shop");
        shop->setUnits(eUnits::eMetric);
        shop->setProjectDimension({3000, 3000, 3000});
        auto* cabinet = new CAssembly;
        cabinet->setName("Cabinet");
        cabinet->setDimensions({600, 1000, 300});
        shop->insertAssembly(cabinet, -1);
        // Shelves 18 thick, 400 wide and 300 deep, 200 apart.
        for (const auto& [name, left] : {std::pair<const char*, float>{"Left", 0}, {"Right", 600}}) {
            auto* shelf = new CBoard;
            shelf->setName(name);
            shelf->setAABB({0, left, 0}, {18, 400, 300}, eHeight, 0, nullptr, nullptr);
            cabinet->insertBoard(shelf, -1);
        }
        openStored(*shop);
        ASSERT_TRUE(controller->executeCommand(CChangeCurrentLevelCommand::create(eAssemblyLevel, kCabinet, false),
                                               nullptr));
        view()->setView(render::View::VT_TOP, true);
        QCoreApplication::processEvents();
        // The shelves have no material: the load says so.
        prompt->warnings.clear();
    }

    render::OgreView* view() const { return central->mainViewForm()->layout()->getTopLeftView(); }

    // The widget position where the board shows in the view: the centre of its box.
    QPoint pixelOf(const ItemIdentifier& board) const
    {
        auto* shown = central->mainViewForm()->registry().getItem<render::Board>(board);
        EXPECT_NE(shown, nullptr);
        if (!shown)
            return {};
        view()->getViewCamera()->update();
        const Ogre::Vector2 p = render::OgreViewHelpers::projectToScreen(
            shown->getWorldBoundingBox().getCenter(), view(), render::OgreViewHelpers::getMVP(view()));
        const double ratio = view()->devicePixelRatioF();
        const int height = view()->getViewport()->getActualHeight();
        return QPoint(static_cast<int>(std::lround(p.x / ratio)), static_cast<int>(std::lround((height - p.y) / ratio)));
    }

    // A click on the board where it shows, as the user picks it.
    void clickInView(const ItemIdentifier& board)
    {
        const QPoint at = pixelOf(board);
        ASSERT_TRUE(view()->rect().contains(at)) << "the board shows in the view";
        QTest::mouseClick(view(), Qt::LeftButton, Qt::NoModifier, at);
        QCoreApplication::processEvents();
    }

    // The shown field of that name in the board panel now shown.
    template <class Editor>
    Editor* fieldOfPanel(const char* name) const
    {
        auto* panel = dynamic_cast<BoardForm*>(window->itemFormController()->currentForm());
        EXPECT_NE(panel, nullptr);
        return shownEditorIn<Editor>(panel, name);
    }

    QString shownName() { return fieldOfPanel<QLineEdit>("nameLineEdit")->text(); }

    CBoard* boardOf(const ItemIdentifier& id) const { return dynamic_cast<CBoard*>(model()->getEntityFromId(id)); }

    QString stored(const QString& sql)
    {
        QProcess tool;
        tool.start(QStringLiteral("sqlite3"), {QStringLiteral("-readonly"), application.database().path(), sql});
        EXPECT_TRUE(tool.waitForFinished(30000));
        return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
    }

    QString warningTexts() const
    {
        QStringList texts;
        for (const auto& warning : prompt->warnings)
            texts << warning.text;
        return texts.join(QLatin1Char('|'));
    }
};

TEST_F(TypedTextBeforeAViewPick, NothingTypedThePickSelectsWhatWasClicked)
{
    clickInView(kLeft);
    ASSERT_EQ(shownName(), "Left");
    clickInView(kRight);
    EXPECT_EQ(shownName(), "Right");
    EXPECT_TRUE(prompt->warnings.empty()) << warningTexts().toStdString();
    EXPECT_DOUBLE_EQ(boardOf(kLeft)->getDimensions().z, 300.0);
}

// Typed into the Left shelf's panel, then the Right shelf clicked in the view.
TEST_F(TypedTextBeforeAViewPick, TheTypedTextIsTakenOrNamedAndThePickGoesAhead)
{
    struct Row
    {
        const char* name;
        // Each step: the field and its keys; a Tab follows every step but the last.
        std::vector<std::pair<const char*, QString>> typed;
        bool tabAtTheEnd;
        // Empty when the text is taken, which gives the depth.
        QString reason;
        double depth;
        // For a refused text: the user goes back to the field rather than dropping it.
        bool goBack = false;
    };
    const Row rows[] = {
        {"depth and back typed, the back not left", {{"doubleSpinBoxDepth", "200"}, {"doubleSpinBoxBack", "200"}},
         false, {}, 200.0},
        {"depth and back typed, left by Tab", {{"doubleSpinBoxDepth", "250"}, {"doubleSpinBoxBack", "250"}}, true,
         {}, 250.0},
        {"depth alone, left by Tab", {{"doubleSpinBoxDepth", "20"}}, true, "\"Back\" is not \"Front\" plus \"Depth\"", 0},
        {"depth alone, not left", {{"doubleSpinBoxDepth", "20"}}, false, "\"Back\" is not \"Front\" plus \"Depth\"",
         0},
        {"depth alone, not left, back to the field", {{"doubleSpinBoxDepth", "20"}}, false,
         "\"Back\" is not \"Front\" plus \"Depth\"", 0, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        prompt->warnings.clear();
        prompt->questions.clear();
        clickInView(kLeft);
        ASSERT_EQ(shownName(), "Left");
        prompt->answers = {row.goBack ? 0 : 1};
        const double before = boardOf(kLeft)->getDimensions().z;
        for (std::size_t step = 0; step < row.typed.size(); ++step) {
            QWidget* field = fieldOfPanel<QWidget>(row.typed[step].first);
            ASSERT_NE(field, nullptr);
            typeOver(field, row.typed[step].second);
            if (step + 1 < row.typed.size() || row.tabAtTheEnd)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        clickInView(kRight);
        if (row.goBack) {
            ASSERT_EQ(prompt->questions.size(), 1u) << "a word, not a silent loss";
            EXPECT_EQ(shownName(), "Left") << "the pick was not made";
            EXPECT_EQ(model()->getCurrentItem(), boardOf(kLeft));
            auto* depth = fieldOfPanel<QWidget>("doubleSpinBoxDepth");
            EXPECT_TRUE(depth->hasFocus()) << "the cursor is back in the field";
            EXPECT_EQ(qobject_cast<QAbstractSpinBox*>(depth)->text(), QStringLiteral("20")) << "with its text";
            // Dropped on the next pick, so that the rows after start afresh.
            prompt->answers = {1};
            clickInView(kRight);
        }
        EXPECT_EQ(shownName(), "Right") << "the pick went ahead";
        EXPECT_DOUBLE_EQ(boardOf(kLeft)->getDimensions().z, row.reason.isEmpty() ? row.depth : before);
        if (row.reason.isEmpty()) {
            EXPECT_TRUE(prompt->warnings.empty()) << warningTexts().toStdString();
            ASSERT_TRUE(controller->saveModel());
            EXPECT_EQ(stored("SELECT board_depth FROM board WHERE board_board_name = 'Left'").toDouble(), row.depth);
            EXPECT_EQ(stored("SELECT board_depth FROM board WHERE board_board_name = 'Right'").toDouble(), 300.0);
        } else {
            ASSERT_FALSE(prompt->questions.empty()) << "a word, not a silent loss";
            const QString said = prompt->questions.front().text;
            EXPECT_TRUE(said.startsWith("The field being edited cannot be taken:")) << said.toStdString();
            EXPECT_TRUE(said.contains(row.reason)) << said.toStdString();
        }
        // The view is not left as if the button were held: the pointer moved over it turns
        // nothing, and the next click picks again.
        const QPoint over = pixelOf(kLeft);
        QMouseEvent move(QEvent::MouseMove, over, view()->mapToGlobal(over), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(view(), &move);
        clickInView(kLeft);
        EXPECT_EQ(shownName(), "Left");
    }
}

} // namespace view_pick_typed_text

namespace view_pick_typed_text {

// A crumb of the views' breadcrumbs clicked with a depth refused in the panel: going back leaves
// the panel on the field with its text, the level not changed; dropping it lets the crumb work.
TEST_F(TypedTextBeforeAViewPick, ACrumbClickedGoesBackToTheFieldOrDropsTheText)
{
    for (const int answer : {0, 1}) {
        SCOPED_TRACE(answer == 0 ? "back to the field" : "text dropped");
        prompt->questions.clear();
        clickInView(kLeft);
        ASSERT_EQ(shownName(), "Left");
        auto* depth = fieldOfPanel<QAbstractSpinBox>("doubleSpinBoxDepth");
        ASSERT_NE(depth, nullptr);
        typeOver(depth, "20");
        const int commands = controller->commandCounter();
        auto* bar = window->findChild<BreadcrumbsWidget*>();
        ASSERT_NE(bar, nullptr);
        Breadcrumb* shop = nullptr;
        for (Breadcrumb* crumb : bar->shownCrumbs())
            if (crumb->text().startsWith(QStringLiteral("Shop")))
                shop = crumb;
        ASSERT_NE(shop, nullptr);
        prompt->answers = {answer};
        QTest::mouseClick(shop->findChild<QPushButton*>(), Qt::LeftButton);
        QCoreApplication::processEvents();
        ASSERT_EQ(prompt->questions.size(), 1u) << "a word, not a silent loss";
        EXPECT_TRUE(prompt->questions.front().text.contains("\"Back\" is not \"Front\" plus \"Depth\""));
        if (answer == 0) {
            EXPECT_EQ(controller->commandCounter(), commands) << "the level was not changed";
            EXPECT_EQ(model()->getCurrentLevel(), eAssemblyLevel);
            EXPECT_EQ(shownName(), "Left");
            EXPECT_EQ(depth->text(), QStringLiteral("20"));
            prompt->answers = {1};
            QTest::mouseClick(shop->findChild<QPushButton*>(), Qt::LeftButton);
            QCoreApplication::processEvents();
        }
        EXPECT_EQ(model()->getCurrentLevel(), eProjectLevel) << "the crumb went ahead";
        EXPECT_DOUBLE_EQ(boardOf(kLeft)->getDimensions().z, 300.0) << "the refused depth is not applied";
        ASSERT_TRUE(controller->executeCommand(
            CChangeCurrentLevelCommand::create(eAssemblyLevel, kCabinet, false), nullptr));
    }
}

} // namespace view_pick_typed_text

namespace view_pick_typed_text {

// The main view right-clicked with a depth refused in the panel, and "Hide selected" chosen in
// its popup: the box names the depth first, and going back hides nothing.
TEST_F(TypedTextBeforeAViewPick, AViewsContextMenuNamesTheTypedTextFirst)
{
    clickInView(kLeft);
    ASSERT_EQ(shownName(), "Left");
    auto* depth = fieldOfPanel<QAbstractSpinBox>("doubleSpinBoxDepth");
    ASSERT_NE(depth, nullptr);
    typeOver(depth, "20");
    const int commands = controller->commandCounter();
    prompt->questions.clear();
    bool chosen = false;
    QTimer::singleShot(0, [&chosen] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (QAction* entry : menu->actions())
            if (entry->text() == QStringLiteral("Hide selected")) {
                chosen = true;
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entry).center());
                break;
            }
        while (QApplication::activePopupWidget())
            QApplication::activePopupWidget()->close();
    });
    const QPoint at(view()->width() - 20, view()->height() - 20);
    QTest::mousePress(view(), Qt::RightButton, {}, at);
    QTest::mouseRelease(view(), Qt::RightButton, {}, at);
    QCoreApplication::processEvents();
    ASSERT_TRUE(chosen) << "the view's menu offers to hide the selected board";
    ASSERT_EQ(prompt->questions.size(), 1u) << "a word, not a silent loss";
    EXPECT_TRUE(prompt->questions.front().text.contains("\"Back\" is not \"Front\" plus \"Depth\""));
    EXPECT_EQ(controller->commandCounter(), commands) << "nothing was hidden";
    EXPECT_FALSE(boardOf(kLeft)->isHidden());
    EXPECT_EQ(depth->text(), QStringLiteral("20"));
}

} // namespace view_pick_typed_text
