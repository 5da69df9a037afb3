#include "WizardFixture.h"

#include "DalTestSupport.h"
#include "ScriptedPrompt.h"

#include "CabinetWizard/XSLUtils/CWAProducer.h"

#include <gtest/gtest.h>

using namespace CabinetBuilder;
using namespace cabinetwizard_test;

namespace {

const QByteArray kTransform = echoStylesheet({"width"});
const QByteArray kTemplate = "<cabinet><property name=\"width\">600</property></cabinet>";

struct ArchiveRow
{
    const char* name;
    std::vector<std::pair<QByteArray, QByteArray>> entries;
    bool usable;
};

class ModelArchiveUsability : public WizardFixture, public ::testing::WithParamInterface<ArchiveRow>
{
};

TEST_P(ModelArchiveUsability, NeedsBothEntriesAtTheRoot)
{
    const QString archive = path("model.pcab");
    dal_test::writeZip(archive, GetParam().entries);
    EXPECT_EQ(CWAProducer::isUsableArchive(archive), GetParam().usable);
    ScriptedPrompt prompt;
    CWAProducer producer(prompt);
    EXPECT_EQ(producer.setConfigurationPath(archive), GetParam().usable);
}

const ArchiveRow archiveRows[] = {
    {"Complete", {{"template.xml", kTemplate}, {"transform.xsl", kTransform}}, true},
    {"WithOtherEntries", {{"preview.png", "x"}, {"template.xml", kTemplate}, {"transform.xsl", kTransform}}, true},
    {"TemplateInASubFolder", {{"model/template.xml", kTemplate}, {"transform.xsl", kTransform}}, false},
    {"NoTransform", {{"template.xml", kTemplate}}, false},
    {"NamesInOtherCase", {{"Template.xml", kTemplate}, {"transform.xsl", kTransform}}, false},
};

INSTANTIATE_TEST_SUITE_P(Archives, ModelArchiveUsability, ::testing::ValuesIn(archiveRows),
                         [](const auto& row) { return std::string(row.param.name); });

class ModelArchiveReading : public WizardFixture
{
protected:
    // The producer's parameter list after opening a model with this template.
    ParamGroupList& open(const QByteArray& templateXml)
    {
        EXPECT_TRUE(m_producer.setConfigurationPath(writeModel("model.pcab", templateXml, kTransform)));
        return m_producer.parameters();
    }
    Param* parameter(const QString& group, const QString& name)
    {
        ParamGroup* found = m_producer.parameters().group(group);
        return found ? found->findByName(name) : nullptr;
    }

