/*
 * Feeds handwritten result XML to the builder and checks the model that comes out: its geometry,
 * axes, fronts, names and materials. The helpers board() and assembly() compose the XML, and
 * ResultBuilder::build() hands it to one builder and one structure list kept for the whole test,
 * so a later pass meets the parameters and choices an earlier one left behind. A flag switches
 * from the preview to the export pass, which drops hidden boards and uses readable names. The
 * material tests add their materials before the first build, except where a late one is the point.
 */
#include "WizardFixture.h"

#include "DalTestSupport.h"

#include "CabinetWizard/XSLUtils/ParamGroupList.h"
#include "CabinetWizard/XSLUtils/Private/CWAProducerPrivate.h"

#include "Model/CAssembly.h"
#include "Persistence/MaterialPersistence.h"
#include "Model/eUnits.h"
#include "Model/CMaterial.h"
#include "CabinetWizard/CWASettings.h"

#include <gtest/gtest.h>

#include <memory>

using namespace CabinetBuilder;
using CabinetBuilder::Private::CWAProducerPrivate;
using namespace cabinetwizard_test;

namespace {

// The size is width, height and depth separated by single spaces; fewer than three parts would
// fail in s.at(). The location is fixed at left 1, bottom 2, front 3, three different numbers, so
// that swapped axes show up.
QString board(const QString& name, const QString& size = "18 720 560", const QString& extra = "",
              const QString& attributes = "")
{
    const QStringList s = size.split(' ');
    return QString("<board name=\"%1\" %2><dim><width>%3</width><height>%4</height><depth>%5</depth></dim>"
                   "<loc><left>1</left><bottom>2</bottom><front>3</front></loc>%6</board>")
        .arg(name, attributes, s.at(0), s.at(1), s.at(2), extra);
}

// The two names differ so that a test can tell which one was used: a preview is called "cab", an
// export "Kitchen".
QString assembly(const QString& content, const QString& attributes = "name=\"cab\" readable_name=\"Kitchen\"")
{
    return QString("<assembly %1><dim><width>600</width><height>720</height><depth>560</depth></dim>%2</assembly>")
        .arg(attributes, content);
}

class ResultBuilder : public WizardFixture
{
protected:
    std::unique_ptr<CAssembly> build(const QString& xml, bool exportPass = false)
    {
        // The builder is created on the first build and not in SetUp(), so a test can add
        // materials before it exists. Later builds reuse it.
        if (!m_builder)
            m_builder = std::make_unique<CWAProducerPrivate>();
        // The builder returns a raw pointer that the caller owns; it is null when the document is
        // refused.
        return std::unique_ptr<CAssembly>(m_builder->makeModelFromXMLString(xml, m_structure, exportPass));
    }
    CBoard* firstBoard(const CAssembly& built) const
    {
        // The lookup needs a variable for the id, which the tests do not use.
        int id = -1;
        return built.getBoardByNumber(0, id);
    }
    int boardCount(const CBoardMixinCollection& owner) const
    {
        int id = -1;
        int n = 0;
        // Numbers run from 0 without gaps, so the first null gives the count.
        while (owner.getBoardByNumber(n, id))
            ++n;
        return n;
    }

