// The profile sections on the one-edge pages and inside the multi-edge pages: the defaults of
// each kind, the rules against the thickness and the depths (one depth with bare messages,
// several edges with their names), the record mapping and the side switch, typed and clicked.

#include "ContouringPageRecorder.h"
#include "SpinBoxTyping.h"

#include "ui/joinery-and-contouring/ContouringDefaults.h"
#include "ui/joinery-and-contouring/ContouringProfileSection.h"
#include "ui/joinery-and-contouring/ContouringProfileSetupPage.h"
#include "ui/joinery-and-contouring/MultiEdgeContouringSetupPage.h"
#include "ui/joinery-and-contouring/SideSwitch.h"

#include "Model/CContouring.h"
#include "Model/eContouringType.h"

#include <QCheckBox>
#include <QLabel>

#include <gtest/gtest.h>

#include <memory>

namespace {

// These texts are compared whole, so a change of wording in the panels fails the cases here. On a
// page with several edges the angle and depth rules put "Edge 2: " or the like in front, because
// they depend on one edge's depth. The radius rule against the thickness stays bare there too,
// since the edges share one thickness.
const QString kAngle1Invalid = QStringLiteral("Angle 1 is invalid, the contouring affects other surfaces.");
const QString kNoRoom = QStringLiteral("Value 2 is too large. There is no room for the champfer.");
const QString kValue2 = QStringLiteral("Value 2 shouldn't be greater than the Total Thickness.");
const QString kOpening = QStringLiteral("The sum of Value 1 and Value 3 should be less than the Total Thickness.");
const QString kAngle2Invalid = QStringLiteral("Angle 2 is invalid, the contouring affects other surfaces.");
const QString kRomanDepth = QStringLiteral("The sum of Radius 1, Radius 3, and Value 4 should be less than the Total Depth.");
const QString kRadius = QStringLiteral("Radius shouldn't be greater than the Total Thickness.");
// Value A, Value B and Value C must add up to this length on the pages made by PageUnderTest, so
// typed rows are chosen against it, as 100 + 500.
constexpr double kLength = 600.0;

// Compares entry by entry with room for rounding, since a default such as 16.2 is computed. The
// ASSERT leaves only this helper: on a size mismatch no entry is read past the end, and the
// calling test goes on with its next case.
void expectDimensions(const std::vector<double>& actual, const std::vector<double>& expected, const char* name)
{
    ASSERT_EQ(actual.size(), expected.size()) << name;
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], 1e-12) << name << " entry " << i;
}

