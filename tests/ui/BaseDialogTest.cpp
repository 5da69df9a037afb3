/*
 * Shows real BaseDialog windows and drives them with simulated mouse and key input, then checks
 * what a user would see: buttons, titles, position, frame and result codes. Child widgets are
 * reached by object name or accessible name, so those strings are part of what the tests depend
 * on. Modal cases queue their input first and then block in exec() or execMessageBox(), so the
 * queued action has to end the dialog or the call would not return. Geometry cases wait until the
 * window is exposed before they measure. Two parameterized suites cover the border radius and the
 * resizing to content.
 */
#include "RowName.h"
#include "SettingsSandbox.h"
#include "UrlCatcher.h"

#include "ui/dialogs/BaseDialog.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <QUrlQuery>
#include <QVBoxLayout>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>

namespace
{
// Searches the whole child tree by object name. The result is null when no such button exists, and
// the callers use it unchecked.
QPushButton* button(const QWidget& dialog, const char* name)
{
    return dialog.findChild<QPushButton*>(QLatin1String(name));
}

QLabel* titleLabel(const QWidget& dialog)
{
    return dialog.findChild<QLabel*>(QStringLiteral("baseDialogTitleBarLabel"));
}

// Runs the action on the next turn of the event loop, once a modal dialog is up.
void whenModal(std::function<void()> action)
{
    // A zero timer fires only when an event loop runs, so an action queued before exec() runs
    // inside the nested loop of that exec().
    QTimer::singleShot(0, qApp, std::move(action));
}

// Returns the first visible BaseDialog in a list of unspecified order, so the answer is definite
// only while a single one is showing.
BaseDialog* openBaseDialog()
{
    // The list also holds hidden windows; the visibility check is what lets a closed but still
    // existing dialog count as gone.
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<BaseDialog*>(widget); dialog && dialog->isVisible())
            return dialog;
    return nullptr;
}

TEST(BaseDialog, ShowsTheHelpButtonOnlyWithATopic)
{
    BaseDialog withTopic(QStringLiteral("settings.html"));
    // Braces are needed here: with parentheses, the line would declare a function taking a
    // function that returns a QString.
    BaseDialog without{QString()};
    withTopic.show();
    without.show();
    // isVisible() is true only if the ancestors are shown too, so both dialogs are shown before
    // any button is checked.
    EXPECT_TRUE(button(withTopic, "helpBaseDialogButton")->isVisible());
    EXPECT_FALSE(button(without, "helpBaseDialogButton")->isVisible());
    EXPECT_FALSE(button(withTopic, "expandBaseDialogButton")->isVisible());
}

TEST(BaseDialog, TheHelpButtonAndF1OpenTheTopic)
{
    SettingsSandbox settings;
    UrlCatcher browser;
    BaseDialog dialog(QStringLiteral("new-board.html"));
    dialog.show();
    QTest::mouseClick(button(dialog, "helpBaseDialogButton"), Qt::LeftButton);
    // The key goes to the content widget and not to the dialog, which checks that F1 still works
    // when a child receives it.
    QTest::keyClick(dialog.contentWidget(), Qt::Key_F1);

    // One address comes from the click and one from the key.
    ASSERT_EQ(browser.opened.size(), 2u);
    for (const QUrl& url : browser.opened)
        EXPECT_EQ(QUrlQuery(url).queryItemValue(QStringLiteral("page")), "new-board.html");
}

TEST(BaseDialog, TheTitleBarFollowsTheWindowTitle)
{
    BaseDialog dialog{QString()};
    EXPECT_EQ(titleLabel(dialog)->text(), "Base Dialog");
    dialog.setWindowTitle(QStringLiteral("New Board"));
    EXPECT_EQ(titleLabel(dialog)->text(), "New Board");
    // An empty title clears the label; it does not bring the default text back.
    dialog.setWindowTitle(QString());
    EXPECT_EQ(titleLabel(dialog)->text(), "");
}

TEST(BaseDialog, ARichTitleKeepsItsMarkupInTheTitleBarAndOutOfTheWindowTitle)
{
    BaseDialog dialog{QString()};
    dialog.setRichTitle(QStringLiteral("<b>Report &gt;</b> Optimized Layouts"));
    // The window title is plain text: the tags are dropped and the entity &gt; becomes a real >
    // sign, while the label keeps the markup to render it.
    EXPECT_EQ(dialog.windowTitle(), "Report > Optimized Layouts");
    EXPECT_EQ(titleLabel(dialog)->text(), "<b>Report &gt;</b> Optimized Layouts");
}

