#include "Widgets/TextLimit.h"

#include "QuotedText.h"
#include "Utils/EditLimits.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>

void TextLimit::apply(QTextEdit& editor, int characters)
{
    auto* limit = new TextLimit(editor, *editor.document(), characters);
    connect(&editor, &QTextEdit::textChanged, limit, &TextLimit::trim);
}

void TextLimit::apply(QPlainTextEdit& editor, int characters)
{
    auto* limit = new TextLimit(editor, *editor.document(), characters);
    connect(&editor, &QPlainTextEdit::textChanged, limit, &TextLimit::trim);
}

// A part shown may be one long word (pasted data): broken anywhere, it is laid out at once, where
// a search for a word's end on every line would hold the window for seconds.
QTextOption::WrapMode TextLimit::wrapFor(bool whole)
{
    return whole ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::WrapAnywhere;
}

QString TextLimit::partOf(const QString& note, int shown)
{
    const int cut = note.at(shown - 1).isHighSurrogate() ? shown - 1 : shown;
    return note.left(cut) + QStringLiteral("…\n\n")
        + tr("[This note holds %1 characters; its first %2 are shown. It is kept whole and cannot be edited here.]")
              .arg(QuotedText::characterCount(note))
              .arg(QuotedText::characterCount(note.left(cut)));
}

bool TextLimit::showNote(QTextEdit& editor, const QString& note, int shown)
{
    const bool whole = note.size() <= shown;
    editor.setReadOnly(!whole);
    editor.setWordWrapMode(wrapFor(whole));
    editor.setPlainText(whole ? note : partOf(note, shown));
    return whole;
}

bool TextLimit::showNote(QPlainTextEdit& editor, const QString& note, int shown)
{
    const bool whole = note.size() <= shown;
    editor.setReadOnly(!whole);
    editor.setWordWrapMode(wrapFor(whole));
    editor.setPlainText(whole ? note : partOf(note, shown));
    return whole;
}

bool TextLimit::showNote(QLineEdit& editor, const QString& note, int shown)
{
    const bool whole = note.size() <= shown;
    const QString text = shownText(note, shown);
    editor.setReadOnly(!whole);
    editor.setMaxLength(std::max(EditLimits::kMaxNoteLength, int(text.size())));
    editor.setText(text);
    return whole;
}

QString TextLimit::shownText(const QString& note, int shown)
{
    return note.size() <= shown ? note : partOf(note, shown);
}

TextLimit::TextLimit(QWidget& editor, QTextDocument& document, int characters)
    : QObject(&editor)
    , m_editor(editor)
    , m_document(document)
    , m_characters(characters)
{
    connect(&document, &QTextDocument::contentsChange, this, &TextLimit::noteChange);
}

void TextLimit::noteChange(int position, int, int added)
{
    m_addedEnd = m_editor.hasFocus() && added > 0 ? position + added : -1;
    m_added = added;
}

// Once the change is whole: the end of what it added goes, never half a character.
void TextLimit::trim()
{
    const int end = m_addedEnd;
    m_addedEnd = -1;
    if (end < 0)
        return;
    const QString text = m_document.toPlainText();
    int excess = QuotedText::characterCount(text) - m_characters;
    if (excess <= 0)
        return;
    int from = std::min(end, int(text.size()));
    const int addedFrom = std::max(0, end - m_added);
    while (excess > 0 && from > addedFrom) {
        --from;
        if (from > addedFrom && text.at(from).isLowSurrogate() && text.at(from - 1).isHighSurrogate())
            --from;
        --excess;
    }
    QTextCursor cursor(&m_document);
    cursor.setPosition(from);
    cursor.setPosition(std::min(end, int(text.size())), QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
}