// The expected lists follow one pattern: a step of a tenth of the thickness, or a tenth of the
// depth where that is smaller, and the rest of the board derived from it. For 18 at depth 600 the
// step is 1.8 and the chamfer keeps 18 - 1.8 = 16.2. At depth 10 the step drops to 1, so the Roman
// profile keeps 18 - 3 x 1 = 15.
TEST(ContouringDefaults, EachKindFromThicknessDepthAndUnits)
{
    // The two depths are separate because a page with several edges gives the round over no depth,
    // passed as -1, while the Roman profile still gets the depth of the edge. With -1 the round
    // over takes its step from the thickness alone.
    struct Case
    {
        const char* name;
        int type;
        double thickness;
        double roundingDepth;
        double romanDepth;
        bool imperial;
        std::vector<double> expected;
    };
    // The imperial step is 5/64: a tenth of 0.75 is 0.075, or 4.8 sixty-fourths, which becomes 5.
    // The other imperial values follow from it: the chamfer keeps 48/64 - 5/64 = 43/64 = 0.671875,
    // the Roman rest is 48/64 - 15/64 = 33/64 = 0.515625, and the V groove's lips of 19/64 leave
    // an opening of 10/64.
    const double e = 0.078125;
    const Case cases[] = {
        {"imperial chamfer", eContouringChamfer, 0.75, 600, 600, true, {0.75, 0.671875, 45}},
        {"imperial V groove", eContouringVGroove, 0.75, 600, 600, true, {0.75, 0.296875, 90, 0.296875}},
        {"imperial round over", eContouringRoundOver, 0.75, 600, 600, true, {0.75, 0, e, 0.0078125}},
        {"imperial cove", eContouringCove, 0.75, 600, 600, true, {0.75, 0, e, 0.0078125}},
        {"imperial bull nose", eContouringRoundOverWitt, 0.75, 600, 600, true, {0.75, 0.375, 0, 0}},
        {"imperial Roman at depth 10", eContouringRoman, 0.75, 10, 10, true, {0.75, e, e, e, 0.515625, 0}},
        {"metric chamfer", eContouringChamfer, 18, 600, 600, false, {18, 16.2, 45}},
        {"metric round over at depth 600", eContouringRoundOver, 18, 600, 600, false, {18, 0, 1.8, 0.18}},
        {"metric round over at depth 10", eContouringRoundOver, 18, 10, 10, false, {18, 0, 1, 0.1}},
        {"metric round over without a depth", eContouringRoundOver, 18, -1, -1, false, {18, 0, 1.8, 0.18}},
        {"metric Roman at depth 600", eContouringRoman, 18, 600, 600, false, {18, 1.8, 1.8, 1.8, 12.6, 0}},
        {"several edges: Roman at the edge's depth 10", eContouringRoman, 18, -1, 10, false, {18, 1, 1, 1, 15, 0}},
        {"several edges: round over from the thickness alone", eContouringRoundOver, 18, -1, 10, false,
         {18, 0, 1.8, 0.18}},
        {"none", eContouringNone, 18, 600, 600, false, {18}},
    };
    // The name of the case goes along as the failure text, as the cases share one comparison.
    for (const Case& c : cases)
        expectDimensions(ContouringDefaults::dimensions(c.type, c.thickness, c.roundingDepth, c.romanDepth, c.imperial),
                         c.expected, c.name);
}

// One page of the kind, on one edge (a depth) or on several (a depth per named edge), with the
// kind's defaults loaded as the panels load them.
struct PageUnderTest
{
    // The kind's page is built first and, for several edges, handed to the page that wraps it.
    // Thickness, length and depths go in before the defaults are loaded, so the rules have their
    // limits when the values arrive. The depths list must not be empty, since its first entry is
    // read in both forms.
    PageUnderTest(int type, double thickness, const std::vector<double>& depths, bool multi)
    {
        auto* one = new ContouringProfileSetupPage(type);
        page.reset(multi ? static_cast<AbstractSetupPage*>(new MultiEdgeContouringSetupPage(one))
                         : static_cast<AbstractSetupPage*>(one));
        // Keeps the kind's own page reachable behind the wrapper. On one edge it is the same
        // object as page, so it must not be deleted through this pointer.
        common = one;
        // Attached before a value is set, so what the page reports while it is being filled is
        // recorded as well.
        recorder.attach(*page);
        page->setValueRepresentation(false);
        if (multi) {
            auto* edges = static_cast<MultiEdgeContouringSetupPage*>(page.get());
            // The slots are all stored before the next loop hands out their addresses. With both
            // steps in one loop, a push_back that grows the vector would move the entries and
            // leave the page with dangling pointers.
            for (std::size_t i = 0; i < depths.size(); ++i)
                edgeSlots.push_back({static_cast<int>(i), kLength, depths[i], Qt::red,
                                 QStringLiteral("Edge %1").arg(i + 1)});
            for (std::size_t i = 0; i < edgeSlots.size(); ++i)
                edges->initSlot(static_cast<AbstractMultiEdgeSetupPage::Slot>(i + 1), &edgeSlots[i]);
            edges->setTotalThickness(thickness);
        } else {
            one->setTotalLength(kLength);
            one->setTotalThickness(thickness);
            one->setTotalDepth(depths.front());
        }
        // The defaults come from the first edge alone, whatever the depths of the others. With
        // {600, 10} both edges start from the record made for 600, and the second may then be too
        // shallow for a value that the first one takes.
        const double depth = depths.front();
        load(ContouringDefaults::contouring(type, kLength, ContouringDefaults::dimensions(type, thickness, depth, depth, false)));
    }

