/*
 * Builds new XML documents in memory and saves them through FileReplacement, whose callback
 * reports the text stream's status as the outcome of the write.
 */
#include "Utils/XmlDocumentFile.h"

#include "FileReplacement.h"

#include <QDomDocument>
#include <QTextStream>

namespace
{
constexpr int kIndentation = 4;
}

QDomDocument XmlDocumentFile::newDocument(const QString& rootName)
{
    QDomDocument document;
    document.appendChild(
        document.createProcessingInstruction("xml", "version=\"1.0\" encoding=\"utf-8\""));
    document.appendChild(document.createElement(rootName));
    return document;
}

bool XmlDocumentFile::write(const QString& path, const QDomDocument& document, QString& reason)
{
    return FileReplacement::writeWith(path, [&](QIODevice& file) {
        QTextStream stream(&file);
        stream.setCodec("UTF-8");
        document.save(stream, kIndentation, QDomNode::EncodingFromDocument);
        // The stream buffers its text, so a device error may show only once flushed; the status is
        // read after that.
        stream.flush();
        return stream.status() == QTextStream::Ok;
    }, reason);
}
