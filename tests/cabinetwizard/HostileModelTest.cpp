/*
 * Feeds the cabinet producer values, profiles and whole models that it has to refuse, and checks
 * that the message names the cause and that no cabinet comes out. Models are written as archives
 * of a template and a stylesheet, opened, assembled and in many tests changed through a parameter.
 * A refused preview is read from lastError(), a refused export or model from the notes and
 * warnings that ScriptedPrompt collects. What was open or built before must survive the refusal.
 * The bounds cover sizes, nesting, entity expansion and the counts of parameters and boards.
 */
#include "WizardFixture.h"

#include "DalTestSupport.h"
#include "ScriptedPrompt.h"

#include "CabinetWizard/XSLUtils/CWAProducer.h"

#include "Model/CAssembly.h"

#include <gtest/gtest.h>

using namespace CabinetBuilder;
using namespace cabinetwizard_test;

namespace {

// A carcass of two sides and a shelf between them: the shelf is "width" less both
// thicknesses wide, so a thickness of half the width leaves it with no width at all.
// "shelfDepth" goes into the result as its text reads, for results no XPath number gives.
QByteArray carcassTemplate()
{
    // The quotes inside shelfDepth make it an XPath string, so a text such as '1e400' reaches the
    // result letter for letter instead of being turned into a number.
    return "<cabinet><property name=\"thickness\">18</property><property name=\"width\">600</property>"
           "<property name=\"height\">720</property><property name=\"shelfDepth\">'540'</property></cabinet>";
}

QByteArray carcassTransform()
{
    // With the starting values the shelf is 600 - 2 * 18 = 564 wide and begins at 18, and the
    // right side stands at 582. A thickness of 0 takes the width from both sides, one of 300 takes
    // it from the shelf.
    return R"(<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
<xsl:param name="thickness" select="18"/>
<xsl:param name="width" select="600"/>
<xsl:param name="height" select="720"/>
<xsl:param name="shelfDepth" select="'540'"/>
<xsl:template match="/">
<assembly name="carcass" readable_name="Carcass">
  <dim><width><xsl:value-of select="$width"/></width><height><xsl:value-of select="$height"/></height>
    <depth>560</depth></dim>
  <board name="left" readable_name="Left side"><dim><width><xsl:value-of select="$thickness"/></width>
    <height><xsl:value-of select="$height"/></height><depth>560</depth></dim></board>
  <board name="right" readable_name="Right side"><dim><width><xsl:value-of select="$thickness"/></width>
    <height><xsl:value-of select="$height"/></height><depth>560</depth></dim>
    <loc><left><xsl:value-of select="$width - $thickness"/></left></loc></board>
  <board name="shelf" readable_name="Shelf"><dim><width><xsl:value-of select="$width - 2 * $thickness"/></width>
    <height>18</height><depth><xsl:value-of select="$shelfDepth"/></depth></dim>
    <loc><left><xsl:value-of select="$thickness"/></left><bottom>300</bottom></loc></board>
</assembly>
</xsl:template>
</xsl:stylesheet>)";
}

class HostileModel : public WizardFixture
{
protected:
    // The tests start with a good model open and its preview built, so there is an earlier cabinet
    // to keep. A failed ASSERT here keeps the test body from running.
    void SetUp() override
    {
        WizardFixture::SetUp();
        ASSERT_TRUE(m_producer.setConfigurationPath(writeModel("carcass.pcab", carcassTemplate(), carcassTransform())));
        m_producer.reAssemblyCabinet();
        settle();
        ASSERT_TRUE(m_producer.currentModel());
    }
    Param* parameter(const QString& name) { return m_producer.parameters().parametersWithName(name); }

    ScriptedPrompt m_prompt;
    CWAProducer m_producer{m_prompt};
};

struct SizeRow
{
    const char* name;
    const char* parameter;
    // An XPath expression: 0 div 0 gives NaN, 1 div 0 gives infinity, and text in single quotes is
    // taken as a string.
    const char* value;
    // Refused already when the preview is built; otherwise only the export refuses.
    bool previewRefuses;
    const char* part;  // as the user knows it
    const char* shown; // the value as the message gives it, in the project's units
};

