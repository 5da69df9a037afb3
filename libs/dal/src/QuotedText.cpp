#include "QuotedText.h"

#include <vector>

namespace QuotedText
{
namespace
{
const QChar kEllipsis(0x2026);

// Direction controls: an opener left unclosed turns the box's own words after the quote.
enum class Direction { None, Embedding, Isolate, EndOfEmbedding, EndOfIsolate };

Direction directionOf(QChar c)
{
    const ushort u = c.unicode();
    if ((u >= 0x202A && u <= 0x202B) || (u >= 0x202D && u <= 0x202E))
        return Direction::Embedding;   // LRE, RLE, LRO, RLO
    if (u == 0x202C)
        return Direction::EndOfEmbedding;   // PDF
    if (u >= 0x2066 && u <= 0x2068)
        return Direction::Isolate;   // LRI, RLI, FSI
    if (u == 0x2069)
        return Direction::EndOfIsolate;   // PDI
    return Direction::None;
}

// A character that would break the box's line or its reading: a control, a line or paragraph
// separator of its own, half a surrogate pair.
bool breaksTheBox(const QString& text, int at)
{
    const QChar c = text.at(at);
    if (c.isHighSurrogate())
        return at + 1 >= text.size() || !text.at(at + 1).isLowSurrogate();
    if (c.isLowSurrogate())
        return at == 0 || !text.at(at - 1).isHighSurrogate();
    const QChar::Category category = c.category();
    return category == QChar::Other_Control || category == QChar::Separator_Line ||
           category == QChar::Separator_Paragraph;
}

// Direction controls the shown text does not close itself become visible; a closed pair stays,
// since it only orders the words between its ends.
void showUnclosedDirections(QString& shown)
{
    struct Opener
    {
        int at;
        Direction kind;
    };
    std::vector<Opener> open;
    const auto hide = [&shown](int at) { shown[at] = QChar::ReplacementCharacter; };
    for (int i = 0; i < shown.size(); ++i) {
        const Direction kind = directionOf(shown.at(i));
        if (kind == Direction::Embedding || kind == Direction::Isolate) {
            open.push_back({i, kind});
        } else if (kind == Direction::EndOfEmbedding) {
            if (!open.empty() && open.back().kind == Direction::Embedding)
                open.pop_back();
            else
                hide(i);
        } else if (kind == Direction::EndOfIsolate) {
            bool inIsolate = false;
            for (const Opener& o : open)
                inIsolate = inIsolate || o.kind == Direction::Isolate;
            if (!inIsolate) {
                hide(i);
                continue;
            }
            // The end of an isolate also ends the embeddings inside it: those were left open.
            while (open.back().kind != Direction::Isolate) {
                hide(open.back().at);
                open.pop_back();
            }
            open.pop_back();
        }
    }
    for (const Opener& o : open)
        hide(o.at);
}

// The code units of the first `characters` characters.
int unitsOf(const QString& value, int characters)
{
    int units = 0;
    for (int n = 0; n < characters && units < value.size(); ++n) {
        const bool pair = value.at(units).isHighSurrogate() && units + 1 < value.size() &&
                          value.at(units + 1).isLowSurrogate();
        units += pair ? 2 : 1;
    }
    return units;
}

// The first characters, never half a surrogate pair, whatever breaks the box made visible.
QString prefix(const QString& value, int characters)
{
    const int units = unitsOf(value, characters);
    QString shown;
    shown.reserve(units);
    for (int i = 0; i < units; ++i)
        shown.append(breaksTheBox(value, i) ? QChar(QChar::ReplacementCharacter) : value.at(i));
    showUnclosedDirections(shown);
    return shown;
}

bool isLong(const QString& value, int most) { return characterCount(value) > most; }

QString lengthNote(const QString& value)
{
    return QStringLiteral(" (%1 characters)").arg(characterCount(value));
}
}

int characterCount(const QString& value)
{
    int count = value.size();
    for (int i = 1; i < value.size(); ++i) {
        if (value.at(i).isLowSurrogate() && value.at(i - 1).isHighSurrogate())
            --count;
    }
    return count;
}

QString shortened(const QString& value, int most)
{
    if (!isLong(value, most))
        return prefix(value, most);
    return prefix(value, most - 1) + kEllipsis + lengthNote(value);
}

QString quoted(const QString& value, QChar mark, int most)
{
    if (!isLong(value, most))
        return mark + prefix(value, most) + mark;
    return mark + prefix(value, most - 1) + kEllipsis + mark + lengthNote(value);
}

QString reported(const QString& text) { return shortened(text, kMaxShownName); }
}
