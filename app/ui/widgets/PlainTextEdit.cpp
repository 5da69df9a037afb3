/*
 * Takes a snapshot of the text when focus arrives, compares it when focus leaves, and paints a
 * placeholder on the viewport while the document is empty.
 */
#include "ui/widgets/PlainTextEdit.h"

#include <QPainter>
#include <QTextDocument>

namespace
{
const char* const kTextBeforeFocus = "TextBeforeFocusProperty";
constexpr int kPlaceholderAlpha = 128;
}

PlainTextEdit::PlainTextEdit(QWidget* parent)
    : QPlainTextEdit(parent)
{
    // Tab moves to the next widget instead of inserting a tab character.
    setTabChangesFocus(true);
}

void PlainTextEdit::setPlaceholderText(const QString& text)
{
    m_placeholderText = text;
    viewport()->update();
}

void PlainTextEdit::focusInEvent(QFocusEvent* event)
{
    setProperty(kTextBeforeFocus, document()->toPlainText());
    QPlainTextEdit::focusInEvent(event);
}

void PlainTextEdit::focusOutEvent(QFocusEvent* event)
{
    QPlainTextEdit::focusOutEvent(event);
    // Only the two end states are compared: text that was changed and then typed back to what it
    // was emits nothing.
    if (document()->toPlainText() != property(kTextBeforeFocus).toString())
        emit editingFinished();
}

void PlainTextEdit::paintEvent(QPaintEvent* event)
{
    QPlainTextEdit::paintEvent(event);
    // Whitespace counts as text, so a single space hides the placeholder.
    if (m_placeholderText.isEmpty() || !document()->toPlainText().isEmpty())
        return;
    QPainter painter(viewport());
    QPen pen = painter.pen();
    QColor colour = pen.color();
    colour.setAlpha(kPlaceholderAlpha);
    pen.setColor(colour);
    painter.setPen(pen);
    const int margin = static_cast<int>(document()->documentMargin());
    painter.drawText(viewport()->rect().translated(margin, margin), Qt::AlignTop | Qt::TextWordWrap,
                     m_placeholderText);
}