class RefusedSize : public HostileModel, public ::testing::WithParamInterface<SizeRow>
{
};

TEST_P(RefusedSize, NamesModelPartAndValueAndGivesNoCabinet)
{
    const SizeRow& row = GetParam();
    // Holding the pointer keeps the old cabinet alive, so a new one cannot turn up at the same
    // address and pass the comparison by chance.
    const std::shared_ptr<CAssembly> before = m_producer.currentModel();
    parameter(row.parameter)->setValue(QString(row.value));
    settle();
    // The preview lets a size of 0 through and the export does not; a negative, infinite, huge or
    // unreadable size stops both.
    if (row.previewRefuses) {
        EXPECT_EQ(m_producer.currentModel(), before) << "the preview keeps the earlier cabinet";
        for (const char* word : {row.parameter, row.part, row.shown})
            EXPECT_TRUE(m_producer.lastError().contains(word, Qt::CaseInsensitive))
                << word << " in " << m_producer.lastError().toStdString();
    } else {
        EXPECT_TRUE(m_producer.lastError().isEmpty()) << m_producer.lastError().toStdString();
    }
    EXPECT_FALSE(m_producer.exportCabinet());
    // One note in total: the refused preview reports through lastError() and does not add a note
    // of its own.
    ASSERT_EQ(m_prompt.notes.size(), 1u);
    for (const char* word : {row.parameter, row.part, row.shown})
        EXPECT_TRUE(m_prompt.notes.front().text.contains(word, Qt::CaseInsensitive))
            << word << " in " << m_prompt.notes.front().text.toStdString();
}

// The quoted shelfDepth rows test how the result's text is read. Texts that are not a plain
// decimal number, such as 18mm, 0x12 or 18,5, are quoted back in the message, as is 1e400, which
// is beyond the range of a double. 1e-300 is a valid number but ends up as a size of 0, so like a
// thickness of 0 it is refused at the export.
INSTANTIATE_TEST_SUITE_P(
    Values, RefusedSize,
    ::testing::Values(SizeRow{"ThicknessZero", "thickness", "0", false, "board \"Left side\"", "size of 0"},
                      SizeRow{"ThicknessNotANumber", "thickness", "0 div 0", true, "board \"Left side\"", "cannot be computed"},
                      SizeRow{"ThicknessInfinite", "thickness", "1 div 0", true, "board \"Left side\"", "cannot be computed"},
                      SizeRow{"ThicknessNegative", "thickness", "-18", true, "board \"Left side\"", "be -18 mm wide"},
                      SizeRow{"ThicknessHalfTheWidth", "thickness", "300", false, "board \"Shelf\"", "size of 0"},
                      SizeRow{"WidthHuge", "width", "1e308", true, "the cabinet", "be 1e+308 mm wide"},
                      SizeRow{"WidthNegative", "width", "-600", true, "the cabinet", "be -600 mm wide"},
                      SizeRow{"HeightHuge", "height", "1e308", true, "the cabinet", "be 1e+308 mm high"},
                      SizeRow{"ResultNan", "shelfDepth", "'nan'", true, "board \"Shelf\"", "cannot be computed"},
                      SizeRow{"ResultXPathNaN", "shelfDepth", "'NaN'", true, "board \"Shelf\"", "cannot be computed"},
                      SizeRow{"ResultInf", "shelfDepth", "'inf'", true, "board \"Shelf\"", "cannot be computed"},
                      SizeRow{"ResultXPathInfinity", "shelfDepth", "'-Infinity'", true, "board \"Shelf\"", "cannot be computed"},
                      SizeRow{"ResultHuge", "shelfDepth", "'1e308'", true, "board \"Shelf\"", "be 1e+308 mm deep"},
                      SizeRow{"ResultNegative", "shelfDepth", "'-18'", true, "board \"Shelf\"", "be -18 mm deep"},
                      SizeRow{"ResultWithUnit", "shelfDepth", "'18mm'", true, "board \"Shelf\"", "depth \"18mm\""},
                      SizeRow{"ResultOverflowing", "shelfDepth", "'1e400'", true, "board \"Shelf\"",
                              "depth \"1e400\""},
                      SizeRow{"ResultHexadecimal", "shelfDepth", "'0x12'", true, "board \"Shelf\"", "depth \"0x12\""},
                      SizeRow{"ResultDecimalComma", "shelfDepth", "'18,5'", true, "board \"Shelf\"",
                              "depth \"18,5\""},
                      SizeRow{"ResultRoundingToZero", "shelfDepth", "'1e-300'", false, "board \"Shelf\"",
                              "depth \"1e-300\" gives a size of 0"}),
    [](const ::testing::TestParamInfo<SizeRow>& info) { return std::string(info.param.name); });

