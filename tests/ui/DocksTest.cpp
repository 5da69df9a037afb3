/*
 * Checks the dock widgets inside a real QMainWindow: closing, styling, the turning tab button and
 * the auto-hiding dock. The AutoHideDock fixture ties a dock to a tab button, and the tests move
 * it between auto-hidden, docked and floating by clicks, hover events and direct calls. Mouse and
 * focus work together there: either can hold the popup open, so a test that expects it to hide has
 * to release both. Several tests wait in real time because opening and hiding run on timers.
 */
#include "ui/docks/AutoHideDockWidget.h"
#include "ui/docks/DockTitleBarWidget.h"
#include "ui/docks/DockWidget.h"
#include "ui/docks/OrientationButton.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QFrame>
#include <QMainWindow>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace
{
TEST(DockWidget, ClosingSignalsOnceBeforeHiding)
{
    QMainWindow window;
    auto* dock = new DockWidget(QStringLiteral("Work Level"), &window);
    dock->setWidget(new QWidget);
    window.addDockWidget(Qt::LeftDockWidgetArea, dock);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    std::vector<bool> visibleWhenSignalled;
    // Each signal adds one entry, so comparing with a single true checks both that it came once
    // and that the dock was still visible then.
    QObject::connect(dock, &DockWidget::closed, dock, [&] { visibleWhenSignalled.push_back(dock->isVisible()); });

    // This is the object name Qt gives to the close button of a QDockWidget's built-in title bar.
    auto* closeButton = dock->findChild<QAbstractButton*>(QStringLiteral("qt_dockwidget_closebutton"));
    ASSERT_NE(closeButton, nullptr);
    QTest::mouseClick(closeButton, Qt::LeftButton);

    EXPECT_EQ(visibleWhenSignalled, std::vector<bool>{true});
    EXPECT_FALSE(dock->isVisible());
}

TEST(DockWidget, CarriesTheDockStyle)
{
    DockWidget dock;
    EXPECT_TRUE(dock.styleSheet().contains(QStringLiteral("QDockWidget::title")));
}

TEST(OrientationButton, AVerticalButtonTransposesItsSizeHint)
{
    OrientationButton button(QStringLiteral("Spreadsheet"));
    const QSize horizontal = button.sizeHint();
    EXPECT_EQ(button.sizePolicy().horizontalPolicy(), QSizePolicy::Minimum);
    button.setOrientation(Qt::Vertical);
    // Turning swaps width and height, so a hint of 80 by 24 would become 24 by 80. The size policy
    // turns as well: Fixed across the button and Minimum along it.
    EXPECT_EQ(button.sizeHint(), horizontal.transposed());
    EXPECT_EQ(button.sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    EXPECT_EQ(button.sizePolicy().verticalPolicy(), QSizePolicy::Minimum);
}

// Puts the dock, its tab button and a line edit into one window. The line edit gives a test
// somewhere to move the focus to, away from the dock.
class AutoHideDock : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto* central = new QWidget;
        auto* layout = new QVBoxLayout(central);
        bar = new QWidget;
        auto* barLayout = new QVBoxLayout(bar);
        tab = new OrientationButton(QStringLiteral("Library"), bar);
        barLayout->addWidget(tab);
        layout->addWidget(bar);
        field = new QLineEdit;
        layout->addWidget(field);
        window.setCentralWidget(central);
        dock = new AutoHideDockWidget(tab, &window);
        auto* content = new QWidget;
        // The content's width at this point becomes the popup width, so it is set before the
        // widget is handed over.
        content->resize(220, 100);
        dock->setDockWidget(content);
        window.addDockWidget(Qt::RightDockWidgetArea, dock);
        // The state is set before the window is first shown, so each test starts with the tab
        // visible and the dock hidden.
        dock->setState(AutoHideDockWidget::AutoHidden);
        window.resize(800, 600);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // Delivers the event directly and at once; the real cursor does not move, so a test must send
    // both the leaving and the entering itself.
    void hover(QWidget* widget, bool in)
    {
        QEvent event(in ? QEvent::Enter : QEvent::Leave);
        QCoreApplication::sendEvent(widget, &event);
    }

    QToolButton* titleButton(const char* name) const
    {
        return dock->findChild<QToolButton*>(QLatin1String(name));
    }

    // The window owns the widgets through Qt's parent links, and the pointers below only refer to
    // them.
    QMainWindow window;
    QWidget* bar = nullptr;
    QLineEdit* field = nullptr;
    OrientationButton* tab = nullptr;
    AutoHideDockWidget* dock = nullptr;
};

TEST_F(AutoHideDock, StartsHiddenBehindItsTabButton)
{
    EXPECT_TRUE(dock->isPinned());
    EXPECT_FALSE(dock->isVisible());
    EXPECT_TRUE(tab->isVisible());
    EXPECT_EQ(dock->popupWidth(), 220);
    // The dock wraps the given content in a frame, so widget() returns that frame and not the
    // widget passed in.
    EXPECT_EQ(static_cast<QWidget*>(dock->findChild<QFrame*>(QStringLiteral("contentFrm"))), dock->widget());
}

TEST_F(AutoHideDock, OpensHalfASecondAfterTheMouseRestsOnTheTabAndHidesAfterItLeaves)
{
    hover(tab, true);
    QTest::qWait(300);
    EXPECT_FALSE(dock->isVisible()) << "not before the first tick";
    // With the 300 ms before, this makes 700 ms, comfortably past the half second.
    QTest::qWait(400);
    EXPECT_TRUE(dock->isVisible());
    EXPECT_EQ(dock->geometry().width(), 220);

    hover(tab, false);
    // The mouse passes from the tab to the dock, so leaving the tab alone must not hide the popup.
    hover(dock, true);
    QTest::qWait(600);
    EXPECT_TRUE(dock->isVisible()) << "kept open while the mouse is over the dock";

    hover(dock, false);
    // Focus would keep the dock open as well, so it is moved to the line edit; that takes effect
    // only in an active window.
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    field->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !dock->isVisible(); }, 700));
}

