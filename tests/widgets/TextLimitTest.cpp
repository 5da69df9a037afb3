// A note editor of N characters keeps the first N of what is typed or pasted into it, never half
// of one; a text the program sets is shown whole.
#include "QuotedText.h"
#include "Widgets/TextLimit.h"

#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace {

constexpr int kLimit = 10;
// This character lies beyond U+FFFF, so a QString holds it as two units, a surrogate pair that a
// cut by units could split.
const QString kClef = QString::fromUcs4(U"\U0001D11E");

// Shows the limited editor as the active window with focus, so that simulated keys act on it as a
// user's would.
template <class Editor>
struct Field
{
    Field()
    {
        TextLimit::apply(editor, kLimit);
        editor.show();
        QApplication::setActiveWindow(&editor);
        editor.setFocus();
    }
    void paste(const QString& text)
    {
        QApplication::clipboard()->setText(text);
        // The paste goes by the clipboard and Ctrl+V, so it takes the editor's own paste path
        // instead of a setter.
        QTest::keyClick(&editor, Qt::Key_V, Qt::ControlModifier);
    }
    QString text() const { return editor.toPlainText(); }
    Editor editor;
};

template <class Editor>
class NoteField : public ::testing::Test
{
};

using Editors = ::testing::Types<QPlainTextEdit, QTextEdit>;
// Runs each case below once for either editor class.
TYPED_TEST_SUITE(NoteField, Editors);

TYPED_TEST(NoteField, KeepsTheFirstCharactersOfAPaste)
{
    Field<TypeParam> field;
    field.paste("Cut twice, then sand");
    // The ten characters kept include the blank and the comma.
    EXPECT_EQ(field.text().toStdString(), "Cut twice,");
}

TYPED_TEST(NoteField, CountsCharactersNotUnitsAndNeverKeepsHalfOfOne)
{
    Field<TypeParam> field;
    // Nine letters and two clefs are 11 characters in 13 units. What stays is nine letters and one
    // whole clef, 10 characters in 11 units.
    field.paste(QString(kLimit - 1, 'a') + kClef + kClef);
    EXPECT_EQ(field.text(), QString(kLimit - 1, 'a') + kClef);
    EXPECT_EQ(QuotedText::characterCount(field.text()), kLimit);
}

TYPED_TEST(NoteField, AKeyPastTheLimitIsNotTakenWhereverItIsTyped)
{
    Field<TypeParam> field;
    field.paste("0123456789");
    QTextCursor cursor = field.editor.textCursor();
    // Typing in the middle tells a refused key from a trimmed end: trimming would leave
    // "012x345678".
    cursor.setPosition(3);
    field.editor.setTextCursor(cursor);
    QTest::keyClicks(&field.editor, "x");
    EXPECT_EQ(field.text().toStdString(), "0123456789");
}

TYPED_TEST(NoteField, ATextTheProgramSetsIsShownWhole)
{
    Field<TypeParam> field;
    // The text is set while the editor has no focus, as a program would fill it, and is three
    // times the limit.
    field.editor.clearFocus();
    field.editor.setPlainText(QString(3 * kLimit, 'n'));
    EXPECT_EQ(field.text(), QString(3 * kLimit, 'n'));
}

} // namespace