// A model whose only board has a depth that is no size: the export refuses it, naming the
// model, the board, the element and the text, and gives no cabinet.
class LoneBoard : public WizardFixture, public ::testing::WithParamInterface<const char*>
{
protected:
    ScriptedPrompt m_prompt;
    CWAProducer m_producer{m_prompt};
};

TEST_P(LoneBoard, IsRefusedNamingModelBoardElementAndText)
{
    // The text is pasted into the stylesheet itself and the template declares no parameters, so
    // the message has no parameter to name and must point to the board and the element.
    const QByteArray text = GetParam();
    const QByteArray transform = R"(<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
<xsl:template match="/"><assembly name="lone"><dim><width>600</width><height>720</height><depth>560</depth></dim>
  <board name="shelf" readable_name="Shelf"><dim><width>564</width><height>18</height><depth>)" + text
        + R"(</depth></dim></board></assembly></xsl:template></xsl:stylesheet>)";
    ASSERT_TRUE(m_producer.setConfigurationPath(writeModel("lone.pcab", "<cabinet/>", transform)));
    m_producer.reAssemblyCabinet();
    settle();
    // The preview's verdict is left unchecked because it differs: 1e-300 gets past it, as the rows
    // above show, while the other texts do not.
    EXPECT_FALSE(m_producer.exportCabinet());
    ASSERT_EQ(m_prompt.notes.size(), 1u);
    const QString note = m_prompt.notes.front().text;
    for (const QString& word : {QString("lone.pcab"), QString("board \"Shelf\""), QString("depth \"" + text + "\"")})
        EXPECT_TRUE(note.contains(word)) << word.toStdString() << " in " << note.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Texts, LoneBoard, ::testing::Values("18mm", "1e400", "0x12", "18,5", "1e-300"),
                         [](const auto& info) {
                             // Texts such as 18,5 are not valid in a test name, so the index
                             // stands in.
                             return std::to_string(info.index);
                         });

TEST_F(WizardFixture, AnEmptyOrAbsentSizeIsOneNeverGiven)
{
    // This test takes WizardFixture itself, so no model is open beforehand and it makes its own
    // prompt and producer.
    ScriptedPrompt prompt;
    CWAProducer producer{prompt};
    // The four boards differ in their width alone: 18, a blank, no element and 0. The last three
    // count as boards without a size and are left out, with no error and no refusal.
    const QByteArray transform = R"(<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
<xsl:template match="/"><assembly name="plain"><dim><width>600</width><height>720</height><depth>560</depth></dim>
  <board name="side"><dim><width>18</width><height>720</height><depth>560</depth></dim></board>
  <board name="empty"><dim><width> </width><height>720</height><depth>560</depth></dim></board>
  <board name="absent"><dim><height>720</height><depth>560</depth></dim></board>
  <board name="zero"><dim><width>0</width><height>720</height><depth>560</depth></dim></board>
</assembly></xsl:template></xsl:stylesheet>)";
    ASSERT_TRUE(producer.setConfigurationPath(writeModel("plain.pcab", "<cabinet/>", transform)));
    producer.reAssemblyCabinet();
    settle();
    EXPECT_TRUE(producer.lastError().isEmpty()) << producer.lastError().toStdString();
    const std::shared_ptr<CAssembly> cabinet = producer.exportCabinet();
    ASSERT_TRUE(cabinet);
    int id = -1;
    EXPECT_TRUE(cabinet->getBoardByNumber(0, id));
    EXPECT_FALSE(cabinet->getBoardByNumber(1, id)) << "only the side has a size";
}