    ScriptedPrompt m_prompt;
    CWAProducer m_producer{m_prompt};
};

TEST_F(ModelArchiveReading, ANotAZipFileLeavesTheParametersAlone)
{
    open("<t><property name=\"depth\">560</property></t>");
    dal_test::writeFile(path("broken.pcab"), "not a zip");
    EXPECT_FALSE(m_producer.setConfigurationPath(path("broken.pcab")));
    EXPECT_NE(parameter("Cabinet", "depth"), nullptr);
}

TEST_F(ModelArchiveReading, NamelessPropertiesShareOneNonameParameter)
{
    open("<t><property group=\"A\" sort=\"3\">1</property><property group=\"B\" sort=\"9\">2</property></t>");
    Param* first = parameter("A", "noname");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(parameter("B", "noname"), first);
    EXPECT_EQ(first->value().toString(), "1");
    EXPECT_FLOAT_EQ(first->order(), 3.0f);
    EXPECT_EQ(first->readableName(), "noname");
    EXPECT_EQ(first->description(), "-");
    EXPECT_EQ(first->type(), Param::Number);
}

TEST_F(ModelArchiveReading, BlankGroupPartsStandForCabinet)
{
    open("<t><property name=\"a\" group=\"\">1</property><property name=\"b\" group=\";\">2</property>"
         "<property name=\"c\" group=\"Doors; ;Drawers\">3</property></t>");
    EXPECT_NE(parameter("Cabinet", "a"), nullptr);
    EXPECT_NE(parameter("Cabinet", "b"), nullptr);
    EXPECT_EQ(m_producer.parameters()["Cabinet"].parameters().size(), 3);
    EXPECT_EQ(parameter("Doors", "c"), parameter("Cabinet", "c"));
    EXPECT_EQ(parameter("Drawers", "c"), parameter("Cabinet", "c"));
}

TEST_F(ModelArchiveReading, SortOrdersReadInTheCLocaleWithDefault100)
{
    open("<t><property name=\"half\" sort=\"2.5\"/><property name=\"empty\" sort=\"\"/>"
         "<property name=\"word\" sort=\"soon\"/><property name=\"comma\" sort=\"2,5\"/></t>");
    EXPECT_FLOAT_EQ(parameter("Cabinet", "half")->order(), 2.5f);
    EXPECT_FLOAT_EQ(parameter("Cabinet", "empty")->order(), 100.0f);
    EXPECT_FLOAT_EQ(parameter("Cabinet", "word")->order(), 100.0f);
    EXPECT_FLOAT_EQ(parameter("Cabinet", "comma")->order(), 100.0f);
}

TEST_F(ModelArchiveReading, SelectionDefaultsAndItemRules)
{
    open("<t>"
         "<selection_list name=\" finish \" selected_item_id=\"gone\">"
         "  <item id=\"oil\" title=\"\" value=\"'oil'\"/><item title=\"No id\" value=\"x\"/>"
         "  <item id=\" wax \" title=\" Wax \" value=\" 'wax' \"/><group><item id=\"deep\"/></group>"
         "</selection_list>"
         "<selection_list param_name=\"empty\"/>"
         "<selection_list><item id=\"ignored\"/></selection_list>"
         "</t>");
    Param* finish = parameter("All", "finish");
    ASSERT_NE(finish, nullptr);
    EXPECT_EQ(finish->value().toString(), "oil");
    ASSERT_EQ(finish->items().size(), 2);
    EXPECT_EQ(finish->items().at(0).title, "oil");
    EXPECT_EQ(finish->items().at(1).id, "wax");
    EXPECT_EQ(finish->items().at(1).title, "Wax");
    EXPECT_EQ(finish->items().at(1).value, "'wax'");
    EXPECT_EQ(finish->type(), Param::Selection);
    Param* empty = parameter("All", "empty");
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->value().toString().isEmpty());
    EXPECT_EQ(m_producer.parameters()["All"].parameters().size(), 2);
}

TEST_F(ModelArchiveReading, APropertyAndASelectionListOfOneNameMakeOneParameter)
{
    open("<t><property name=\"handle\" item_type=\"selection_list\" group=\"Doors\" readable_name=\"Handle\" "
         "description=\"Pull\" sort=\"4\">knob</property>"
         "<selection_list name=\"handle\" group=\"Fronts\" readable_name=\"Other\" description=\"Other\" sort=\"9\" "
         "selected_item_id=\"bar\"><item id=\"knob\"/><item id=\"bar\" value=\"'b'\"/></selection_list></t>");
    Param* handle = parameter("Doors", "handle");
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(parameter("Fronts", "handle"), handle);
    EXPECT_EQ(handle->value().toString(), "bar");
    EXPECT_EQ(handle->readableName(), "Handle");
    EXPECT_EQ(handle->description(), "Pull");
    EXPECT_FLOAT_EQ(handle->order(), 4.0f);
    EXPECT_EQ(handle->items().size(), 2);
    EXPECT_EQ(m_producer.parameters().xmlFlatList().value("handle").toString(), "'b'");
}

TEST_F(ModelArchiveReading, OpeningWritesTheTemplateValuesAsDefault)
{
    open("<t><property name=\"width\">600</property></t>");
    m_producer.parameters()["Cabinet"]["width"]->setValue(QString("900"), true);
    m_producer.saveConfigurationProfile("Default");
    open("<t><property name=\"width\">600</property></t>");
    m_producer.parameters()["Cabinet"]["width"]->setValue(QString("700"), true);
    m_producer.loadConfigurationProfile("Default");
    EXPECT_EQ(m_producer.parameters()["Cabinet"]["width"]->value().toString(), "600");
}

} // namespace