    // Fills the page from one record, on a page with several edges the same record for each slot.
    // The type of the page decides which way is taken, so tests can call it again later with a
    // record of their own, as the mapping and side switch tests do.
    void load(const CContouring& contouring)
    {
        page->startManualUpdate();
        if (auto* edges = dynamic_cast<MultiEdgeContouringSetupPage*>(page.get())) {
            // Slots count from 1 and the vector from 0, the same shift as in the constructor.
            for (std::size_t i = 0; i < edgeSlots.size(); ++i)
                edges->updateUIFromContouring(static_cast<AbstractMultiEdgeSetupPage::Slot>(i + 1), contouring);
        } else {
            common->updateUIFromContouring(contouring);
        }
        page->endManualUpdate();
    }

    // Declared before the page, so it is destroyed after it: the page was given pointers into this
    // vector. Nothing may be added once the constructor has run.
    std::vector<MultiEdgeSlotData> edgeSlots;
    std::unique_ptr<AbstractSetupPage> page;
    ContouringProfileSetupPage* common = nullptr;
    // Declared last and so destroyed first, while the page it is attached to still exists.
    ContouringPageRecorder recorder;
};

// Each case types its values in order and then looks at the result from several sides: the Save
// state, the messages still shown, the page's own validity and, on one edge, the record. They must
// agree, so that a refused value can neither be saved nor pass without a message.
TEST(ContouringSections, RulesAgainstThicknessAndDepths)
{
    struct Case
    {
        const char* name;
        int type;
        double thickness;
        std::vector<double> depths;
        bool multi;
        // Box name and text, committed in this order. Some cases type a neighbouring value first,
        // as 44 before 45 or 89 before 90, so that the final value is a real change and not the
        // default typed over itself.
        std::vector<std::pair<const char*, const char*>> typed;
        bool saves;
        QStringList shown;
    };
    // The depth cases sit on the limit. A chamfer with Value 2 at 8 cuts 18 - 8 = 10 down the
    // edge: at 45 degrees it reaches 10 into the board and fits depth 10, at 46 it reaches about
    // 10.36 and is refused. The Roman sum must stay below the depth: 1.8 + 1.8 + 0 = 3.6 fails at
    // 3.6 and passes at 3.7. Its rows along the thickness, 1.8 + 1.8 + 1.8 + 12.6, make 18 in both
    // cases.
    const Case cases[] = {
        {"chamfer 16.2 at 45", eContouringChamfer, 18, {600}, false, {{"angle1SpinBox", "44"}, {"angle1SpinBox", "45"}}, true, {}},
        {"chamfer Value 2 at the thickness", eContouringChamfer, 18, {600}, false, {{"value2SpinBox", "18"}}, false, {kNoRoom}},
        {"chamfer Value 2 past the thickness", eContouringChamfer, 18, {600}, false, {{"value2SpinBox", "19"}}, false, {kValue2}},
        {"chamfer 46 reaching past depth 10", eContouringChamfer, 18, {10}, false, {{"value2SpinBox", "8"}, {"angle1SpinBox", "46"}}, false, {kAngle1Invalid}},
        {"chamfer 45 reaching depth 10", eContouringChamfer, 18, {10}, false,
         {{"value2SpinBox", "8"}, {"angle1SpinBox", "46"}, {"angle1SpinBox", "45"}}, true, {}},
        {"chamfer at 0", eContouringChamfer, 18, {600}, false, {{"angle1SpinBox", "0"}}, false, {kAngle1Invalid}},
        {"chamfer at 120", eContouringChamfer, 18, {600}, false, {{"angle1SpinBox", "120"}}, false, {kAngle1Invalid}},
        {"chamfer on two edges, the second too shallow", eContouringChamfer, 18, {600, 10}, true,
         {{"value2SpinBox", "8"}, {"angle1SpinBox", "46"}}, false, {QStringLiteral("Edge 2: ") + kAngle1Invalid}},
        {"chamfer on two edges reaching the second's depth", eContouringChamfer, 18, {600, 10}, true,
         {{"value2SpinBox", "8"}, {"angle1SpinBox", "45"}}, true, {}},
        {"V groove closed by its lips", eContouringVGroove, 18, {600}, false, {{"value1SpinBox", "9"}, {"value3SpinBox", "9"}}, false, {kOpening}},
        {"V groove at angle 0", eContouringVGroove, 18, {600}, false, {{"angle2SpinBox", "0"}}, false, {kAngle2Invalid}},
        {"V groove reaching the depth", eContouringVGroove, 18, {1.8}, false, {{"angle2SpinBox", "89"}, {"angle2SpinBox", "90"}}, true, {}},
        {"V groove on two edges reaching the second's depth", eContouringVGroove, 18, {600, 1.8}, true,
         {{"angle2SpinBox", "89"}, {"angle2SpinBox", "90"}}, true, {}},
        {"V groove on two edges past the second's depth", eContouringVGroove, 18, {600, 1.7}, true,
         {{"angle2SpinBox", "89"}, {"angle2SpinBox", "90"}}, false, {QStringLiteral("Edge 2: ") + kAngle2Invalid}},
        {"Roman as deep as the board", eContouringRoman, 18, {3.6}, false,
         {{"radius1SpinBox", "1.8"}, {"value2SpinBox", "1.8"}, {"radius3SpinBox", "1.8"}, {"value5SpinBox", "12.6"}}, false, {kRomanDepth}},
        {"Roman short of the depth", eContouringRoman, 18, {3.7}, false,
         {{"radius1SpinBox", "1.8"}, {"value2SpinBox", "1.8"}, {"radius3SpinBox", "1.8"}, {"value5SpinBox", "12.6"}}, true, {}},
        {"round over of the thickness", eContouringRoundOver, 18, {600}, false, {{"radiusSpinBox", "18"}}, true, {}},
        {"round over past the thickness", eContouringRoundOver, 18, {600}, false, {{"radiusSpinBox", "18.000001"}}, false, {kRadius}},
        {"cove on two edges past the thickness", eContouringCove, 18, {600, 600}, true, {{"radiusSpinBox", "18.000001"}}, false, {kRadius}},
    };
    for (const Case& c : cases) {
        // A fresh page for each case, so no message or typed value carries over.
        PageUnderTest under(c.type, c.thickness, c.depths, c.multi);
        for (const auto& typed : c.typed) {
            FractionSpinBox* box = boxOf(*under.page, typed.first);
            ASSERT_NE(box, nullptr) << c.name << " " << typed.first;
            commit(*box, QString::fromLatin1(typed.second));
        }
        EXPECT_EQ(under.recorder.saving, c.saves) << c.name;
        // The list holds what is still shown after the last commit, so a message raised by 46
        // degrees must be gone again once 45 is typed.
        EXPECT_EQ(under.recorder.shown, c.shown) << c.name << ": " << under.recorder.shown.join(" | ").toStdString();
        EXPECT_EQ(under.page->otherGroupsValid(), c.saves) << c.name;
        // The wrapper makes its records per slot and with a length, so only the one-edge page is
        // asked here. The refusal returned with the record must be the text already shown to the
        // user.
        if (!c.multi) {
            CContouring record;
            QString message;
            EXPECT_EQ(under.common->createContouringFromUI(record, message), c.saves) << c.name;
            if (!c.saves)
                EXPECT_EQ(message, c.shown.value(0)) << c.name;
        }
    }
}

