/*
 * Makes a value fit to show in a message by masking its control characters, cutting it when long
 * and then stating its full length.
 */
#include "Utils/QuotedText.h"

namespace QuotedText
{
namespace
{
const QChar kEllipsis(0x2026);

// The first characters, never half a surrogate pair, controls made visible.
QString prefix(const QString& value, int length)
{
    // If units 2 and 3 form a pair, a cut at 3 would keep only its high half, so it moves back to
    // 2.
    if (length < value.size() && length > 0 && value.at(length).isLowSurrogate())
        --length;
    QString shown = value.left(length);
    for (QChar& c : shown) {
        if (c.category() == QChar::Other_Control)
            c = QChar::ReplacementCharacter;
    }
    return shown;
}

bool isLong(const QString& value) { return characterCount(value) > kMaxShown; }

QString lengthNote(const QString& value)
{
    return QStringLiteral(" (%1 characters)").arg(characterCount(value));
}
}

int characterCount(const QString& value)
{
    // One letter and one emoji are three UTF-16 units; dropping the low half gives two characters.
    int count = value.size();
    for (const QChar c : value) {
        if (c.isLowSurrogate())
            --count;
    }
    return count;
}

QString shortened(const QString& value)
{
    if (!isLong(value))
        return prefix(value, value.size());
    return prefix(value, kMaxShown - 1) + kEllipsis + lengthNote(value);
}

QString quoted(const QString& value, QChar mark)
{
    if (!isLong(value))
        return mark + prefix(value, value.size()) + mark;
    // The note stays outside the marks so that it cannot be read as part of the value.
    return mark + prefix(value, kMaxShown - 1) + kEllipsis + mark + lengthNote(value);
}
}
