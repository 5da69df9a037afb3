/*
 * Drives the message dialogs and the plain text editor as a user would, with simulated clicks and
 * keys, and checks what they show, return and signal. VerificationMessageBox is observed through a
 * RecordingPrompt, so it opens no window. The other dialogs are real: their inner widgets are
 * found by object name or through the ui member, and clicks meant for a running exec() are queued
 * first with a zero timer. The editor tests share a fixture that moves focus between two widgets
 * in one active window.
 */
#include "RecordingPrompt.h"

#include "commands/CController.h"
#include "commands/VerificationMessageBox.h"
#include "ui/dialogs/ListMessageBox.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/dialogs/PVMessageBox.h"
#include "ui/widgets/PlainTextEdit.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace
{
// Finds a descendant by object name and type. The result is null when either differs, and callers
// use it unchecked, so a renamed widget has to be renamed here too.
template <typename T>
T* child(const QWidget& parent, const char* name)
{
    return parent.findChild<T*>(QLatin1String(name));
}

TEST(VerificationMessageBox, ShowsEveryMessageInOneInformationBox)
{
    RecordingPrompt prompt;
    VerificationMessageBox::show(prompt, {"A", "B"});
    ASSERT_EQ(prompt.boxes.size(), 1u);
    EXPECT_EQ(prompt.boxes[0].kind, "information");
    EXPECT_EQ(prompt.boxes[0].title, "Information");
    // Every message is followed by U+2028, the Unicode line separator, including the last, so two
    // messages give two separators.
    EXPECT_EQ(prompt.boxes[0].text, QStringLiteral("The following errors occurred:\nA") + QChar(0x2028)
                                            + QStringLiteral("B") + QChar(0x2028));
}

TEST(VerificationMessageBox, AnEmptyListShowsNothing)
{
    RecordingPrompt prompt;
    VerificationMessageBox::show(prompt, std::list<std::string>{});
    EXPECT_TRUE(prompt.boxes.empty());
}

TEST(VerificationMessageBox, GoesThroughTheControllersPromptAsUtf8Text)
{
    // The raw pointer stays usable for reading boxes while the controller holds the prompt through
    // the unique_ptr.
    auto* prompt = new RecordingPrompt;
    CController::getController()->setPrompt(std::unique_ptr<IUserPrompt>(prompt));
    // No prompt is passed here, so the box has to arrive at the controller's one. The escapes are
    // the UTF-8 bytes of two accented letters; the expected QString spells the same letters as
    // code points, so a Latin-1 conversion would fail.
    VerificationMessageBox::show(nullptr, std::string("Ca\xc3\xa7\xc3\xa3o <b>too wide</b>"));
    ASSERT_EQ(prompt->boxes.size(), 1u);
    EXPECT_TRUE(prompt->boxes[0].text.endsWith(QStringLiteral("Ca\u00e7\u00e3o <b>too wide</b>") + QChar(0x2028)));
    // The controller is shared between tests, so a fresh recorder is left in place. The prompt
    // pointer must not be used after this.
    CController::getController()->setPrompt(std::make_unique<RecordingPrompt>());
}

TEST(MessageBox, WithoutAMessageShowsTextAndNoTitleOrHelp)
{
    MessageBox box;
    box.show();
    EXPECT_EQ(child<QLabel>(box, "lMessage")->text(), "text");
    EXPECT_EQ(child<QLabel>(box, "baseDialogTitleBarLabel")->text(), "");
    EXPECT_FALSE(child<QPushButton>(box, "helpBaseDialogButton")->isVisible());
    EXPECT_EQ(box.contentWidget()->objectName(), "baseDialogContentWidget");
}

TEST(MessageBox, YesAcceptsAndCancelRejects)
{
    MessageBox box;
    box.setMessage(QStringLiteral("Discard the changed settings?"));
    // exec() does not return until the dialog closes, so the click is queued beforehand and runs
    // inside its loop. The same box is then run again to check the other result.
    QTimer::singleShot(0, &box, [&box] { QTest::mouseClick(child<QPushButton>(box, "btnYes"), Qt::LeftButton); });
    EXPECT_EQ(box.exec(), QDialog::Accepted);
    QTimer::singleShot(0, &box, [&box] { QTest::mouseClick(child<QPushButton>(box, "btnCancel"), Qt::LeftButton); });
    EXPECT_EQ(box.exec(), QDialog::Rejected);
}

TEST(MessageBox, WithoutYesItCanOnlyBeRejected)
{
    MessageBox box;
    box.hideYesButton();
    // isVisible() is true only when the ancestors are shown as well, so the box must be shown
    // before its buttons are checked.
    box.show();
    EXPECT_FALSE(child<QPushButton>(box, "btnYes")->isVisible());
    EXPECT_TRUE(child<QPushButton>(box, "btnCancel")->isVisible());
    QTimer::singleShot(0, &box, [&box] {
        QTest::mouseClick(child<QPushButton>(box, "closeBaseDialogButton"), Qt::LeftButton);
    });
    EXPECT_EQ(box.exec(), QDialog::Rejected);
}

TEST(ListMessageBox, ListsItsLinesWithoutSelectionAndOkCloses)
{
    ListMessageBox box(QStringLiteral("Load"), QStringLiteral("These items could not be shown:"),
                       {QStringLiteral("Board 1"), QStringLiteral("Door 2")});
    box.show();
    auto* list = child<QListWidget>(box, "listWidget");
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(1)->text(), "Door 2");
    EXPECT_EQ(list->selectionMode(), QAbstractItemView::NoSelection);
    EXPECT_EQ(box.windowTitle(), "Load");
    // The box was opened with show(), not exec(), so the click takes effect directly and no timer
    // is needed.
    QTest::mouseClick(child<QPushButton>(box, "okButton"), Qt::LeftButton);
    EXPECT_FALSE(box.isVisible());
}