// One chamfer, two depths: at 46 degrees a cut of 10 reaches about 10.36, which fits the 600 of
// the first edge and not the 10 of the second. The refusal of one slot must not spoil the record
// of another.
TEST(ContouringSections, AnEdgeThatRefusesNamesItselfAndTheOthersStillMakeTheirRecords)
{
    PageUnderTest under(eContouringChamfer, 18, {600, 10}, true);
    commit(*boxOf(*under.page, "value2SpinBox"), QStringLiteral("8"));
    commit(*boxOf(*under.page, "angle1SpinBox"), QStringLiteral("46"));
    auto& edges = static_cast<MultiEdgeContouringSetupPage&>(*under.page);
    CContouring first;
    CContouring second;
    QString message;
    double length = 0.0;
    EXPECT_TRUE(edges.createContouringFromUI(AbstractMultiEdgeSetupPage::EdgeA, first, length, message));
    EXPECT_DOUBLE_EQ(length, kLength);
    expectDimensions(first.getDimension(), {18, 8, 46}, "the first edge's chamfer");
    EXPECT_FALSE(edges.createContouringFromUI(AbstractMultiEdgeSetupPage::EdgeB, second, length, message));
    EXPECT_EQ(message, QStringLiteral("Edge 2: ") + kAngle1Invalid);
}