// The model the program ships, refusing the same values.
class ShippedModel : public WizardFixture, public ::testing::WithParamInterface<SizeRow>
{
protected:
    ScriptedPrompt m_prompt;
    CWAProducer m_producer{m_prompt};
};

TEST_P(ShippedModel, RefusesNamingModelPartAndValue)
{
    const SizeRow& row = GetParam();
    ASSERT_TRUE(m_producer.setConfigurationPath(dal_test::shareDirectory() + "/addons/pcab/Base cabinet.pcab"));
    m_producer.reAssemblyCabinet();
    settle();
    const std::shared_ptr<CAssembly> before = m_producer.currentModel();
    // Two null pointers would compare equal further down and hide a preview that had not been
    // built.
    ASSERT_TRUE(before);
    m_producer.parameters().parametersWithName(row.parameter)->setValue(QString(row.value));
    settle();
    if (row.previewRefuses) {
        EXPECT_EQ(m_producer.currentModel(), before) << "the preview keeps the earlier cabinet";
    }
    EXPECT_FALSE(m_producer.exportCabinet());
    ASSERT_EQ(m_prompt.notes.size(), 1u);
    for (const char* word : {row.parameter, row.part, row.shown})
        EXPECT_TRUE(m_prompt.notes.front().text.contains(word, Qt::CaseInsensitive))
            << word << " in " << m_prompt.notes.front().text.toStdString();
}

// The same values as for the carcass, with one difference in the outcome: at a thickness of 300
// the part left without a size is called Bottom.
INSTANTIATE_TEST_SUITE_P(
    Values, ShippedModel,
    ::testing::Values(SizeRow{"ThicknessZero", "thickness", "0", false, "board \"Left side\"", "size of 0"},
                      SizeRow{"ThicknessNotANumber", "thickness", "0 div 0", true, "board \"Left side\"", "cannot be computed"},
                      SizeRow{"ThicknessInfinite", "thickness", "1 div 0", true, "board \"Left side\"", "cannot be computed"},
                      SizeRow{"ThicknessNegative", "thickness", "-18", true, "board \"Left side\"", "be -18 mm wide"},
                      SizeRow{"ThicknessHalfTheWidth", "thickness", "300", false, "board \"Bottom\"", "size of 0"},
                      SizeRow{"WidthHuge", "width", "1e308", true, "the cabinet", "be 1e+308 mm wide"},
                      SizeRow{"WidthNegative", "width", "-600", true, "the cabinet", "be -600 mm wide"},
                      SizeRow{"HeightHuge", "height", "1e308", true, "the cabinet", "be 1e+308 mm high"}),
    [](const ::testing::TestParamInfo<SizeRow>& info) { return std::string(info.param.name); });

TEST_F(HostileModel, AHiddenBoardOfSizeZeroIsLeftOutAndTheRestExports)
{
    // Leaves the sides 300 wide each and the shelf 600 - 2 * 300 = 0 wide.
    parameter("thickness")->setValue(QString("300"));
    settle();
    // The keys are the group and the board's name attribute, shelf, not its readable name. With
    // the shelf switched off, its size is not held against the cabinet.
    m_producer.structure()["Cabinet"]["shelf"]->setValue(false);
    const std::shared_ptr<CAssembly> cabinet = m_producer.exportCabinet();
    ASSERT_TRUE(cabinet);
    int id = -1;
    EXPECT_NE(cabinet->getBoardByNumber(1, id), nullptr);
    EXPECT_EQ(cabinet->getBoardByNumber(2, id), nullptr);
    EXPECT_TRUE(m_prompt.notes.empty());
}

TEST_F(HostileModel, ACabinetOfNoPartIsRefused)
{
    // The sides are now 0 wide and the shelf 600. Hiding the three of them leaves no size to
    // complain about, so the message is about the cabinet having no part.
    parameter("thickness")->setValue(QString("0"));
    settle();
    for (const char* board : {"left", "right", "shelf"})
        m_producer.structure()["Cabinet"][board]->setValue(false);
    EXPECT_FALSE(m_producer.exportCabinet());
    ASSERT_EQ(m_prompt.notes.size(), 1u);
    EXPECT_EQ(m_prompt.notes.front().text, "The cabinet model \"carcass.pcab\" gives no board, door or drawer.");
}

