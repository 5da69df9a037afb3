#include "Utils/BoundedXmlReader.h"

#include <QDomDocument>
#include <QXmlStreamReader>

namespace
{
// The line at which the content nests deeper than the limit, or 0 when it never does. A
// content that is not well-formed is left to the DOM, which reports where.
qint64 lineBeyondDepth(const QByteArray& content, int maxDepth)
{
    QXmlStreamReader reader(content);
    int depth = 0;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement && ++depth > maxDepth)
            return reader.lineNumber();
        if (token == QXmlStreamReader::EndElement)
            --depth;
    }
    return 0;
}
}

bool BoundedXmlReader::parse(const QByteArray& content, QDomDocument& document, QString& error,
                             qint64 maxBytes)
{
    document.clear();
    if (maxBytes != kNoSizeLimit && content.size() > maxBytes) {
        error = QStringLiteral("%1 bytes, more than the %2 allowed").arg(content.size()).arg(maxBytes);
        return false;
    }
    if (const qint64 line = lineBeyondDepth(content, kMaxDepth)) {
        error = QStringLiteral("line %1: elements nested more than %2 levels deep")
                    .arg(line)
                    .arg(kMaxDepth);
        return false;
    }
    QString message;
    int line = 0;
    if (document.setContent(content, false, &message, &line))
        return true;
    error = QStringLiteral("line %1: %2").arg(line).arg(message);
    return false;
}