// Radius 1, Radius 3 and Value 4 make 1.8 + 1.8 + 0 = 3.6, which is not below the depth of the
// first two edges but well below the 50 of the third. Two messages are due, and their order is
// part of the check.
TEST(ContouringSections, RomanDepthRulesAreReportedFromTheLastEdgeDown)
{
    PageUnderTest under(eContouringRoman, 18, {3.6, 3.6, 50}, true);
    for (const char* name : {"radius1SpinBox", "value2SpinBox", "radius3SpinBox"})
        commit(*boxOf(*under.page, name), QStringLiteral("1.8"));
    commit(*boxOf(*under.page, "value5SpinBox"), QStringLiteral("12.6"));
    // Only the last two entries of the log count, because the commits before may have shown
    // messages of their own.
    EXPECT_EQ(under.recorder.shows.mid(under.recorder.shows.size() - 2), QStringList({QStringLiteral("Edge 2: ") + kRomanDepth, QStringLiteral("Edge 1: ") + kRomanDepth}));
    EXPECT_FALSE(under.recorder.saving);
    // Red marks the boxes of the rule that failed. Value 2 belongs to the sum along the thickness,
    // which still makes 18, so it stays as it was.
    EXPECT_TRUE(shownRed(boxOf(*under.page, "radius1SpinBox")));
    EXPECT_TRUE(shownRed(boxOf(*under.page, "value4SpinBox")));
    EXPECT_FALSE(shownRed(boxOf(*under.page, "value2SpinBox"))) << "the thickness rule holds";
}

// The rows must satisfy Value 1 + 2 x Radius 2 + Value 3 = thickness. The test goes through the
// three ways to get there: recalculating a side, recalculating the radius, and letting the sides
// follow the radius.
TEST(ContouringSections, BullNoseRadiusCountsTwiceAndCentres)
{
    PageUnderTest under(eContouringRoundOverWitt, 20, {600}, false);
    QWidget& page = *under.page;
    commit(*boxOf(page, "radius2SpinBox"), QStringLiteral("5"));
    commit(*boxOf(page, "value1SpinBox"), QStringLiteral("4"));
    clickCaption(page, "recalculateValue3Button");
    EXPECT_DOUBLE_EQ(boxOf(page, "value3SpinBox")->value(), 6.0) << "4 + 2 x 5 + 6 = 20";
    EXPECT_TRUE(under.recorder.saving);
    EXPECT_TRUE(under.recorder.shown.isEmpty());
    commit(*boxOf(page, "value1SpinBox"), QStringLiteral("0"));
    // The radius gets half of what the sides leave: (20 - 0 - 6) / 2 = 7.
    clickCaption(page, "recalculateRadius2Button");
    EXPECT_DOUBLE_EQ(boxOf(page, "radius2SpinBox")->value(), 7.0);

    // From here the sides share the rest equally: a radius of 6 leaves 20 - 12 = 8, so 4 on each
    // side.
    page.findChild<QCheckBox*>(QStringLiteral("verticalAutoCenterCheckBox"))->click();
    commit(*boxOf(page, "radius2SpinBox"), QStringLiteral("6"));
    EXPECT_DOUBLE_EQ(boxOf(page, "value1SpinBox")->value(), 4.0);
    EXPECT_DOUBLE_EQ(boxOf(page, "value3SpinBox")->value(), 4.0);
    EXPECT_TRUE(under.recorder.saving);
    // Twice 11 is 22, more than the thickness, so there is no rest to share. The sides stay at 4
    // instead of going negative, and the rows no longer add up.
    boxOf(page, "radius2SpinBox")->setValue(11);
    EXPECT_FALSE(under.recorder.saving);
    EXPECT_TRUE(shownRed(boxOf(page, "radius2SpinBox")));
    EXPECT_DOUBLE_EQ(boxOf(page, "value1SpinBox")->value(), 4.0) << "the sides keep their values";
    CContouring record;
    QString message;
    EXPECT_FALSE(under.common->createContouringFromUI(record, message)) << "no record from rows that do not add up";
}