TEST_F(HostileModel, AProfileValueIsCheckedLikeATypedOne)
{
    // A profile names the group as an element and the parameter as an element within it. The XML
    // is well-formed, so the value has to be caught by the size check, not by the reader.
    dal_test::writeFile(path("huge.cwap"), "<CWAProfile name=\"huge\"><Cabinet><width value=\"1e308\"/></Cabinet>"
                                           "</CWAProfile>");
    m_producer.importConfigurationProfile(path("huge.cwap"));
    settle();
    EXPECT_TRUE(m_producer.lastError().contains("1e+308")) << m_producer.lastError().toStdString();
    EXPECT_FALSE(m_producer.exportCabinet());
}

// Nested deeper than any reader should follow: Qt's DOM would recurse once a level.
QByteArray nested(int depth, const QByteArray& inner = QByteArray())
{
    // Takes 7 bytes a level, on a single line: 40000 levels are 280000 bytes, below the size bound
    // of a model's entries, so it is the nesting that gets refused.
    return QByteArray("<a>").repeated(depth) + inner + QByteArray("</a>").repeated(depth);
}

QByteArray entityUsed(int times, int length)
{
    // The document stays short while its text grows to times * length characters: 50000 uses of
    // 1000 are about 150 KB that expand to 50 million characters.
    return "<!DOCTYPE t [<!ENTITY e \"" + QByteArray(length, 'x') + "\">]><t>" + QByteArray("&e;").repeated(times) +
           "</t>";
}

struct ModelRow
{
    const char* name;
    QByteArray templateXml;
    QByteArray transformXsl;
    const char* reason;
};

class RefusedModel : public HostileModel, public ::testing::WithParamInterface<ModelRow>
{
};

TEST_P(RefusedModel, DoesNotOpenAndTheOpenOneStays)
{
    const QString model = writeModel("refused.pcab", GetParam().templateXml, GetParam().transformXsl);
    EXPECT_FALSE(m_producer.setConfigurationPath(model));
    ASSERT_EQ(m_prompt.warnings.size(), 1u);
    const QString text = m_prompt.warnings.front().text;
    EXPECT_TRUE(text.contains("refused.pcab")) << text.toStdString();
    EXPECT_TRUE(text.contains(GetParam().reason)) << text.toStdString();
    EXPECT_NE(parameter("thickness"), nullptr) << "the open model's parameters stay";
}

// The megabyte rows hold 1048576 characters plus their tags, just past the bound. The two entity
// rows meet different limits: an entity of 10000 characters is refused by itself, while one of
// 1000 passes and the total, beyond 8388608 after some 8400 uses, stops it. Parameters of the same
// name are counted one by one, so 1001 times p is one too many.
INSTANTIATE_TEST_SUITE_P(
    Models, RefusedModel,
    ::testing::Values(
        ModelRow{"TemplateNestedDeep", nested(40000), carcassTransform(), "template.xml line 1: elements nested"},
        ModelRow{"TemplateOverAMegabyte",
                 "<t>" + QByteArray(1 << 20, 'x') + "</t>", carcassTransform(), "template.xml is damaged or too large"},
        ModelRow{"TemplateNotWellFormed", "<t><property name=\"a\">1</t>", carcassTransform(), "template.xml line 1:"},
        // Qt's DOM would spend seconds and half a gigabyte expanding these.
        ModelRow{"TemplateWithAnEntityUsedOftenExpandsTooFar",
                 entityUsed(50000, 1000), carcassTransform(), "template.xml line 1: text of more than 8388608"},
        ModelRow{"TemplateOfTooManyParameters",
                 "<t>" + QByteArray("<property name=\"p\">1</property>").repeated(1001) + "</t>", carcassTransform(),
                 "template.xml: 1001 parameters, more than the 1000 allowed"},
        ModelRow{"TemplateWithALongEntity", entityUsed(50000, 10000), carcassTransform(),
                 "template.xml line 1: Entity expands to more characters"},
        ModelRow{"StylesheetNestedDeep", carcassTemplate(), nested(40000), "transform.xsl line 1: elements nested"},
        ModelRow{"StylesheetOverAMegabyte", carcassTemplate(),
                 "<x>" + QByteArray(1 << 20, ' ') + "</x>", "transform.xsl is damaged or too large"}),
    [](const ::testing::TestParamInfo<ModelRow>& info) { return std::string(info.param.name); });

