/*
 * Compiles a stylesheet, applies it to a template and serialises the output, all in memory through
 * libxml2 and libxslt. The steps run in a fixed order inside transform, and each failing step
 * returns a Result whose error comes from the error sink, a budget check or a fallback sentence.
 * The security callbacks report refused accesses to the sink, which transform consults after
 * compiling and after running. Smart pointers own the library objects, and their order of
 * declaration decides the order in which they are freed.
 */
#include "CWAXsltEngine.h"

#include "Private/XsltErrorSink.h"
#include "Private/XsltRunBudget.h"

#include <libexslt/exslt.h>
#include <libxml/parser.h>
#include <libxslt/security.h>
#include <libxslt/transform.h>
#include <libxslt/xsltInternals.h>
#include <libxslt/xsltutils.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace CabinetBuilder {
namespace {

using Private::XsltErrorSink;
using Private::XsltRunBudget;

// CDATA becomes text; no entity substitution, no DTD loading, no network.
constexpr int kParseOptions = XML_PARSE_NOCDATA | XML_PARSE_NONET;

struct DocFree
{
    void operator()(xmlDoc* doc) const { xmlFreeDoc(doc); }
};
struct StylesheetFree
{
    void operator()(xsltStylesheet* style) const { xsltFreeStylesheet(style); }
};
struct ContextFree
{
    void operator()(xsltTransformContext* context) const { xsltFreeTransformContext(context); }
};
// The serialised text is allocated by libxml2 and must go back through xmlFree, not delete.
struct BufferFree
{
    void operator()(xmlChar* bytes) const { xmlFree(bytes); }
};
using Doc = std::unique_ptr<xmlDoc, DocFree>;

// The enumerators index kDenialTexts, so both must keep the same order: FolderCreation is 2 and
// picks the third text.
enum DeniedAccess
{
    FileRead,
    FileWrite,
    FolderCreation,
    Network
};

const char* const kDenialTexts[] = {"Reading the file %1 is not allowed", "Writing the file %1 is not allowed",
                                    "Creating the folder %1 is not allowed", "Network access to %1 is not allowed"};

// The callback gets no argument that tells which kind of access was asked for, so each kind has
// its own instantiation. Returning 0 refuses the access; the note lets transform fail the run even
// if libxslt carries on.
template <DeniedAccess kind>
int deny(xsltSecurityPrefsPtr, xsltTransformContextPtr, const char* value)
{
    XsltErrorSink::noteDeniedAccess(QString(kDenialTexts[kind]).arg(QString::fromUtf8(value)));
    return 0;
}

xsltSecurityPrefsPtr makeSecurityPrefs()
{
    xsltSecurityPrefsPtr prefs = xsltNewSecurityPrefs();
    xsltSetSecurityPrefs(prefs, XSLT_SECPREF_READ_FILE, deny<FileRead>);
    xsltSetSecurityPrefs(prefs, XSLT_SECPREF_WRITE_FILE, deny<FileWrite>);
    xsltSetSecurityPrefs(prefs, XSLT_SECPREF_CREATE_DIRECTORY, deny<FolderCreation>);
    xsltSetSecurityPrefs(prefs, XSLT_SECPREF_READ_NETWORK, deny<Network>);
    xsltSetSecurityPrefs(prefs, XSLT_SECPREF_WRITE_NETWORK, deny<Network>);
    return prefs;
}

// Set up once per process. The prefs also become the process default, which compiling
// consults for xsl:include and xsl:import; they live as long as the process.
xsltSecurityPrefsPtr securityPrefs()
{
    static std::once_flag once;
    static xsltSecurityPrefsPtr prefs = nullptr;
    // Threads that arrive during the first call wait here until the setup is complete, so none
    // sees prefs while it is still null.
    std::call_once(once, [] {
        XsltRunBudget::install();
        xmlInitParser();
        exsltRegisterAll();
        prefs = makeSecurityPrefs();
        xsltSetDefaultSecurityPrefs(prefs);
    });
    return prefs;
}

// The name stands for the document's address in the libraries' messages. Malformed XML gives a
// null Doc, since recovery is not among the options.
Doc parse(const QByteArray& bytes, const char* name)
{
    return Doc(xmlReadMemory(bytes.constData(), bytes.size(), name, nullptr, kParseOptions));
}

CWAXsltEngine::Result failure(const QString& reason)
{
    CWAXsltEngine::Result result;
    result.error = reason;
    return result;
}

// What the libraries reported takes precedence; the fallback only serves when the sink has
// collected no text.
CWAXsltEngine::Result failure(const XsltErrorSink& sink, const char* fallback)
{
    CWAXsltEngine::Result result;
    result.error = sink.text();
    if (result.error.isEmpty())
        result.error = QString::fromUtf8(fallback);
    return result;
}

// Name, value, ..., null; the strings stay alive in texts.
std::vector<const char*> parameterArray(const QHash<QString, QVariant>& parameters, std::vector<std::string>& texts)
{
    texts.reserve(parameters.size() * 2);
    for (auto it = parameters.cbegin(); it != parameters.cend(); ++it) {
        texts.push_back(it.key().toStdString());
        texts.push_back(it.value().toString().toStdString());
    }
    std::vector<const char*> array;
    // Pointers are taken only after the last string is in place, because a growing vector would
    // move the strings and invalidate them. One parameter W with value 600 gives "W", "600", null,
    // and the caller must keep texts alive until the run is over.
    for (const std::string& text : texts)
        array.push_back(text.c_str());
    array.push_back(nullptr);
    return array;
}

CWAXsltEngine::Result transform(const QByteArray& stylesheet, const QByteArray& document,
                                const QHash<QString, QVariant>& parameters)
{
    xsltSecurityPrefsPtr prefs = securityPrefs();
    if (const QString problem = XsltRunBudget::parameterProblem(parameters.size()); !problem.isEmpty())
        return failure(problem);
    // Sink and budget are declared before the library objects and therefore outlive them: the
    // documents, stylesheet and context are released while both still exist.
    XsltErrorSink sink;
    XsltRunBudget budget;
    Doc styleDoc = parse(stylesheet, "transform.xsl");
    if (!styleDoc)
        return failure(sink, "Failed to parse the XSL transformation.");
    // libxslt takes over the document only when compiling succeeds. After a failure styleDoc still
    // owns it and frees it, so it may be released only once style is set.
    std::unique_ptr<xsltStylesheet, StylesheetFree> style(xsltParseStylesheetDoc(styleDoc.get()));
    if (style)
        styleDoc.release(); // the compiled stylesheet owns it now
    // A refused include or import need not stop the compiler, so a stylesheet that did compile is
    // rejected as well when an access was denied.
    if (!style || sink.accessDenied())
        return failure(sink, "Failed to compile the XSL transformation.");
    Doc source = parse(document, "template.xml");
    if (!source)
        return failure(sink, "Failed to parse the XML template.");

    std::vector<std::string> texts;
    std::vector<const char*> params = parameterArray(parameters, texts);
    // The context refers to both the stylesheet and the source. Being declared after them, it is
    // freed before them.
    std::unique_ptr<xsltTransformContext, ContextFree> context(xsltNewTransformContext(style.get(), source.get()));
    if (!context)
        return failure(sink, "The XSL transformation produced no result.");
    xsltSetCtxtSecurityPrefs(prefs, context.get());
    budget.watch(context.get());
    // Parameter values are evaluated as XPath here: 600 is a number and 'oak' in quotes is a
    // string, while a bare oak selects elements of that name.
    Doc output(xsltApplyStylesheetUser(style.get(), source.get(), params.data(), nullptr, nullptr, context.get()));
    // A bound the run went past is its reason, whatever the libraries made of the stop.
    if (const QString bound = budget.endWatch(); !bound.isEmpty())
        return failure(bound);
    // A stylesheet can go on after a refused access and still produce output; such output is
    // discarded.
    if (!output || sink.accessDenied())
        return failure(sink, "The XSL transformation produced no result.");
    if (const QString problem = XsltRunBudget::resultProblem(output.get()); !problem.isEmpty())
        return failure(problem);

    xmlChar* bytes = nullptr;
    int length = 0;
    // For an output document without any nodes the call succeeds and leaves bytes null and length
    // 0.
    if (xsltSaveResultToString(&bytes, &length, output.get(), style.get()) != 0)
        return failure(sink, "Failed to serialise the XSL transformation result.");
    // Ownership is taken before the size check so that the early return frees the buffer too.
    std::unique_ptr<xmlChar, BufferFree> owned(bytes);
    if (const QString problem = XsltRunBudget::resultSizeProblem(length); !problem.isEmpty())
        return failure(problem);
    CWAXsltEngine::Result result;
    // A null buffer becomes an empty text with success set; CWATemplateProcessor then reports that
    // as an error.
    result.result = QString::fromUtf8(reinterpret_cast<const char*>(bytes), bytes ? length : 0);
    result.error = sink.text();
    result.success = true;
    return result;
}

} // namespace

CWAXsltEngine::Result CWAXsltEngine::apply(const QByteArray& stylesheet, const QByteArray& document,
                                           const QHash<QString, QVariant>& parameters)
{
    // By the time the handler runs, unwinding has already released everything transform held, so
    // only the message remains to be passed on.
    try {
        return transform(stylesheet, document, parameters);
    } catch (const std::exception& error) {
        Result result;
        result.error = QString::fromUtf8(error.what());
        return result;
    }
}

} // namespace CabinetBuilder