// Two rules decide about Save here. Value 2 at 18 leaves no room for the chamfer, and the later
// commits then complete the row along the edge with 100 + 500 = 600. A row that becomes valid must
// not switch Save on while the other rule still fails.
TEST(ContouringSections, ARowAlongTheEdgeThatAddsUpDoesNotReenableSaveOverAFailedRule)
{
    PageUnderTest under(eContouringChamfer, 18, {600}, false);
    commit(*boxOf(*under.page, "value2SpinBox"), QStringLiteral("18"));
    ASSERT_FALSE(under.recorder.saving);
    commit(*boxOf(*under.page, "valueASpinBox"), QStringLiteral("100"));
    commit(*boxOf(*under.page, "valueBSpinBox"), QStringLiteral("500"));
    EXPECT_FALSE(under.recorder.saving);
}

// Loads a record and makes a new one from the boxes without typing. The values differ within a
// record where they could be mixed up, so swapped rows show: the V groove has lips of 6 and 5, the
// Roman profile 2, 3, 1 and 12, which add up to 18.
TEST(ContouringSections, RecordsMapTheRowsInEachKindsOrder)
{
    struct Case
    {
        const char* name;
        int type;
        std::vector<double> dimensions;
    };
    const Case cases[] = {
        {"round over", eContouringRoundOver, {18, 15, 3}},
        {"chamfer", eContouringChamfer, {18, 10, 30}},
        {"V groove", eContouringVGroove, {18, 6, 60, 5}},
        {"bull nose", eContouringRoundOverWitt, {18, 4, 6, 4}},
        {"Roman", eContouringRoman, {18, 2, 3, 1, 12, 0.5}},
    };
    for (const Case& c : cases) {
        PageUnderTest under(c.type, 18, {600}, false);
        // Offset and length are set apart from the dimensions, and Value C is what remains: 600 -
        // 100 - 300 = 200.
        CContouring stored = ContouringDefaults::contouring(c.type, kLength, c.dimensions);
        stored.setOffset(100);
        stored.setLenght(300);
        under.load(stored);
        EXPECT_DOUBLE_EQ(boxOf(*under.page, "valueCSpinBox")->value(), 200) << c.name;
        CContouring made;
        QString message;
        ASSERT_TRUE(under.common->createContouringFromUI(made, message)) << c.name << " " << message.toStdString();
        expectDimensions(made.getDimension(), c.dimensions, c.name);
        EXPECT_DOUBLE_EQ(made.getOffset(), 100) << c.name;
        EXPECT_DOUBLE_EQ(made.getLenght(), 300) << c.name;
    }
    PageUnderTest roman(eContouringRoman, 18, {600}, false);
    // Only the thickness and the first radius are given. The page must not read beyond the list's
    // end.
    CContouring shortList = ContouringDefaults::contouring(eContouringRoman, kLength, {18, 2});
    roman.load(shortList);
    EXPECT_DOUBLE_EQ(boxOf(*roman.page, "radius1SpinBox")->value(), 2);
    EXPECT_DOUBLE_EQ(boxOf(*roman.page, "value5SpinBox")->value(), 0) << "a missing entry reads as 0";
}

