#pragma once

#include <QString>
#include <QStringList>

#include <libxml/xmlerror.h>

namespace CabinetBuilder::Private {

// Collects what libxml2 and libxslt report while it lives, in place of their handlers,
// and puts back exactly the handlers it found. Denied file or network access is noted, so
// that a run which was refused something fails even where libxslt goes on.
class XsltErrorSink
{
public:
    XsltErrorSink();
    ~XsltErrorSink();
    XsltErrorSink(const XsltErrorSink&) = delete;
    XsltErrorSink& operator=(const XsltErrorSink&) = delete;

    // The collected lines joined with "\n".
    QString text() const { return m_lines.join('\n'); }
    bool accessDenied() const { return m_accessDenied; }

    // Called by the security checks of the run on this thread.
    static void noteDeniedAccess(const QString& what);

private:
    void add(const QString& line);
    static void onStructuredError(void* sink, xmlErrorPtr error);
    static void onGenericError(void* sink, const char* format, ...);

    QStringList m_lines;
    bool m_accessDenied = false;
    xmlStructuredErrorFunc m_savedStructured;
    void* m_savedStructuredContext;
    xmlGenericErrorFunc m_savedGeneric;
    void* m_savedGenericContext;
    XsltErrorSink* m_outer;
};

} // namespace CabinetBuilder::Private
