/*
 * Redirects the error handlers of libxml2 and libxslt to an object for as long as it lives. Both
 * callbacks receive the sink as their context pointer and pass their text to add, which trims it
 * and drops blank lines. Denied access takes another way in, through the thread's current sink.
 */
#include "XsltErrorSink.h"

#include <libxml/globals.h>
#include <libxslt/xsltutils.h>

#include <cstdarg>
#include <cstdio>

namespace CabinetBuilder::Private {
namespace {

// The sink of the run on this thread; runs do not nest, but a sink restores its outer one.
thread_local XsltErrorSink* t_current = nullptr;

// Generic messages are formatted into this many bytes, terminating zero included.
constexpr int kGenericMessageBuffer = 1023;

} // namespace

// The old handlers are read in the initializer list, before the body replaces them. Nested sinks
// must go in reverse order of creation, or a handler pointing to a dead sink would be put back.
XsltErrorSink::XsltErrorSink()
    : m_savedStructured(xmlStructuredError), m_savedStructuredContext(xmlStructuredErrorContext),
      m_savedGeneric(xsltGenericError), m_savedGenericContext(xsltGenericErrorContext), m_outer(t_current)
{
    xmlSetStructuredErrorFunc(this, &XsltErrorSink::onStructuredError);
    xsltSetGenericErrorFunc(this, &XsltErrorSink::onGenericError);
    t_current = this;
}

XsltErrorSink::~XsltErrorSink()
{
    t_current = m_outer;
    xmlSetStructuredErrorFunc(m_savedStructuredContext, m_savedStructured);
    xsltSetGenericErrorFunc(m_savedGenericContext, m_savedGeneric);
}

// Static, as the caller has no sink at hand; with none alive on this thread the call does nothing.
void XsltErrorSink::noteDeniedAccess(const QString& what)
{
    if (!t_current)
        return;
    t_current->m_accessDenied = true;
    t_current->add(what);
}

void XsltErrorSink::add(const QString& line)
{
    const QString trimmed = line.trimmed();
    if (!trimmed.isEmpty())
        m_lines << trimmed;
}

void XsltErrorSink::onStructuredError(void* sink, xmlErrorPtr error)
{
    if (!sink || !error)
        return;
    const QString message = QString::fromUtf8(error->message ? error->message : "").trimmed();
    auto* self = static_cast<XsltErrorSink*>(sink);
    self->add(error->line > 0 ? QString("line %1: %2").arg(error->line).arg(message) : message);
}

void XsltErrorSink::onGenericError(void* sink, const char* format, ...)
{
    if (!sink || !format)
        return;
    char buffer[kGenericMessageBuffer];
    va_list arguments;
    va_start(arguments, format);
    // Longer text is cut to 1022 bytes and still terminated. Each call adds a line of its own.
    std::vsnprintf(buffer, sizeof buffer, format, arguments);
    va_end(arguments);
    static_cast<XsltErrorSink*>(sink)->add(QString::fromUtf8(buffer));
}

} // namespace CabinetBuilder::Private