TEST_F(AutoHideDock, StaysOpenWhileItHasTheFocus)
{
    // A click opens the popup at once, without the hover delay.
    QTest::mouseClick(tab, Qt::LeftButton);
    EXPECT_TRUE(dock->isVisible());
    hover(tab, true);
    // The mouse has come and gone, so from here only the focus can keep the dock open.
    hover(tab, false);
    QCoreApplication::processEvents();
    ASSERT_TRUE(dock->hasFocus());
    QTest::qWait(700);
    EXPECT_TRUE(dock->isVisible());
}

TEST_F(AutoHideDock, PinningDocksItAndFloatingAndDockingAgainAutoHidesIt)
{
    QTest::mouseClick(titleButton("pinBtn"), Qt::LeftButton);
    EXPECT_EQ(dock->state(), AutoHideDockWidget::Docked);
    EXPECT_FALSE(dock->isFloating());
    EXPECT_TRUE(dock->isVisible());
    EXPECT_FALSE(tab->isVisible());

    dock->setFloating(true);
    EXPECT_EQ(dock->state(), AutoHideDockWidget::Floating);
    EXPECT_FALSE(titleButton("pinBtn")->isVisible());
    EXPECT_FALSE(tab->isVisible());

    // Docking again leads to AutoHidden, although the dock was in the Docked state before it
    // floated.
    dock->setFloating(false);
    EXPECT_EQ(dock->state(), AutoHideDockWidget::AutoHidden);
    EXPECT_TRUE(tab->isVisible());
    EXPECT_FALSE(dock->isVisible());
    EXPECT_FALSE(titleButton("pinBtn")->isChecked()) << "the pin shows again unchecked";
}

TEST_F(AutoHideDock, CloseOnlyHidesThePopupWhileAutoHidden)
{
    QSignalSpy open(dock, &AutoHideDockWidget::openChanged);
    QTest::mouseClick(tab, Qt::LeftButton);
    QTest::mouseClick(titleButton("closeBtn"), Qt::LeftButton);
    EXPECT_FALSE(dock->isVisible());
    // Hiding the popup is not closing: the tab stays in use, so no openChanged is sent. Once
    // docked, the same button really closes and reports false.
    EXPECT_EQ(open.size(), 0);

    dock->setState(AutoHideDockWidget::Docked);
    QTest::mouseClick(titleButton("closeBtn"), Qt::LeftButton);
    EXPECT_FALSE(dock->isVisible());
    ASSERT_EQ(open.size(), 1);
    EXPECT_FALSE(open[0][0].toBool());
}

TEST_F(AutoHideDock, SetOpenFalseHidesDockAndTabAndTrueRestoresTheState)
{
    dock->setOpen(false);
    EXPECT_FALSE(tab->isVisible());
    dock->setOpen(true);
    EXPECT_TRUE(tab->isVisible());
    // Opening brings back the auto-hidden state, so the tab returns but the popup stays hidden.
    EXPECT_FALSE(dock->isVisible());
}

TEST_F(AutoHideDock, AnUnknownStateIsOnlyStored)
{
    // The state is taken as a plain number; 7 is kept and read back, while the tab stays as
    // AutoHidden left it.
    dock->setState(7);
    EXPECT_EQ(dock->state(), 7);
    EXPECT_TRUE(tab->isVisible());
}
}