// Holds an editor and a second focus target in one window, so that a test can enter and leave the
// editor. The window owns both widgets; the spy is declared last and so is destroyed before them.
class PlainTextEditFocus : public ::testing::Test
{
protected:
    void SetUp() override
    {
        edit = new PlainTextEdit(&window);
        other = new QLineEdit(&window);
        edit->move(0, 40);
        window.show();
        // Focus changes reach widgets only in an active window. A failure here is fatal, so the
        // test body is skipped instead of failing on missing signals.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        // Created after the window is active, so signals sent during set-up are not counted.
        spy = std::make_unique<QSignalSpy>(edit, &PlainTextEdit::editingFinished);
    }

    void enter()
    {
        edit->setFocus();
        QApplication::processEvents();
    }
    void leave()
    {
        other->setFocus();
        QApplication::processEvents();
    }

    QWidget window;
    PlainTextEdit* edit = nullptr;
    QLineEdit* other = nullptr;
    std::unique_ptr<QSignalSpy> spy;
};

// Typing x and deleting it brings back the starting text, so the second visit counts as unchanged:
// the text at leaving matters, not whether keys were pressed.
TEST_F(PlainTextEditFocus, LeavingUnchangedSignalsNothing)
{
    enter();
    leave();
    enter();
    QTest::keyClicks(edit, QStringLiteral("x"));
    QTest::keyClick(edit, Qt::Key_Backspace);
    leave();
    EXPECT_EQ(spy->size(), 0);
}

TEST_F(PlainTextEditFocus, LeavingChangedSignalsOnce)
{
    enter();
    QTest::keyClicks(edit, QStringLiteral("oak"));
    leave();
    EXPECT_EQ(spy->size(), 1);
    EXPECT_EQ(edit->toPlainText(), "oak");
}

// Tab must not be inserted as a character, which is why both the text and the focus are checked.
TEST_F(PlainTextEditFocus, TabMovesTheFocusOn)
{
    enter();
    QTest::keyClick(edit, Qt::Key_Tab);
    EXPECT_EQ(edit->toPlainText(), "");
    EXPECT_FALSE(edit->hasFocus());
}

// Counts pixels with a grey level below 200; each comparison adds 0 or 1. Only the counts are
// compared, so the result does not depend on where the font places its glyphs.
int darkPixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += qGray(image.pixel(x, y)) < 200;
    return count;
}