TEST(BaseDialog, ReturnInALineEditDoesNotCloseIt)
{
    BaseDialog dialog{QString()};
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    auto* field = new QLineEdit(content);
    auto* ok = new QPushButton(QStringLiteral("OK"), content);
    // In a plain QDialog, Return in a line edit clicks the default button. With this one wired to
    // accept(), the dialog would close unless BaseDialog keeps the key from doing that.
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    layout->addWidget(field);
    layout->addWidget(ok);
    dialog.setContentWidget(content, QString());
    dialog.show();
    field->setFocus();
    QTest::keyClick(field, Qt::Key_Return);
    // The keypad key has its own key code and modifier, and QDialog treats it like Return, so it
    // needs its own check.
    QTest::keyClick(field, Qt::Key_Enter, Qt::KeypadModifier);

    EXPECT_TRUE(dialog.isVisible());
    // Zero is also the value of Rejected, so this only rules out accept(); the visibility check
    // above rules out a reject.
    EXPECT_EQ(dialog.result(), 0);
}

// A dialog given no place takes the centre of its screen itself; one its caller placed, and one
// shown again after the user moved it, stays where it was put.
TEST(BaseDialog, ShownWithoutAPlaceItTakesTheCentreOfItsScreenAndKeepsAGivenPlace)
{
    BaseDialog free{QString()};
    free.resize(300, 200);
    free.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&free));
    const QRect screen = free.screen()->availableGeometry();
    // QRect::center() rounds to whole pixels, so the two centres may differ by one pixel along one
    // axis.
    EXPECT_LE((free.geometry().center() - screen.center()).manhattanLength(), 1);

    // The move stands for the user's own placement; hiding and showing again must not centre the
    // dialog a second time.
    free.move(free.pos() + QPoint(25, 15));
    const QPoint moved = free.pos();
    free.hide();
    free.show();
    EXPECT_EQ(free.pos(), moved);

    BaseDialog placed{QString()};
    // The place is given before the first show, which is when an unplaced dialog would centre
    // itself. pos() counts a window frame and setGeometry() does not, so the check below also
    // needs the frame to add no offset.
    placed.setGeometry(40, 30, 300, 200);
    placed.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&placed));
    EXPECT_EQ(placed.pos(), QPoint(40, 30));
}

TEST(BaseDialog, ATitleBarDragMovesTheDialog)
{
    BaseDialog dialog{QString()};
    dialog.setGeometry(100, 100, 400, 300);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    auto* titleBar = dialog.findChild<QWidget*>(QStringLiteral("baseDialogTitleBarWidget"));
    const QPoint before = dialog.pos();

    // Through the window, so the move carries the pressed button as a real drag does.
    QWindow* window = dialog.windowHandle();
    // Events sent to a QWindow use window coordinates, so the point inside the title bar is mapped
    // to the dialog first.
    const QPoint grab = titleBar->mapTo(&dialog, QPoint(40, 10));
    QTest::mousePress(window, Qt::LeftButton, {}, grab);
    QTest::mouseMove(window, grab + QPoint(30, 20));
    // The window has followed the pointer, which now rests over the same point of the title.
    QTest::mouseRelease(window, Qt::LeftButton, {}, grab);

    // The pointer moved by (30, 20) and the dialog must have moved by just that; the release at
    // the grab point adds nothing.
    EXPECT_EQ(dialog.pos(), before + QPoint(30, 20));
}

TEST(BaseDialog, ExpandingTwiceRestoresTheGeometry)
{
    BaseDialog dialog{QString()};
    // The expand button is hidden by default, so it is turned on before it can be clicked.
    dialog.showExpandButton(true);
    dialog.setGeometry(120, 80, 400, 300);
    dialog.show();
    const QRect before = dialog.geometry();
    QSignalSpy expanded(&dialog, &BaseDialog::expanded);

    QTest::mouseClick(button(dialog, "expandBaseDialogButton"), Qt::LeftButton);
    // The target is the available area of the first screen in the list, whichever screen the
    // dialog is on.
    EXPECT_EQ(dialog.geometry(), QGuiApplication::screens().at(0)->availableGeometry());
    QTest::mouseClick(button(dialog, "expandBaseDialogButton"), Qt::LeftButton);
    EXPECT_EQ(dialog.geometry(), before);

    // The signal carries the new state: true for growing, false for going back. The size is
    // asserted first because the entries are then indexed.
    ASSERT_EQ(expanded.size(), 2);
    EXPECT_TRUE(expanded[0][0].toBool());
    EXPECT_FALSE(expanded[1][0].toBool());
}