// The flag in the record depends on the orientation: at 0 the alternative side sets it, at 1 and 2
// the alternative side clears it. Reading a record therefore needs the same orientation as writing
// it.
TEST(ContouringSections, SideSwitchRoundTripsOnEveryOrientation)
{
    for (int type : {eContouringRoundOver, eContouringCove, eContouringChamfer, eContouringRoman})
        for (int orientation : {0, 1, 2})
            for (bool alternative : {false, true}) {
                PageUnderTest under(type, 18, {600}, false);
                ContouringProfileSection* section = under.common->section();
                section->setOrientation(orientation);
                section->sideSwitch()->selectAlternativeSide(alternative);
                CContouring made;
                QString message;
                ASSERT_TRUE(under.common->createContouringFromUI(made, message));
                // "Bottom" on a board lying flat, "Left" and "Front" on the others.
                EXPECT_EQ(made.getIsFlippedX(), alternative == (orientation == 0))
                    << type << " " << orientation << " " << alternative;
                // The switch is turned to the wrong side before the record is loaded. Without this
                // the check would pass even if loading left the switch alone.
                section->sideSwitch()->selectAlternativeSide(!alternative);
                under.load(made);
                EXPECT_EQ(section->isAlternativeSideSelected(), alternative) << type << " " << orientation;
            }
}

// With the horizontal parameters off, the length rows are disabled and the summary shows the
// infinity sign in place of the length that was set.
TEST(ContouringSections, AHoleWallHasNoRowsAlongTheEdge)
{
    ContouringProfileSetupPage page(eContouringChamfer);
    page.setTotalLength(1.0);
    page.enableHorizontalParameters(false);
    EXPECT_FALSE(page.lengthContainer()->isEnabled());
    EXPECT_EQ(page.findChild<QLabel*>(QStringLiteral("horizontalSectionSummaryValueLabel"))->text(), QString(QChar(0x221E)));
}

// In an imperial page the lengths are inches and the angles degrees.
TEST(ContouringSections, AnglesAreDegreesInAnImperialPage)
{
    const std::pair<int, const char*> angles[] = {{eContouringChamfer, "angle1SpinBox"},
                                                  {eContouringVGroove, "angle2SpinBox"}};
    // The page is built as metric and switched to imperial afterwards, so the angle box must stay
    // a plain number through the change of units.
    for (const auto& [type, name] : angles) {
        SCOPED_TRACE(name);
        PageUnderTest under(type, 0.75, {600}, false);
        under.page->setValueRepresentation(true);
        FractionSpinBox* angle = boxOf(*under.page, name);
        ASSERT_NE(angle, nullptr);
        EXPECT_TRUE(angle->isPlainNumber());
        commit(*angle, QStringLiteral("22.5"));
        EXPECT_DOUBLE_EQ(angle->value(), 22.5);
        EXPECT_EQ(angle->text(), QStringLiteral("22.5"));
        commit(*angle, QStringLiteral("1/2"));
        EXPECT_DOUBLE_EQ(angle->value(), 0.5) << "a quotient of degrees, not half an inch shown as 1/2";
        EXPECT_EQ(angle->text(), QStringLiteral("0.5"));
        // A whole number with a fraction is a length entry, not a number of degrees. It is
        // refused, and the box keeps the 0.5 from before.
        commit(*angle, QStringLiteral("23 1/2"));
        EXPECT_DOUBLE_EQ(angle->value(), 0.5);
        EXPECT_FALSE(angle->refusal().isEmpty());
    }
}

} // namespace