    std::unique_ptr<CWAProducerPrivate> m_builder;
    ParamGroupList m_structure;
};

struct DocumentRow
{
    const char* name;
    QString xml;
    bool built;
    // Left empty when no log line is expected; the check is then skipped.
    QString warning;
    QString refusal; // the cause the user is given
};

class ResultDocuments : public ResultBuilder, public ::testing::WithParamInterface<DocumentRow>
{
};

TEST_P(ResultDocuments, NeedExactlyOneAssembly)
{
    dal_test::LogCapture log;
    EXPECT_EQ(build(GetParam().xml) != nullptr, GetParam().built);
    if (!GetParam().warning.isEmpty()) {
        EXPECT_TRUE(log.contains(GetParam().warning)) << log.lines.join('\n').toStdString();
    }
    // Every text contains the empty string, so for accepted documents this line proves nothing;
    // the next one demands that their refusal is empty.
    EXPECT_TRUE(m_builder->refusal().contains(GetParam().refusal)) << m_builder->refusal().toStdString();
    EXPECT_EQ(m_builder->refusal().isEmpty(), GetParam().built);
}

// Assemblies are counted at any depth: one inside a wrapping root is accepted, while one nested in
// another counts as two and is refused.
const DocumentRow documentRows[] = {
    {"AssemblyInsideACabinetRoot", "<cabinet>" + assembly("") + "</cabinet>", true, "", ""},
    {"TwoAssemblies", "<cabinet>" + assembly("") + assembly("") + "</cabinet>", false,
     "expected single assembly element, found: 2", "holds 2 \"assembly\" elements"},
    {"NestedAssemblies", assembly(assembly("")), false, "expected single assembly element, found: 2",
     "holds 2 \"assembly\" elements"},
    {"NoAssembly", "<cabinet/>", false, "expected single assembly element, found: 0",
     "holds 0 \"assembly\" elements"},
    {"NotWellFormed", "<assembly>", false, "Failed to parse XML content: error:", "the result"},
};

INSTANTIATE_TEST_SUITE_P(Documents, ResultDocuments, ::testing::ValuesIn(documentRows),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(ResultBuilder, CabinetGroupOnlyWithBoardsAndNoParameterForAZeroSizedOne)
{
    // Without a board element no "Cabinet" group is made, not even an empty one.
    auto empty = build(assembly(""));
    ASSERT_TRUE(empty);
    EXPECT_EQ(m_structure.group("Cabinet"), nullptr);
    EXPECT_EQ(empty->getName(), "cab");

    // A width of 0 keeps the board out of the model and gives it no parameter, but its element is
    // enough to create the group. The single parameter counted below is the group's own switch.
    auto flat = build(assembly(board("shelf", "0 720 560")));
    ASSERT_TRUE(flat);
    ParamGroup* cabinet = m_structure.group("Cabinet");
    ASSERT_NE(cabinet, nullptr);
    EXPECT_EQ(cabinet->parameters().size(), 1);
    Param* structure = cabinet->findByName("Cabinet");
    ASSERT_NE(structure, nullptr);
    EXPECT_EQ(structure->readableName(), "Showing all");
    EXPECT_EQ(structure->type(), Param::Enable);
    // Negative, and so lower than the 100 a board gets when it states no order.
    EXPECT_FLOAT_EQ(structure->order(), -1.0f);
    EXPECT_EQ(boardCount(*flat), 0);
}

TEST_F(ResultBuilder, BoardsTakeGeometryOrientationAndGrain)
{
    // An upright board is thin along its width, here 18.
    auto built = build(assembly(board("side", "18 720 560", "<orientation>v</orientation><grain>y</grain>")));
    CBoard* side = firstBoard(*built);
    ASSERT_NE(side, nullptr);
    geometry::Vec3 origin;
    geometry::Vec3 size;
    side->getAABB(origin, size);
    // Positions and sizes use x for height, y for width and z for depth, so left 1, bottom 2,
    // front 3 becomes {2, 1, 3} and 18 by 720 by 560 becomes {720, 18, 560}.
    EXPECT_EQ(origin, (geometry::Vec3{2, 1, 3}));
    EXPECT_EQ(size, (geometry::Vec3{720, 18, 560}));
    EXPECT_EQ(side->getBoardThicknessDirection(), eWidth);
    EXPECT_EQ(side->getBoardGrainDirection(), eHeight);
    EXPECT_EQ(side->getName(), "side");
    // The outline spans the board's plane, height by depth, not the new board's unit square.
    const auto outline = side->getBoundingRectangle();
    EXPECT_EQ(outline.first, Ogre::Vector2(0, 0));
    EXPECT_EQ(outline.second, Ogre::Vector2(720, 560));
}

struct LetterRow
{
    const char* name;
    QString orientation;
    QString grain;
    eDimensionNames thickness;
    // eNoDimension stands for "as on a new board", whatever direction that is.
    eDimensionNames grainAxis;
};

class BoardLetters : public ResultBuilder, public ::testing::WithParamInterface<LetterRow>
{
};

TEST_P(BoardLetters, AreComparedExactly)
{
    // An untouched board supplies the expected grain for letters that are not recognised.
    const CBoard fresh;
    auto built = build(assembly(board("b", "600 18 560",
                                      QString("<orientation>%1</orientation><grain>%2</grain>")
                                          .arg(GetParam().orientation, GetParam().grain))));
    CBoard* b = firstBoard(*built);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->getBoardThicknessDirection(), GetParam().thickness);
    EXPECT_EQ(b->getBoardGrainDirection(),
              GetParam().grainAxis == eNoDimension ? fresh.getBoardGrainDirection() : GetParam().grainAxis);
}

// Letters are neither trimmed nor folded to lower case. An exact "v" would give eWidth, but " v"
// leaves eHeight, and "y " leaves the grain of a new board.
const LetterRow letterRows[] = {
    {"HorizontalAlongX", "h", "x", eHeight, eWidth},
    {"FrontAlongZ", "f", "z", eDepth, eDepth},
    {"UpperCaseChangesNothing", "H", "X", eHeight, eNoDimension},
    {"SpacesChangeNothing", " v", "y ", eHeight, eNoDimension},
};

INSTANTIATE_TEST_SUITE_P(Letters, BoardLetters, ::testing::ValuesIn(letterRows),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(ResultBuilder, DimensionMessagesGoToTheLogAndTheNumberStays)
{
    // Must exist before the build, since it collects what is logged during it.
    dal_test::LogCapture log;
    auto built = build(assembly(
        "<board name=\"b\"><dim><width>600<message>Too wide</message></width><height> 18 </height>"
        "<depth>560</depth></dim></board>"));
    EXPECT_TRUE(log.contains("Error message for user: Too wide"));
    ASSERT_EQ(boardCount(*built), 1);
    // The number is read in spite of the message element beside it, and the blanks around 18 do no
    // harm. y is the width and x the height.
    EXPECT_EQ(firstBoard(*built)->getDimensions().y, 600);
    EXPECT_EQ(firstBoard(*built)->getDimensions().x, 18);
}

TEST_F(ResultBuilder, DisabledAndEmptyFrontsAreDropped)
{
    // "off" and "word" are disabled, since "yes" does not count as enabled, and leave no group.
    // "flat" is enabled but its only board has no width, so the door is dropped while its group
    // and switch remain. The blank in " 1" is accepted, which makes "left" door number 0.
    auto built = build(assembly(
        "<door name=\"off\"><enabled>0</enabled>" + board("p", "500 700 18") + "</door>"
        "<door name=\"word\"><enabled>yes</enabled>" + board("p", "500 700 18") + "</door>"
        "<door name=\"flat\">" + board("p", "0 700 18") + "</door>"
        "<door name=\"left\" readable_name=\"Left door\"><enabled> 1</enabled>" + board("p", "500 700 18") +
        "</door><drawer name=\"top\">" + board("front", "500 150 18") + board("back", "500 150 18") + "</drawer>"));
    EXPECT_EQ(m_structure.group("off"), nullptr);
    EXPECT_EQ(m_structure.group("word"), nullptr);
    ASSERT_NE(m_structure.group("flat"), nullptr);
    EXPECT_NE(m_structure.group("flat")->findByName("flat"), nullptr);
    int id = -1;
    ASSERT_NE(built->getDoorByNumber(0, id), nullptr);
    EXPECT_EQ(built->getDoorByNumber(0, id)->getName(), "left");
    EXPECT_EQ(built->getDoorByNumber(1, id), nullptr);
    ASSERT_NE(built->getDrawerByNumber(0, id), nullptr);
    EXPECT_EQ(boardCount(*built->getDrawerByNumber(0, id)), 2);
    // One switch for the drawer itself and one for each of its two boards.
    EXPECT_EQ(m_structure.group("top")->parameters().size(), 3);
}

TEST_F(ResultBuilder, ExportPassLeavesOutHiddenBoardsAndUsesReadableNames)
{
    const QString xml =
        assembly(board("side", "18 720 560", "", "readable_name=\"Left side\" sort_order=\"2.5\"") + board("top") +
                 "<door name=\"d\" readable_name=\"Door\">" + board("panel", "500 700 18") + "</door>");
    // This preview pass is run only to fill the structure list; its model is thrown away. The
    // export pass then reads the choices made there.
    build(xml);
    Param* side = m_structure["Cabinet"]["side"];
    ASSERT_NE(side, nullptr);
    EXPECT_EQ(side->readableName(), "Left side");
    EXPECT_FLOAT_EQ(side->order(), 2.5f);
    // A board without a sort_order gets 100.
    EXPECT_FLOAT_EQ(m_structure["Cabinet"]["top"]->order(), 100.0f);
    m_structure["Cabinet"]["top"]->setValue(false);

    auto exported = build(xml, true);
    EXPECT_EQ(exported->getName(), "Kitchen");
    EXPECT_EQ(boardCount(*exported), 1);
    EXPECT_EQ(firstBoard(*exported)->getName(), "Left side");
    int id = -1;
    EXPECT_EQ(exported->getDoorByNumber(0, id)->getName(), "Door");
    CBoard* panel = exported->getDoorByNumber(0, id)->getBoardByNumber(0, id);
    // The export does not fall back to the plain name: "panel" has no readable name, so the
    // board's name is empty.
    EXPECT_EQ(panel->getName(), "");
}

TEST_F(ResultBuilder, ALaterPassKeepsTheOrdersAndChoicesOfTheFirst)
{
    build(assembly(board("side", "18 720 560", "", "sort_order=\"1\"")));
    // Both the hidden state and the order must outlast the second pass, which offers 7 for a
    // parameter that already exists with 1.
    m_structure["Cabinet"]["side"]->setValue(false);
    build(assembly(board("side", "18 720 560", "", "sort_order=\"7\"")));
    EXPECT_FLOAT_EQ(m_structure["Cabinet"]["side"]->order(), 1.0f);
    EXPECT_FALSE(m_structure["Cabinet"]["side"]->value().toBool());
}

// A board without a material of its own gets a default of its thickness: in a metric project
// 18 mm boards get the 18 mm sheet, not the 3/4 in one; in an imperial project 3/4 in boards
// get the 3/4 in sheet. With no material of its thickness it gets the board default all the
// same, never none.
TEST_F(ResultBuilder, ABoardGetsADefaultMaterialOfItsThicknessOrTheBoardDefault)
{
    // Stores one sheet material with its thickness in its own unit. The id is read after the
    // insert, because it comes from the database.
    const auto add = [](const std::string& name, int units, double thickness) {
        CMaterial material;
        material.setName(name);
        material.setTextureType(1);
        material.setUnits(units);
        material.setThickness(thickness);
        EXPECT_TRUE(persistence::insertMaterial(material));
        return material.getId();
    };
    const int ash = add("Ash Light", int(eUnits::eImperial), 0.75);
    const int birch = add("Birch Plywood 1/2 in", int(eUnits::eImperial), 0.5);
    const int mdf = add("MDF 18", int(eUnits::eMetric), 18.0);
    const auto materialOf = [this](const QString& thickness) {
        // Upright, so the first number, the width, is the thickness being tested.
        auto built = build(assembly(board("b", thickness + " 720 560", "<orientation>v</orientation>")));
        // -2 stands for a failed build and cannot be mistaken for an id or for the -1 that means
        // no material.
        return built ? firstBoard(*built)->getTextureId() : -2;
    };
    EXPECT_EQ(materialOf("18"), mdf) << "not the preferred Ash Light of 3/4 in";
    EXPECT_EQ(materialOf("16"), ash) << "no sheet of 16 mm: the board default";
    // 0.75 times 25.4 is 19.05, so a sheet kept in inches matches a board given in millimetres.
    EXPECT_EQ(materialOf("19.05"), ash) << "3/4 in is 19.05 mm";
    // The builder from the metric builds is still in use, so the change of unit has to take effect
    // on its next build.
    CabinetBuilder::CWASettings::instance().setUseMetricUnits(false);
    EXPECT_EQ(materialOf("0.75"), ash);
    EXPECT_EQ(materialOf("0.5"), birch);
    EXPECT_EQ(materialOf("0.703125"), ash) << "45/64 in is no sheet's thickness: the board default";
    // The settings object is shared by the whole program, so metric units are put back for the
    // tests that follow.
    CabinetBuilder::CWASettings::instance().setUseMetricUnits(true);
}

// The materials a first start has: a board of a shipped thickness in either unit gets the sheet
// of that thickness; any other thickness gets the board default, the first sheet goods.
TEST_F(ResultBuilder, TheFirstStartMaterialsGiveEachUnitsBoardsASheetOfTheirThickness)
{
    useFirstStartDatabase();
    struct Row
    {
        bool metric;
        const char* thickness;
        const char* material;
    };
    // Thicknesses are compared across units with a small tolerance. 0.708661 in is 17.99999 mm and
    // takes the 18 mm sheet, while 0.703125 in is 17.86 mm, too far off, and takes the board
    // default. 25 mm matches no sheet and ends at the same default.
    const Row rows[] = {
        {true, "18", "Birch Plywood 18 mm"},
        {true, "16", "White Melamine Chipboard 16 mm"},
        {true, "19.05", "Birch Plywood 3/4 in"},
        {true, "12.7", "Birch Plywood 1/2 in"},
        {true, "25", "Birch Plywood 3/4 in"},
        {false, "0.75", "Birch Plywood 3/4 in"},
        {false, "0.5", "Birch Plywood 1/2 in"},
        {false, "0.25", "Hardboard 1/4 in"},
        {false, "0.708661", "Birch Plywood 18 mm"},
        {false, "0.703125", "Birch Plywood 3/4 in"},
    };
    for (const Row& row : rows) {
        CabinetBuilder::CWASettings::instance().setUseMetricUnits(row.metric);
        auto built = build(assembly(board("b", QString(row.thickness) + " 720 560", "<orientation>v</orientation>")));
        ASSERT_TRUE(built);
        const int expected = materialId(row.material);
        // Without this check a misspelt name in the table would be reported as a wrong choice by
        // the builder.
        ASSERT_GT(expected, 0) << row.material << " is shipped";
        EXPECT_EQ(firstBoard(*built)->getTextureId(), expected)
            << row.thickness << (row.metric ? " mm" : " in") << " should get " << row.material;
    }
    CabinetBuilder::CWASettings::instance().setUseMetricUnits(true);
}

// Materials: Ash Light (sheet goods), "  Walnut Dark " (other type), Hickory (solid lumber).
class BoardMaterials : public ResultBuilder
{
protected:
    void SetUp() override
    {
        ResultBuilder::SetUp();
        m_ash = addMaterial("Ash Light", 1);
        // The stored name has blanks around it, so a match with "walnut dark" shows that both
        // sides are trimmed before they are compared.
        m_walnut = addMaterial("  Walnut Dark ", 2);
        m_hickory = addMaterial("Hickory", 0);
    }
    // The texture id of a board built with this "material" element (none when null).
    int materialOf(const QString& text, dal_test::LogCapture& log)
    {
        // Upright, so 18 thick, as the fixture's materials are.
        const QString extra = QStringLiteral("<orientation>v</orientation>")
                              + (text.isNull() ? QString() : "<material>" + text + "</material>");
        // Drops lines from earlier builds, so a warning found afterwards belongs to this board.
        log.lines.clear();
        auto built = build(assembly(board("b", "18 720 560", extra)));
        return firstBoard(*built)->getTextureId();
    }
    int m_ash = 0;
    int m_walnut = 0;
    int m_hickory = 0;
};

TEST_F(BoardMaterials, ResolveKeywordsNamesAndKnownIds)
{
    struct Row
    {
        QString text;
        int expected;
        // Whether the fallback to the default is logged. A missing element is normal and stays
        // quiet; an empty one is an unknown value and warns.
        bool warns;
    };
    build(assembly("")); // the builder knows the materials from here on
    // Added after the builder took in its materials, so its id can be resolved only by asking the
    // database again.
    const int lateId = addMaterial("Added later", 1);
    // Keywords, names and ids are tried after trimming and without regard to case. Numbers that
    // belong to no material, such as 987654 or -1, and unknown names end at Ash Light with a
    // warning. The last row's null string leaves the element out altogether.
    const std::vector<Row> rows = {
        {" Sheet_Goods ", m_ash, false},   {"LUMBER", m_hickory, false},        {"solidlumber", m_hickory, false},
        {"walnut dark", m_walnut, false},  {" WALNUT DARK", m_walnut, false},   {QString::number(m_walnut), m_walnut, false},
        {QString::number(lateId), lateId, false}, {"987654", m_ash, true},      {"-1", m_ash, true},
        {"", m_ash, true},                 {"mahogany", m_ash, true},           {QString(), m_ash, false},
    };
    for (const Row& row : rows) {
        dal_test::LogCapture log;
        EXPECT_EQ(materialOf(row.text, log), row.expected) << row.text.toStdString();
        EXPECT_EQ(log.contains("CWA: Unknown board material value, using default:"), row.warns)
            << row.text.toStdString();
    }
}

struct DefaultsRow
{
    const char* name;
    std::vector<std::pair<std::string, int>> materials; // name, type
    // Positions are used instead of ids, because ids exist only once the materials are stored.
    int solidLumber;                                     // index into materials, -1 none
    int sheetGoods;
};

class MaterialDefaults : public ResultBuilder, public ::testing::WithParamInterface<DefaultsRow>
{
};

TEST_P(MaterialDefaults, PreferHickoryAndAshLightByExactName)
{
    std::vector<int> ids;
    // Stored in table order, so ids[n] belongs to materials[n].
    for (const auto& [name, type] : GetParam().materials)
        ids.push_back(addMaterial(name, type));
    // Created after the materials are stored; its defaults can be read without building anything.
    CWAProducerPrivate builder;
    EXPECT_EQ(builder.defaultSolidLumber(), GetParam().solidLumber < 0 ? -1 : ids.at(GetParam().solidLumber));
    EXPECT_EQ(builder.defaultSheetGoods(), GetParam().sheetGoods < 0 ? -1 : ids.at(GetParam().sheetGoods));
}

// Type 0 is solid lumber and type 1 sheet goods. Without an exact name the first material of the
// type wins, so "hickory" at 1 is merely the first lumber. The walk ends once both exact names are
// found: with Ash Light at 0 and Hickory at 1, the Hickory at 2 is never reached. With no Ash
// Light it runs on, and the later Hickory at 2 replaces the one at 0.
const DefaultsRow defaultsRows[] = {
    {"NoMaterials", {}, -1, -1},
    {"LowerCaseHickoryIsOnlyTheFirstLumber", {{"Oak", 1}, {"hickory", 0}, {"Maple", 0}}, 1, 0},
    {"ExactHickoryWins", {{"hickory", 0}, {"Hickory", 0}}, 1, -1},
    {"HickoryOfSheetGoodsIsNoLumberDefault", {{"Hickory", 1}, {"Pine", 0}}, 1, 0},
    {"TheLaterOfTwoHickoriesWithoutAshLight", {{"Hickory", 0}, {"Birch", 1}, {"Hickory", 0}}, 2, 1},
    {"BothExactNamesStopTheWalk", {{"Ash Light", 1}, {"Hickory", 0}, {"Hickory", 0}}, 1, 0},
};

INSTANTIATE_TEST_SUITE_P(Defaults, MaterialDefaults, ::testing::ValuesIn(defaultsRows),
                         [](const auto& row) { return std::string(row.param.name); });

} // namespace
