#include "Utils/BoundedXmlReader.h"

#include <QDomDocument>
#include <QXmlStreamReader>

namespace
{
// Why the content is refused before the DOM sees it, or empty: nesting deeper than the
// limit, or text that entities expand beyond the limit.
QString streamProblem(const QByteArray& content, int maxDepth, qint64 maxCharacters)
{
    QXmlStreamReader reader(content);
    // As the DOM reads it: prefixes are part of the names.
    reader.setNamespaceProcessing(false);
    int depth = 0;
    qint64 characters = 0;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement && ++depth > maxDepth)
            return QStringLiteral("line %1: elements nested more than %2 levels deep")
                .arg(reader.lineNumber())
                .arg(maxDepth);
        if (token == QXmlStreamReader::EndElement)
            --depth;
        if (token == QXmlStreamReader::Characters && (characters += reader.text().size()) > maxCharacters)
            return QStringLiteral("line %1: text of more than %2 characters")
                .arg(reader.lineNumber())
                .arg(maxCharacters);
    }
    // Other faults are left to the DOM, which reports where (and takes duplicate attributes);
    // but it would expand declared entities however long and often used before it stops.
    if (reader.hasError() && content.contains("<!ENTITY"))
        return QStringLiteral("line %1: %2").arg(reader.lineNumber()).arg(reader.errorString());
    return QString();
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
    const QString problem = streamProblem(content, kMaxDepth, kMaxTextCharacters);
    if (!problem.isEmpty()) {
        error = problem;
        return false;
    }
    QString message;
    int line = 0;
    if (document.setContent(content, false, &message, &line))
        return true;
    error = QStringLiteral("line %1: %2").arg(line).arg(message);
    return false;
}