TEST(PlainTextEdit, PaintsThePlaceholderOnlyWhileEmpty)
{
    PlainTextEdit edit;
    edit.resize(200, 80);
    edit.show();
    const int plain = darkPixels(edit.viewport()->grab().toImage());
    edit.setPlaceholderText(QStringLiteral("No details"));
    const int withPlaceholder = darkPixels(edit.viewport()->grab().toImage());
    // A single space makes the editor non-empty without drawing a glyph, so the count must fall
    // back to that of the blank editor.
    edit.setPlainText(QStringLiteral(" "));
    const int withText = darkPixels(edit.viewport()->grab().toImage());
    EXPECT_GT(withPlaceholder, plain);
    EXPECT_EQ(withText, plain);
    EXPECT_EQ(edit.placeholderText(), "No details");
}

// Lists the button row from left to right, with button captions and a marker for each stretch.
// Hidden buttons are listed too, since they stay in the layout.
QStringList buttonRow(const PVMessageBoxBase& box)
{
    QStringList texts;
    QHBoxLayout* row = box.ui->layoutMessageButtons;
    for (int i = 0; i < row->count(); ++i) {
        if (auto* button = qobject_cast<QPushButton*>(row->itemAt(i)->widget()))
            texts << button->text();
        else if (row->itemAt(i)->spacerItem())
            texts << QStringLiteral("<stretch>");
    }
    return texts;
}

TEST(PVMessageBox, ButtonsAddedOneByOneComeInReverseBeforeDetails)
{
    PVMessageBox box;
    box.addButton(new QPushButton(QStringLiteral("A")));
    box.addButtons({new QPushButton(QStringLiteral("B")), new QPushButton(QStringLiteral("C"))});
    // Each new button goes to the front: A, then B,A, then C,B,A. A list passed to addButtons is
    // therefore reversed as well, and Details stays last.
    EXPECT_EQ(buttonRow(box).join(','), "C,B,A,Details");
}

TEST(PVMessageBox, WithoutDetailsOpensCollapsedWithButtonsRightAligned)
{
    PVMessageBox box;
    box.setMessage(QStringLiteral("The PDF file could not be created"));
    box.setMessageIcon(box.style()->standardPixmap(QStyle::SP_MessageBoxWarning));
    box.ui->btnDetails->hide();
    auto* ok = new QPushButton(QStringLiteral("Ok"));
    QObject::connect(ok, &QPushButton::clicked, &box, &QDialog::accept);
    box.addButton(ok);
    QSize shown;
    // The size is taken while the dialog is running, before the click on Ok ends it.
    QTimer::singleShot(0, &box, [&] {
        shown = box.size();
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    EXPECT_EQ(box.exec(), QDialog::Accepted);
    // The leading stretch pushes the buttons to the right. Details is still listed although it was
    // hidden.
    EXPECT_EQ(buttonRow(box).join(','), "<stretch>,Ok,Details");
    EXPECT_FALSE(box.ui->btnDetails->isChecked());
    EXPECT_LT(shown.height(), 395);
}

TEST(PVMessageBox, TheDetailsButtonSlidesTheDetailsClosedAndOpen)
{
    PVMessageBox box;
    box.setMessage(QStringLiteral("Export failed"));
    box.setDetailsMessage(QStringLiteral("libharu error 0x1017"));
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    const QSize expanded = box.size();
    // Measured before the click, because closing the details changes this height.
    const int detailsHeight = box.ui->teDetails->height();
    EXPECT_TRUE(box.ui->btnDetails->isChecked());

    QTest::mouseClick(box.ui->btnDetails, Qt::LeftButton);
    // The size changes over time, so the wait lets the slide finish before anything is measured.
    QTest::qWait(300);
    const int bottomMargin = box.ui->verticalLayout->contentsMargins().bottom();
    // Closing removes the details' height and the layout's bottom margin, while the width stays.
    // Equal minimum and maximum sizes then mean that the user cannot resize the box.
    EXPECT_EQ(box.size(), QSize(expanded.width(), expanded.height() - detailsHeight - bottomMargin));
    EXPECT_EQ(box.minimumSize(), box.maximumSize());

    QTest::mouseClick(box.ui->btnDetails, Qt::LeftButton);
    QTest::qWait(300);
    EXPECT_EQ(box.size(), expanded);
}
}
