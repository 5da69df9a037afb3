#pragma once

#include <QObject>
#include <QTextOption>

class QLineEdit;
class QPlainTextEdit;
class QTextDocument;
class QTextEdit;
class QWidget;

// A note editor's length in characters: what is typed or pasted while the editor has the focus
// keeps only as much of itself as fits, as a line field does; a text the program sets (a note
// stored before the bound) is shown whole.
class TextLimit : public QObject
{
    Q_OBJECT

public:
    static void apply(QTextEdit& editor, int characters);
    static void apply(QPlainTextEdit& editor, int characters);
    // Shows a note the program set: whole and editable while it holds at most `shown` characters;
    // a longer one (kept from an older version) shows its start and its length, read-only, so
    // that laying it out never holds the window and nothing of it is changed. True when shown whole.
    static bool showNote(QTextEdit& editor, const QString& note, int shown);
    static bool showNote(QPlainTextEdit& editor, const QString& note, int shown);
    // A line field holds what it shows whole, a note stored past its typing bound included.
    static bool showNote(QLineEdit& editor, const QString& note, int shown);
    // What a cell or a list shows of a note: the note, or its part past `shown` characters.
    static QString shownText(const QString& note, int shown);
    // What is shown of a note longer than `shown` characters: its start and its length.
    static QString partOf(const QString& note, int shown);

private:
    static QTextOption::WrapMode wrapFor(bool whole);
    TextLimit(QWidget& editor, QTextDocument& document, int characters);
    void noteChange(int position, int removed, int added);
    void trim();

    QWidget& m_editor;
    QTextDocument& m_document;
    int m_characters;
    int m_addedEnd = -1; // where the last change's added text ends, while it is unchecked
    int m_added = 0;
};
