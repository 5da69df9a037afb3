/*
 * Exercises XSLT runs at two levels. Engine tests pass a stylesheet, a source and a parameter map
 * to CWAXsltEngine::apply and read success, result and error from what it returns. Processor tests
 * load both inputs into a CWATemplateProcessor, start a run and let the event loop turn before
 * they read its signals and result. The parameter and denial cases come from tables, one test per
 * row. The libxml2 and libxslt error handlers are global state, so the test that installs its own
 * clears them again before it returns.
 */
#include "WizardFixture.h"

#include "DalTestSupport.h"

#include "CabinetWizard/XSLUtils/CWATemplateProcessor.h"
#include "CabinetWizard/XSLUtils/CWAXsltEngine.h"

#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <libxml/globals.h>
#include <libxslt/xsltutils.h>

#include <gtest/gtest.h>

using namespace CabinetBuilder;
using namespace cabinetwizard_test;

namespace {

const QByteArray kTemplate = "<cabinet/>";

// The namespaces text lands inside the opening tag, so it must be written as attributes; the body
// becomes the stylesheet's top-level content.
QByteArray stylesheet(const QByteArray& body, const QByteArray& namespaces = "")
{
    return "<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\" " + namespaces +
           ">\n" + body + "\n</xsl:stylesheet>";
}

struct ValueRow
{
    const char* name;
    QString value;
    QString expected;
};

class TransformationValues : public ::testing::TestWithParam<ValueRow>
{
};

// Values pass as XPath expressions, exactly as written.
TEST_P(TransformationValues, AreEvaluatedAsXPath)
{
    const CWAXsltEngine::Result run = CWAXsltEngine::apply(echoStylesheet({"p"}), kTemplate, {{"p", GetParam().value}});
    ASSERT_TRUE(run.success) << run.error.toStdString();
    EXPECT_EQ(run.result.trimmed(), GetParam().expected);
}

// An unquoted word is a path: oak selects child elements of that name, finds none and yields an
// empty string, hence the empty p. The inner quotes of 'oak' make it a string literal. The
// arithmetic row gives 600 - 36 = 564.
const ValueRow valueRows[] = {
    {"Number", "42", "<r><p>42</p></r>"},
    {"Arithmetic", "600 - 2 * 18", "<r><p>564</p></r>"},
    {"BareWordIsAnEmptyPath", "oak", "<r><p/></r>"},
    {"QuotedString", "'oak'", "<r><p>oak</p></r>"},
};

// GoogleTest accepts only letters, digits and underscores in these names, so a new row's name must
// keep to them and be unique.
INSTANTIATE_TEST_SUITE_P(Values, TransformationValues, ::testing::ValuesIn(valueRows),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(Transformation, UnknownParametersAreIgnoredAndAnEmptyMapKeepsDefaults)
{
    // The stylesheet declares p but not q, so p keeps its own default.
    const CWAXsltEngine::Result run = CWAXsltEngine::apply(echoStylesheet({"p"}), kTemplate, {{"q", "1"}});
    ASSERT_TRUE(run.success);
    EXPECT_EQ(run.result.trimmed(), "<r><p>default</p></r>");
}

// Denied access must fail the run, name the denial, and leave the disk untouched.
struct DenialRow
{
    const char* name;
    QByteArray body;
    QByteArray namespaces;
    // Matched as a part of the error text, so the message may say more around it.
    QString denial;
};

class TransformationSandbox : public ::testing::TestWithParam<DenialRow>
{
protected:
    void SetUp() override
    {
        // The files really exist, so a row that names them by full path cannot fail merely because
        // nothing is there.
        dal_test::writeFile(m_dir.filePath("secret.xml"), "<secret>hidden-text</secret>");
        dal_test::writeFile(m_dir.filePath("included.xsl"),
                            stylesheet("<xsl:template match=\"/\"><leak>included</leak></xsl:template>"));
    }
    QByteArray withPaths(QByteArray text) const
    {
        // Replaces each DIR in the row with the temporary folder, which is known only at run time:
        // DIR/secret.xml becomes the folder's path followed by /secret.xml. Other text in a row
        // must not contain those three capitals.
        return text.replace("DIR", QFile::encodeName(m_dir.path()));
    }
    QTemporaryDir m_dir;
};

TEST_P(TransformationSandbox, RefusesAndFails)
{
    const CWAXsltEngine::Result run = CWAXsltEngine::apply(
        stylesheet(withPaths(GetParam().body), GetParam().namespaces), kTemplate, {});
    EXPECT_FALSE(run.success);
    EXPECT_TRUE(run.result.isEmpty());
    EXPECT_TRUE(run.error.contains(GetParam().denial)) << run.error.toStdString();
    // An error alone would not show that nothing was written, so the disk is checked for both the
    // file and the folder the write rows aim at.
    EXPECT_FALSE(QFile::exists(m_dir.filePath("written.xml")));
    EXPECT_FALSE(QFile::exists(m_dir.filePath("made")));
}

// Include and import are resolved while the stylesheet is compiled, document() and exsl:document
// while it runs, so the rows cover refusals in both phases. Writing into a folder that does not
// exist yet has a denial text of its own.
const DenialRow denialRows[] = {
    {"DocumentOfALocalFile",
     "<xsl:template match=\"/\"><r><xsl:value-of select=\"document('DIR/secret.xml')\"/></r></xsl:template>", "",
     "Reading the file"},
    {"RelativeDocument",
     "<xsl:template match=\"/\"><r><xsl:value-of select=\"document('secret.xml')\"/></r></xsl:template>", "",
     "Reading the file"},
    {"Include", "<xsl:include href=\"DIR/included.xsl\"/>", "", "Reading the file"},
    {"Import", "<xsl:import href=\"file://DIR/included.xsl\"/>", "", "Reading the file"},
    {"ExslDocumentWrite",
     "<xsl:template match=\"/\"><exsl:document href=\"DIR/written.xml\"><x/></exsl:document><r/></xsl:template>",
     "xmlns:exsl=\"http://exslt.org/common\" extension-element-prefixes=\"exsl\"", "Writing the file"},
    {"ExslDocumentInANewFolder",
     "<xsl:template match=\"/\"><exsl:document href=\"DIR/made/written.xml\"><x/></exsl:document><r/>"
     "</xsl:template>",
     "xmlns:exsl=\"http://exslt.org/common\" extension-element-prefixes=\"exsl\"", "not allowed"},
    {"NetworkDocument",
     "<xsl:template match=\"/\"><r><xsl:value-of select=\"document('http://127.0.0.1:9/x.xml')\"/></r>"
     "</xsl:template>",
     "", "Network access to http://127.0.0.1:9/x.xml"},
    {"NetworkInclude", "<xsl:include href=\"http://127.0.0.1:9/x.xsl\"/>", "", "Network access"},
};

INSTANTIATE_TEST_SUITE_P(Sandbox, TransformationSandbox, ::testing::ValuesIn(denialRows),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(Transformation, AnEntityOfALocalFileIsNotSubstituted)
{
    QTemporaryDir dir;
    dal_test::writeFile(dir.filePath("secret.txt"), "hidden-text");
    const QByteArray source = "<!DOCTYPE t [<!ENTITY s SYSTEM \"" + QFile::encodeName(dir.filePath("secret.txt")) +
                              "\">]><t>&s;</t>";
    const CWAXsltEngine::Result run = CWAXsltEngine::apply(
        stylesheet("<xsl:template match=\"/\"><r><xsl:value-of select=\"t\"/></r></xsl:template>"), source, {});
    // Success is not asserted: a failed run and a run that leaves the entity out both pass, as
    // long as the file's text stays out of the result.
    EXPECT_FALSE(run.result.contains("hidden-text"));
}

// Counts calls that reach a handler installed by somebody else; both counters must stay at 0
// because a run's messages belong in its own error.
int g_foreignStructuredCalls = 0;
void foreignStructuredHandler(void*, xmlErrorPtr)
{
    ++g_foreignStructuredCalls;
}
int g_foreignGenericCalls = 0;
void foreignGenericHandler(void*, const char*, ...)
{
    ++g_foreignGenericCalls;
}

TEST(Transformation, PutsBackTheHandlersItFoundAfterAFailure)
{
    // Only the address matters, as a pointer that no other code would install.
    int context = 0;
    xmlSetStructuredErrorFunc(&context, foreignStructuredHandler);
    xsltSetGenericErrorFunc(&context, foreignGenericHandler);
    const CWAXsltEngine::Result run = CWAXsltEngine::apply(
        stylesheet("<xsl:template match=\"/\"><xsl:value-of select=\"$undeclared\"/></xsl:template>"), kTemplate,
        {});
    EXPECT_FALSE(run.success);
    EXPECT_EQ(xmlStructuredError, &foreignStructuredHandler);
    EXPECT_EQ(xmlStructuredErrorContext, &context);
    EXPECT_EQ(xsltGenericError, &foreignGenericHandler);
    EXPECT_EQ(xsltGenericErrorContext, &context);
    EXPECT_EQ(g_foreignStructuredCalls, 0);
    EXPECT_EQ(g_foreignGenericCalls, 0);
    // The context is a local variable, so the handlers must be cleared before it goes out of
    // scope.
    xmlSetStructuredErrorFunc(nullptr, nullptr);
    xsltSetGenericErrorFunc(nullptr, nullptr);
}

class TemplateProcessor : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Both inputs end in NUL bytes that are not part of the XML. Runs must still succeed, and
        // xml() must give the template back without them.
        m_processor.setTemplate(QByteArray(kTemplate) + QByteArray(2, '\0'));
        m_processor.setTransform(echoStylesheet({"p"}) + QByteArray(1, '\0'));
    }
    // The single error the processor delivers for this stylesheet.
    QString errorFor(const QByteArray& transform)
    {
        m_processor.setTransform(transform);
        // The spy must be attached before the run starts. A broken stylesheet is still accepted by
        // processWithParams and reported later through the signal.
        QSignalSpy errors(&m_processor, &CWATemplateProcessor::sig_processingError);
        EXPECT_TRUE(m_processor.processWithParams({}));
        settle();
        EXPECT_EQ(errors.count(), 1);
        // EXPECT_EQ does not stop the function, so an empty list must not be indexed.
        return errors.isEmpty() ? QString() : errors.at(0).at(0).toString();
    }
    CWATemplateProcessor m_processor;
};

TEST_F(TemplateProcessor, DeliversThroughTheEventLoop)
{
    QSignalSpy completed(&m_processor, &CWATemplateProcessor::sig_processingCompleted);
    ASSERT_TRUE(m_processor.processWithParams({{"p", "1"}}));
    EXPECT_TRUE(m_processor.isRunning());
    // Nothing may be delivered from inside the call itself; the signal comes once events are
    // processed.
    EXPECT_EQ(completed.count(), 0);
    settle();
    EXPECT_EQ(completed.count(), 1);
    EXPECT_FALSE(m_processor.isRunning());
    EXPECT_EQ(m_processor.result().trimmed(), "<r><p>1</p></r>");
    EXPECT_EQ(m_processor.xml(), QString(kTemplate));
}

TEST_F(TemplateProcessor, TwoRunsDeliverInOrder)
{
    QStringList delivered;
    QObject::connect(&m_processor, &CWATemplateProcessor::sig_processingCompleted, [&] {
        // Read inside the slot, so the text shows what a receiver sees at that moment: its own
        // run's result and a processor that is already idle.
        delivered << m_processor.result().trimmed() + (m_processor.isRunning() ? " running" : " idle");
    });
    m_processor.processWithParams({{"p", "1"}});
    m_processor.processWithParams({{"p", "2"}});
    settle();
    EXPECT_EQ(delivered, QStringList({"<r><p>1</p></r> idle", "<r><p>2</p></r> idle"}));
}

TEST_F(TemplateProcessor, RefusesWithoutATemplate)
{
    CWATemplateProcessor empty;
    empty.setTransform(echoStylesheet({"p"}));
    QSignalSpy completed(&empty, &CWATemplateProcessor::sig_processingCompleted);
    QSignalSpy errors(&empty, &CWATemplateProcessor::sig_processingError);
    // The refusal is the return value alone: no signal follows, even after the event loop has
    // turned.
    EXPECT_FALSE(empty.processWithParams({}));
    settle();
    EXPECT_EQ(completed.count() + errors.count(), 0);
    EXPECT_FALSE(empty.isRunning());
    EXPECT_TRUE(empty.xml().isNull());
}

TEST_F(TemplateProcessor, MalformedStylesheetGivesTheParserLines)
{
    const QString error = errorFor("<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\">"
                                   "\n<xsl:template match=\"/\">\n<r></x>\n</xsl:stylesheet>");
    EXPECT_TRUE(error.startsWith("XSL processing failed: line 3: ")) << error.toStdString();
    for (const QString& line : error.mid(QString("XSL processing failed: ").size()).split('\n'))
        EXPECT_TRUE(QRegularExpression("^line \\d+: .+").match(line).hasMatch()) << line.toStdString();
    EXPECT_TRUE(m_processor.result().isEmpty());
}

TEST_F(TemplateProcessor, EmptyOutputIsAFailure)
{
    // Text output from an empty template produces no bytes; the processor reports that as an error
    // instead of completing with an empty result.
    EXPECT_EQ(errorFor(stylesheet("<xsl:output method=\"text\"/><xsl:template match=\"/\"/>")),
              "Failed to read XSL processing resulting file");
}

} // namespace