TEST_F(HostileModel, AProfileNestedDeepIsRefusedWithTheReadersLine)
{
    dal_test::writeFile(path("deep.cwap"), "<CWAProfile name=\"deep\">\n" + nested(100000) + "</CWAProfile>");
    QString reason;
    // Reading the name hands the reason to the caller without showing it; the import below shows
    // the same text, which makes one warning in total.
    EXPECT_EQ(m_producer.readConfigurationProfileName(path("deep.cwap"), &reason), "");
    EXPECT_TRUE(reason.contains("deep.cwap")) << reason.toStdString();
    EXPECT_TRUE(reason.contains("line 2: elements nested")) << reason.toStdString();
    m_producer.importConfigurationProfile(path("deep.cwap"));
    ASSERT_EQ(m_prompt.warnings.size(), 1u) << "the failed import is shown";
    EXPECT_EQ(m_prompt.warnings.front().text, reason);
}

TEST_F(HostileModel, ARunPastABoundFailsNamingItAndThePreviewKeepsTheEarlierCabinet)
{
    const std::shared_ptr<CAssembly> before = m_producer.currentModel();
    // Three nested loops over the properties give one board for each triple.
    const QByteArray manyBoards = R"X(<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
<xsl:param name="thickness" select="18"/>
<xsl:template match="/"><assembly name="carcass"><xsl:for-each select="//property"><xsl:variable name="p" select="."/>
<xsl:for-each select="//property"><xsl:for-each select="//property"><board name="b"><dim><width>1</width></dim></board>
</xsl:for-each></xsl:for-each></xsl:for-each></assembly></xsl:template></xsl:stylesheet>)X";
    QByteArray properties;
    // 11 properties make 11 * 11 * 11 = 1331 boards; 10 would make 1000, which is not over the
    // limit.
    for (int i = 0; i < 11; ++i)
        properties += "<property name=\"p" + QByteArray::number(i) + "\">1</property>";
    ASSERT_TRUE(m_producer.setConfigurationPath(writeModel("many.pcab", "<t>" + properties + "</t>", manyBoards)));
    m_producer.reAssemblyCabinet();
    settle();
    EXPECT_EQ(m_producer.lastError(), "XSL processing failed: the result has more than 1000 boards");
    // The failed run leaves the cabinet built from the earlier model, though another model is open
    // by now.
    EXPECT_EQ(m_producer.currentModel(), before);
}

TEST_F(HostileModel, AResultNestedDeepIsRefusedWithTheReadersLine)
{
    // The named template calls itself with n - 1 and wraps each call in an element, so the result
    // is 1000 levels deep while the template and the stylesheet are shallow and open normally.
    const QByteArray deepResult = R"(<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
<xsl:template match="/"><assembly name="carcass"><xsl:call-template name="down"><xsl:with-param name="n" select="1000"/>
</xsl:call-template></assembly></xsl:template>
<xsl:template name="down"><xsl:param name="n"/><xsl:if test="$n &gt; 0"><a><xsl:call-template name="down">
<xsl:with-param name="n" select="$n - 1"/></xsl:call-template></a></xsl:if></xsl:template>
</xsl:stylesheet>)";
    ASSERT_TRUE(m_producer.setConfigurationPath(writeModel("deep.pcab", carcassTemplate(), deepResult)));
    m_producer.reAssemblyCabinet();
    settle();
    EXPECT_TRUE(m_producer.lastError().contains("the result line")) << m_producer.lastError().toStdString();
    EXPECT_TRUE(m_producer.lastError().contains("elements nested")) << m_producer.lastError().toStdString();
}

} // namespace