TEST(BaseDialog, AHostedInputDialogsCancelRejects)
{
    BaseDialog dialog{QString()};
    auto* input = new QInputDialog;
    // Giving items makes QInputDialog use a combo box in place of its line edit, which the
    // styledCombo check below relies on.
    input->setComboBoxItems({QStringLiteral("a"), QStringLiteral("b")});
    dialog.setContentWidget(input, QString());
    auto* box = input->findChild<QDialogButtonBox*>();
    ASSERT_NE(box, nullptr);
    // The hosted dialog's own buttons must receive these accessible names; the message box tests
    // find their button by the same primaryButton name.
    EXPECT_EQ(box->button(QDialogButtonBox::Ok)->accessibleName(), "primaryButton");
    EXPECT_EQ(box->button(QDialogButtonBox::Cancel)->accessibleName(), "cancelButton");
    EXPECT_EQ(input->findChild<QComboBox*>()->accessibleName(), "styledCombo");

    // The click is queued first because exec() blocks. Cancel belongs to the inner dialog, yet it
    // must end the outer exec().
    whenModal([box] { QTest::mouseClick(box->button(QDialogButtonBox::Cancel), Qt::LeftButton); });
    EXPECT_EQ(dialog.exec(), QDialog::Rejected);
}

TEST(BaseDialog, AHostedInputDialogsOkAccepts)
{
    BaseDialog dialog{QString()};
    auto* input = new QInputDialog;
    dialog.setContentWidget(input, QString());
    whenModal([input] {
        auto* field = input->findChild<QLineEdit*>();
        QTest::keyClicks(field, QStringLiteral("Layout 2"));
        QTest::mouseClick(input->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    // The text is read after exec() has returned, so the hosted dialog has to survive being
    // accepted.
    EXPECT_EQ(input->textValue(), "Layout 2");
}

struct RadiusRow
{
    const char* name;
    int radius;
    bool rounded;
};

class BaseDialogRadius : public ::testing::TestWithParam<RadiusRow>
{
};

TEST_P(BaseDialogRadius, DecidesFrameShadowAndMargins)
{
    BaseDialog dialog{QString()};
    dialog.setBorderRadius(GetParam().radius);
    // Any rounded row expects a margin of 4, whatever its radius: radius 3 gives margin 4px and
    // border-radius 3px.
    const int margin = GetParam().rounded ? 4 : 0;
    auto* container = dialog.findChild<QWidget*>(QStringLiteral("contentWidget"));
    EXPECT_EQ(dialog.testAttribute(Qt::WA_TranslucentBackground), GetParam().rounded);
    EXPECT_EQ(bool(dialog.windowFlags() & Qt::FramelessWindowHint), GetParam().rounded);
    // The comparison is exact, line breaks and indentation included. Chained arg() calls fill the
    // lowest marker first, so the margin must come before the radius.
    EXPECT_EQ(container->styleSheet(), QStringLiteral("\n#contentWidget{\n    background-color: white;\n    margin: %1px;\n"
                                                      "    border-radius: %2px;\n}\n")
                                           .arg(margin)
                                           .arg(GetParam().radius));
    EXPECT_EQ(container->layout()->contentsMargins(), QMargins(margin, margin, margin, margin));

    // The painted outline darkens the border band beside the white body; none without radius.
    container->resize(200, 100);
    const QImage picture = container->grab().toImage();
    // x = 2 lies inside the 4 pixel margin and y = 50 is half the height, far from the corners.
    // With radius 0 the white body reaches this pixel.
    const QColor band = picture.pixelColor(2, 50);
    EXPECT_EQ(band.alpha() > 0 && band.lightness() < 255, GetParam().rounded) << band.name(QColor::HexArgb).toStdString();
}

// The last argument generates the test name suffixes, which gtest requires to be unique and made
// of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Radius, BaseDialogRadius,
                         ::testing::Values(RadiusRow{"Square", 0, false}, RadiusRow{"Rounded", 3, true}),
                         rowName);

// The growth is split evenly over both sides in whole pixels, so an odd wish loses one: 7 / 2
// gives 3 per side, 6 in all, and -7 gives -6.
struct ResizeRow
{
    const char* name;
    int extraWidth;
    int expectedGrowth;
};

class BaseDialogResize : public ::testing::TestWithParam<ResizeRow>
{
};

TEST_P(BaseDialogResize, GrowsAboutItsCentreToTheWantedContent)
{
    BaseDialog dialog{QString()};
    auto* page = new QWidget;
    dialog.setContentWidget(page, QString());
    dialog.setGeometry(300, 200, 400, 300);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    const QRect before = dialog.geometry();
    // The page's base size is how it tells the dialog the content size it wants.
    page->setBaseSize(dialog.contentWidget()->size() + QSize(GetParam().extraWidth, 0));
    QSignalSpy done(&dialog, &BaseDialog::resizedToContent);

    dialog.resizeToContent(page, false);
    // wait() counts only signals that arrive while it runs, so resizedToContent has to come from
    // the event loop after the call, even in the Equal row where nothing grows.
    ASSERT_TRUE(done.wait(2000));

    EXPECT_EQ(dialog.geometry().width(), before.width() + GetParam().expectedGrowth);
    // For example, left 300 and width 400 have their centre at 499; width 406 from left 297 has it
    // at 499 again.
    EXPECT_EQ(dialog.geometry().center().x(), before.center().x());
    EXPECT_EQ(dialog.geometry().height(), before.height());
    // The page asked for 7 more and got 6, so the size really reached must be written back to its
    // base size.
    EXPECT_EQ(page->baseSize(), dialog.contentWidget()->size());
}

INSTANTIATE_TEST_SUITE_P(Content, BaseDialogResize,
                         ::testing::Values(ResizeRow{"SevenWider", 7, 6}, ResizeRow{"SevenNarrower", -7, -6},
                                           ResizeRow{"Equal", 0, 0}),
                         rowName);

TEST(BaseDialog, ExecMessageBoxHasOneOkButton)
{
    // The texts are copied out while the box is open, since the box cannot be queried once the
    // call below has returned. The lambda may capture by reference because it runs while that call
    // blocks.
    QString shownText;
    QString buttonText;
    whenModal([&] {
        BaseDialog* box = openBaseDialog();
        ASSERT_NE(box, nullptr);
        shownText = titleLabel(*box)->text();
        QPushButton* ok = nullptr;
        // The title bar buttons are QPushButtons as well, so the accessible name picks out the
        // right one.
        for (QPushButton* candidate : box->findChildren<QPushButton*>())
            if (candidate->accessibleName() == QLatin1String("primaryButton"))
                ok = candidate;
        buttonText = ok->text();
        // This click is what lets execMessageBox() return.
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    BaseDialog::execMessageBox(QStringLiteral("Saved."), QStringLiteral("Layouts"), nullptr);
    EXPECT_EQ(shownText, "Layouts");
    EXPECT_EQ(buttonText, "Ok");
}

TEST(BaseDialog, ExecMessageBoxRunsTheCallbackBeforeClosing)
{
    bool openDuringCallback = false;
    whenModal([] {
        for (QPushButton* candidate : openBaseDialog()->findChildren<QPushButton*>())
            if (candidate->accessibleName() == QLatin1String("primaryButton"))
                QTest::mouseClick(candidate, Qt::LeftButton);
    });
    // The callback looks for a visible dialog at the moment it runs, which shows the order:
    // callback first, then closing.
    BaseDialog::execMessageBox(QStringLiteral("Restart now?"), QStringLiteral("Settings"), nullptr,
                               QStringLiteral("Restart"),
                               std::function<void()>([&] { openDuringCallback = openBaseDialog() != nullptr; }));
    EXPECT_TRUE(openDuringCallback);
    EXPECT_EQ(openBaseDialog(), nullptr);
}

TEST(BaseDialog, TheInfoIconShowsItsToolTipOnClick)
{
    BaseDialog dialog{QString()};
    dialog.show();
    auto* info = dialog.findChild<QLabel*>(QStringLiteral("baseDialogInfoLabel"));
    QTest::mouseClick(info, Qt::LeftButton);
    // The label exists before any message is set, but a click on it then shows nothing.
    EXPECT_FALSE(QToolTip::isVisible());
    dialog.setInfoMessage(QStyle::SP_MessageBoxInformation, QStringLiteral("Values are in inches"));
    QTest::mouseClick(info, Qt::LeftButton);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), "Values are in inches");
    // The tool tip is shared by the whole application, so it is dismissed here and not left for
    // the next test.
    QToolTip::hideText();
}
}
