#pragma once

#include <QByteArray>
#include <QString>

class QDomDocument;

// Parses XML that comes from outside the program (files in the user's folder, the update
// feed, cabinet models) into a DOM document. Qt's DOM recurses once per level of nesting, so a
// file nested thousands of levels deep would overflow the stack, and it expands every use of
// an entity: the content is read first with the stream reader, which keeps its own stack, and
// a file nested too deep or expanding to too much text is refused before the DOM sees it.
class BoundedXmlReader
{
public:
    // Deeper than any file the program writes or reads (they nest a few levels).
    static constexpr int kMaxDepth = 256;
    // Far more text than any of them holds, entities expanded.
    static constexpr qint64 kMaxTextCharacters = 8 << 20;
    static constexpr qint64 kNoSizeLimit = -1;

    // False with a reason ("line N: ...") when the content is larger than maxBytes, nests
    // deeper than kMaxDepth, holds more than kMaxTextCharacters of text (entities expanded) or
    // is not well-formed XML. No namespace processing.
    static bool parse(const QByteArray& content, QDomDocument& document, QString& error,
                      qint64 maxBytes = kNoSizeLimit);
};
