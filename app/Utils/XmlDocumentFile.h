#pragma once

#include <QString>

class QDomDocument;

// The XML files the program keeps in the user's folder: a new one starts with the UTF-8
// declaration and a root element; a write goes to a file beside the target, renamed over it
// when complete, so a failed write keeps the old file.
class XmlDocumentFile
{
public:
    static QDomDocument newDocument(const QString& rootName);
    // Indented by 4 spaces, in the encoding of the document's declaration. False, with the
    // reason, when the file cannot be written.
    static bool write(const QString& path, const QDomDocument& document, QString& reason);
};
