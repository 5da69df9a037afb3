// The one-edge joinery panel: the defaults of each tab, typed values, records that go round
// unchanged and the values it refuses.

#include "JoineryPanelFixture.h"
#include "FieldEntries.h"
#include "LengthEntries.h"
#include "SpinBoxTyping.h"

#include "ui/joinery-and-contouring/JoineryDefaults.h"
#include "ui/joinery-and-contouring/JoineryRabbetSetupPage.h"
#include "ui/joinery-and-contouring/SideSwitch.h"

#include "Model/eJoineryType.h"

#include <QCheckBox>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

// Tolerance for values read back from the boxes, where a third of 19 has no exact decimal form.
// Records computed without the panel are compared more strictly.
constexpr double kShown = 0.000001;
// Compared whole, both as a line of the message strip and as the error returned with a refused
// record.
const QString kLengthMessage =
    QStringLiteral("The sum of Value A, Value B, and Value C should be equal to the Total Length.");

// A case names only the boxes it cares about; the others on the tab are not checked.
struct DefaultCase
{
    const char* name;
    const char* tab;
    int tabID;
    double length;
    double thickness;
    bool imperial;
    std::map<std::string, double> shown;
};

using JoineryPanel = JoineryPanelFixture;

// The cases share one panel and open it again for each, so a value left from the case before would
// show up here. Three equal parts are the common default: 19 / 3 on metric boards. The imperial
// dado at 0.8 takes 17/64 = 0.265625 for the outer two, and the middle shows the rest, 0.8 - 2 x
// 0.265625 = 0.26875.
TEST_F(JoineryPanel, EachTabStartsFromTheDefaultsOfItsKind)
{
    const double third = 19.0 / 3;
    const DefaultCase cases[] = {
        {"tenon, metric", "Tenon", JoineryForm::TenonTab, 600, 19, false,
         {{"value1SpinBox", third}, {"value2SpinBox", third}, {"value3SpinBox", third}, {"valueASpinBox", 0},
          {"valueBSpinBox", 600}, {"valueCSpinBox", 0}, {"valueZSpinBox", third}}},
        {"tenon, imperial 3/4", "Tenon", JoineryForm::TenonTab, 24, 0.75, true,
         {{"value1SpinBox", 0.25}, {"value2SpinBox", 0.25}, {"value3SpinBox", 0.25}, {"valueZSpinBox", 0.25}}},
        {"tongue", "Tongue", JoineryForm::TongueTab, 600, 19, false,
         {{"value1SpinBox", third}, {"value2SpinBox", third}, {"valueZSpinBox", third}}},
        {"miter", "Miter", JoineryForm::MiterTab, 600, 19, false,
         {{"value1SpinBox", 18.5}, {"angle2SpinBox", 45}, {"valueBSpinBox", 600}}},
        {"dado, metric", "Dado", JoineryForm::DadoTab, 600, 19, false,
         {{"valueZSpinBox", 0.5}, {"value1SpinBox", third}, {"value2SpinBox", third}, {"value3SpinBox", third}}},
        {"dado, imperial 0.8", "Dado", JoineryForm::DadoTab, 24, 0.8, true,
         {{"value1SpinBox", 0.265625}, {"value2SpinBox", 0.26875}, {"value3SpinBox", 0.265625}}},
        {"rabbet", "Rabbet", JoineryForm::RabbetTab, 600, 19, false,
         {{"valueZSpinBox", 0.5}, {"value1SpinBox", third}, {"value2SpinBox", 19 - third}}},
    };
    for (const DefaultCase& c : cases) {
        SCOPED_TRACE(c.name);
        open(c.length, c.thickness, nullptr, c.imperial);
        clickTab(QString::fromLatin1(c.tab));
        // Stops here if the click did not change the tab, as the boxes are looked up on the page
        // of this tab.
        ASSERT_EQ(form->getSelectedTab(), c.tabID);
        for (const auto& [name, expected] : c.shown)
            EXPECT_NEAR(value(c.tabID, name.c_str()), expected, kShown) << name;
        EXPECT_TRUE(saveEnabled());
    }
}

// The same defaults without a panel. The miter takes 19 - 0.5 = 18.5 at 45 degrees over the full
// heigth. The rabbet splits 18 into a step of 6 and a vertical offset of 12.
TEST(JoineryDefaults, RecordsOfEachKind)
{
    using JoineryDefaults::defaultJoinery;
    const CJoinery miter = defaultJoinery(eJoineryMiter, 600, 19, false);
    EXPECT_EQ(miter.getDimension(), std::vector<double>({18.5, 45}));
    EXPECT_DOUBLE_EQ(miter.getHeigth(), 19);
    EXPECT_DOUBLE_EQ(miter.getVOffset(), 0);
    const CJoinery dado = defaultJoinery(eJoineryDado, 600, 19, false);
    EXPECT_DOUBLE_EQ(dado.getDimension().at(1), 19.0 / 3);
    EXPECT_DOUBLE_EQ(dado.getVOffset(), 19.0 / 3);
    // Imperial values are held in 64ths: 0.8 / 3 = 0.2667 becomes 17/64. The heigth of the record
    // is 9/32, while the dado tab shows 0.26875 for its middle row, which is what the two outer
    // rows leave of the thickness.
    const CJoinery imperialDado = defaultJoinery(eJoineryDado, 24, 0.8, true);
    EXPECT_EQ(imperialDado.getDimension(), std::vector<double>({0.5, 17.0 / 64}));
    EXPECT_DOUBLE_EQ(imperialDado.getHeigth(), 9.0 / 32);
    const CJoinery rabbet = defaultJoinery(eJoineryRabbet, 600, 18, false);
    EXPECT_EQ(rabbet.getDimension(), std::vector<double>({0.5, 6}));
    EXPECT_DOUBLE_EQ(rabbet.getVOffset(), 12);
    const CJoinery tenon = defaultJoinery(eJoineryTenon, 24, 0.75, true);
    EXPECT_EQ(tenon.getDimension(), std::vector<double>({0.25}));
    EXPECT_DOUBLE_EQ(tenon.getVOffset(), 0.25);
    EXPECT_DOUBLE_EQ(tenon.getLenght(), 24);
    // In metric the value passes through unrounded.
    EXPECT_DOUBLE_EQ(JoineryDefaults::roundToFractions(0.3, 1, false), 0.3);
}

// Checks the choice both ways: side and orientation give the type, and type and orientation give
// the side back. Orientation 1 swaps the two types of orientation 0, and 2 gives the same as 1 for
// the first side. A type alone does not tell the side: 5 is the first side at orientation 0 and
// the alternative side at 1.
TEST(SideSwitchTypes, SideAndOrientationGiveTheType)
{
    struct Case
    {
        bool alternative;
        int orientation;
        int miter;
        int rabbet;
    } const cases[] = {{false, 0, 5, 13}, {true, 0, 6, 10}, {false, 1, 6, 10}, {true, 1, 5, 13}, {false, 2, 6, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.alternative << " " << c.orientation);
        EXPECT_EQ(SideSwitch::miterType(c.alternative, c.orientation), c.miter);
        EXPECT_EQ(SideSwitch::rabbetType(c.alternative, c.orientation), c.rabbet);
        EXPECT_EQ(SideSwitch::sideOfType(c.miter, c.orientation), c.alternative);
        EXPECT_EQ(SideSwitch::sideOfType(c.rabbet, c.orientation), c.alternative);
    }
}

// Follows a tenon from the keys to the record. Some rows do not add up in between, for instance
// Value A at 100 beside the default Value B of 600, so the empty message list at the end also
// shows that such messages are taken back once the sums are right.
TEST_F(JoineryPanel, TypedTenonIsTheRecord)
{
    open(600, 18);
    clickTab(QStringLiteral("Tenon"));
    commit(*box(JoineryForm::TenonTab, "valueASpinBox"), QStringLiteral("100"));
    commit(*box(JoineryForm::TenonTab, "valueBSpinBox"), QStringLiteral("300"));
    // Value C takes what is left of the edge: 600 - 100 - 300 = 200.
    QTest::mouseClick(form->page(JoineryForm::TenonTab)->findChild<QPushButton*>(QStringLiteral("recalculateValueCButton")),
                      Qt::LeftButton);
    commit(*box(JoineryForm::TenonTab, "value2SpinBox"), QStringLiteral("8"));
    // Value 1 still holds its default of 18 / 3 = 6, so Value 3 becomes 18 - 6 - 8 = 4.
    QTest::mouseClick(form->page(JoineryForm::TenonTab)->findChild<QPushButton*>(QStringLiteral("recalculateValue3Button")),
                      Qt::LeftButton);
    // The board stands 20 clear of the assembly's sides, so a tenon of 12 stays inside and the
    // record is not refused for that reason.
    commit(*box(JoineryForm::TenonTab, "valueZSpinBox"), QStringLiteral("12"));
    EXPECT_TRUE(saveEnabled());
    EXPECT_TRUE(lines.isEmpty()) << lines.join(QLatin1Char('|')).toStdString();
    const std::unique_ptr<CJoinery> tenon = generated();
    ASSERT_TRUE(accepted) << lastError.toStdString();
    ASSERT_NE(tenon, nullptr);
    EXPECT_EQ(tenon->getJoineryType(), eJoineryTenon);
    EXPECT_DOUBLE_EQ(tenon->getOffset(), 100);
    EXPECT_DOUBLE_EQ(tenon->getLenght(), 300);
    EXPECT_DOUBLE_EQ(tenon->getHeigth(), 8);
    // The vertical offset is Value 3, the part on the far side of the tenon from Value 1: here 4.
    EXPECT_DOUBLE_EQ(tenon->getVOffset(), 18 - 6.0 - 8);
    EXPECT_EQ(tenon->getDimension(), std::vector<double>({12}));
}

// A length box takes a bare fraction as well as a whole number followed by one.
TEST_F(JoineryPanel, ImperialBoxesTakeFractions)
{
    open(24, 0.75, nullptr, true);
    clickTab(QStringLiteral("Tenon"));
    commit(*box(JoineryForm::TenonTab, "valueZSpinBox"), QStringLiteral("1/4"));
    EXPECT_DOUBLE_EQ(value(JoineryForm::TenonTab, "valueZSpinBox"), 0.25);
    commit(*box(JoineryForm::TenonTab, "valueASpinBox"), QStringLiteral("3 1/2"));
    EXPECT_DOUBLE_EQ(value(JoineryForm::TenonTab, "valueASpinBox"), 3.5);
}

TEST_F(JoineryPanel, CentringFlagsSayWhetherTheJointSitsInTheMiddle)
{
    struct Case
    {
        const char* a;
        const char* c;
        bool centred;
    } const cases[] = {{"200", "200", true}, {"199.99995", "200.00005", true}, {"199.99", "200.01", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.a);
        open(600, 18);
        clickTab(QStringLiteral("Tenon"));
        commit(*box(JoineryForm::TenonTab, "valueBSpinBox"), QStringLiteral("200"));
        commit(*box(JoineryForm::TenonTab, "valueASpinBox"), QString::fromLatin1(c.a));
        commit(*box(JoineryForm::TenonTab, "valueCSpinBox"), QString::fromLatin1(c.c));
        const std::unique_ptr<CJoinery> tenon = generated();
        ASSERT_NE(tenon, nullptr) << lastError.toStdString();
        EXPECT_EQ(tenon->getIsHCentered(), c.centred);
        // Puts the panel back on None before the next case opens it again.
        form->onJoineryTypeChanged(JoineryForm::NoneTab);
    }
}

// Builds a record as if it had been saved for an edge of 600 on a board of 18. Both numbers are
// fixed in the centring flags, so a record from here must be opened with the same length and
// thickness, or its flags will not match those the panel computes. Example: offset 100 and length
// 200 give |200 - 100| = 100, not centred.
CJoinery stored(int type, std::vector<double> dimension, double offset, double length, double vOffset, double heigth)
{
    CJoinery joinery;
    joinery.setJoineryType(type);
    joinery.setDimension(dimension);
    joinery.setOffset(offset);
    joinery.setLenght(length);
    joinery.setVOffset(vOffset);
    joinery.setHeigth(heigth);
    joinery.setIsHCentered(std::abs((600 - length) * 0.5 - offset) < 0.0001);
    joinery.setIsVCentered(std::abs((18 - heigth) * 0.5 - vOffset) < 0.0001);
    return joinery;
}

// Opens each record and makes a new one without touching a box, so a difference comes from reading
// or writing the page. The rows must fit the board, or the panel would refuse them: the dado has 7
// + 6 + 5 = 18. The tongue is stored with no length along the edge and must come back that way.
TEST_F(JoineryPanel, RecordsReopenedAndSavedUnchangedStayTheSame)
{
    struct Case
    {
        const char* name;
        CJoinery joinery;
    } const cases[] = {
        // The miter page keeps neither heigth nor vertical offset.
        {"miter flipped", stored(eJoineryMiterFlipped, {17.5, 60}, 10, 500, 0, 0)},
        {"rabbet flipped", stored(eJoineryRabbetFlipped, {0.5, 12}, 0, 600, 0, 18)},
        {"rabbet", stored(eJoineryRabbet, {0.5, 5}, 50, 400, 0, 18)},
        {"dado", stored(eJoineryDado, {8, 7, 5}, 100, 300, 7, 6)},
        {"tongue", stored(eJoineryTongueAndGroove, {10}, 0, 0, 8, 6)},
        {"tenon", stored(eJoineryTenon, {10}, 100, 200, 4, 6)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The panel is given the address of the record, which stays valid because the cases live
        // until the end of the test.
        open(600, 18, &c.joinery);
        EXPECT_TRUE(saveEnabled());
        const std::unique_ptr<CJoinery> again = generated();
        ASSERT_NE(again, nullptr) << lastError.toStdString();
        EXPECT_EQ(again->getJoineryType(), c.joinery.getJoineryType());
        // The dimensions must come back exactly, and with the same number of entries; offsets and
        // heights may differ by rounding.
        EXPECT_EQ(again->getDimension(), c.joinery.getDimension());
        EXPECT_NEAR(again->getOffset(), c.joinery.getOffset(), kShown);
        EXPECT_NEAR(again->getLenght(), c.joinery.getLenght(), kShown);
        EXPECT_NEAR(again->getVOffset(), c.joinery.getVOffset(), kShown);
        EXPECT_NEAR(again->getHeigth(), c.joinery.getHeigth(), kShown);
        // Both values of the flag occur: the flipped rabbet covers the full 600 and 18 and counts
        // as centred both ways, the tenon at 100 does not.
        EXPECT_EQ(again->getIsHCentered(), c.joinery.getIsHCentered());
        EXPECT_EQ(again->getIsVCentered(), c.joinery.getIsVCentered());
    }
}

// The old code is read but not written back: the new record carries the current rabbet type.
// Reopening and saving such a joint therefore changes its type, though nothing was typed.
TEST_F(JoineryPanel, OldRabbetCodesOpenOnTheRabbetTab)
{
    const CJoinery old = stored(eJoineryRabbetOld, {0.5, 6}, 0, 600, 0, 18);
    open(600, 18, &old);
    EXPECT_EQ(form->getSelectedTab(), JoineryForm::RabbetTab);
    const std::unique_ptr<CJoinery> again = generated();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->getJoineryType(), eJoineryRabbet);
}

// The panel has no page for this joint, so saving from None would replace it with nothing. Save
// stays off and one line is shown until the user picks a tab, which is taken as the decision to
// replace the joint.
TEST_F(JoineryPanel, JointWithoutATabOpensOnNoneWithSaveOff)
{
    const CJoinery dovetail = stored(eJoineryThroughDovetail, {5}, 0, 600, 0, 18);
    open(600, 18, &dovetail);
    EXPECT_EQ(form->getSelectedTab(), JoineryForm::NoneTab);
    EXPECT_FALSE(saveEnabled());
    EXPECT_EQ(lines.size(), 1);
    // A page's rule does not turn Save on over the joint the panel cannot show.
    form->onEnableSaving(true);
    EXPECT_FALSE(saveEnabled());
    clickTab(QStringLiteral("Tongue"));
    EXPECT_TRUE(saveEnabled());
}

// No record together with an accepted result means that the edge has no joint. A refusal also
// gives no record, so callers must look at the accepted flag to tell the two apart.
TEST_F(JoineryPanel, NoneGivesNoRecord)
{
    open(600, 18);
    EXPECT_EQ(form->getSelectedTab(), JoineryForm::NoneTab);
    EXPECT_EQ(generated(), nullptr);
    EXPECT_TRUE(accepted);
}

// Two independent rules are broken and mended separately. The row along the edge, 0 + 700 + 0,
// stays wrong to the end, while the row along the thickness is put right in between. That must
// turn its own boxes black again but leave Save off.
TEST_F(JoineryPanel, RowsLongerThanTheEdgeAreRefused)
{
    open(600, 18);
    clickTab(QStringLiteral("Tenon"));
    typeInto(*box(JoineryForm::TenonTab, "valueBSpinBox"), QStringLiteral("700"));
    for (const char* name : {"valueASpinBox", "valueBSpinBox", "valueCSpinBox"})
        EXPECT_EQ(box(JoineryForm::TenonTab, name)->styleSheet(), QStringLiteral("color: #ff0000;")) << name;
    EXPECT_TRUE(lines.contains(kLengthMessage));
    EXPECT_FALSE(saveEnabled());
    typeInto(*box(JoineryForm::TenonTab, "value2SpinBox"), QStringLiteral("5"));
    QTest::mouseClick(form->page(JoineryForm::TenonTab)->findChild<QPushButton*>(QStringLiteral("recalculateValue3Button")),
                      Qt::LeftButton);
    // What Value 1 and Value 2 leave of the board: 18 - 6 - 5 = 7.
    EXPECT_DOUBLE_EQ(value(JoineryForm::TenonTab, "value3SpinBox"), 7);
    EXPECT_EQ(box(JoineryForm::TenonTab, "value2SpinBox")->styleSheet(), QStringLiteral("color: #000000;"));
    EXPECT_FALSE(saveEnabled());
    // Asking for the record past the disabled button is refused as well, with the same text as in
    // the message strip.
    EXPECT_EQ(generated(), nullptr);
    EXPECT_FALSE(accepted);
    EXPECT_EQ(lastError, kLengthMessage);
}

// With the box checked, Value A and Value C are computed from Value B and cannot be typed: (600 -
// 200) / 2 = 200 on each side.
TEST_F(JoineryPanel, AutoCentreKeepsTheJointInTheMiddle)
{
    open(600, 18);
    clickTab(QStringLiteral("Tenon"));
    auto* centre = form->page(JoineryForm::TenonTab)->findChild<QCheckBox*>(QStringLiteral("horizontalAutoCenterCheckBox"));
    // Aimed at the indicator on the left, because a checkbox does not react over its full width
    // when it is wider than its label. The next line makes sure the click was taken.
    QTest::mouseClick(centre, Qt::LeftButton, {}, QPoint(4, centre->height() / 2));
    ASSERT_TRUE(centre->isChecked());
    EXPECT_FALSE(box(JoineryForm::TenonTab, "valueASpinBox")->isEnabled());
    typeInto(*box(JoineryForm::TenonTab, "valueBSpinBox"), QStringLiteral("200"));
    EXPECT_DOUBLE_EQ(value(JoineryForm::TenonTab, "valueASpinBox"), 200);
    EXPECT_DOUBLE_EQ(value(JoineryForm::TenonTab, "valueCSpinBox"), 200);
    // "65" on the way to "650" still fits.
    typeInto(*box(JoineryForm::TenonTab, "valueBSpinBox"), QStringLiteral("650"));
    // At 650 nothing is left to share, so the sides keep the values from the last entry that
    // fitted, 267.5, and turn red.
    EXPECT_DOUBLE_EQ(value(JoineryForm::TenonTab, "valueASpinBox"), (600 - 65) / 2.0);
    EXPECT_EQ(box(JoineryForm::TenonTab, "valueASpinBox")->styleSheet(), QStringLiteral("color: #ff0000;"));
    EXPECT_FALSE(saveEnabled());
    // Reopening unchecks it.
    open(600, 18);
    EXPECT_FALSE(centre->isChecked());
    EXPECT_TRUE(box(JoineryForm::TenonTab, "valueASpinBox")->isEnabled());
}

// Value 1 and Value 2 are tied together: typing one sets the other to the rest of the thickness,
// in both directions. This happens at each key, so the value left over after a refused entry
// depends on the digits typed before it.
TEST_F(JoineryPanel, RabbetStepAndRestMakeTheThickness)
{
    open(600, 18);
    clickTab(QStringLiteral("Rabbet"));
    typeInto(*box(JoineryForm::RabbetTab, "value1SpinBox"), QStringLiteral("5"));
    EXPECT_DOUBLE_EQ(value(JoineryForm::RabbetTab, "value2SpinBox"), 13);
    // "2" on the way to "20" still fits.
    typeInto(*box(JoineryForm::RabbetTab, "value2SpinBox"), QStringLiteral("20"));
    // After "2" the partner is 18 - 2 = 16. At "20" there is no rest, so it keeps 16 and the sum
    // of 36 is refused.
    EXPECT_DOUBLE_EQ(value(JoineryForm::RabbetTab, "value1SpinBox"), 16);
    EXPECT_EQ(box(JoineryForm::RabbetTab, "value1SpinBox")->styleSheet(), QStringLiteral("color: #ff0000;"));
    EXPECT_FALSE(saveEnabled());
    EXPECT_TRUE(lines.contains(QStringLiteral("The sum of Value 1 and Value 2 should be equal to the Total Thickness.")));
    // Passes through "1" and ends at 12, which sets Value 1 to 6 and makes the sum right again, so
    // Save returns without reopening the panel.
    typeInto(*box(JoineryForm::RabbetTab, "value2SpinBox"), QStringLiteral("12"));
    EXPECT_TRUE(saveEnabled());
    const std::unique_ptr<CJoinery> rabbet = generated();
    ASSERT_NE(rabbet, nullptr);
    // Without a preview board the faces are not top and bottom: the first side keeps Value 1.
    EXPECT_EQ(rabbet->getJoineryType(), eJoineryRabbet);
    EXPECT_EQ(rabbet->getDimension(), std::vector<double>({0.5, 6}));
    EXPECT_DOUBLE_EQ(rabbet->getHeigth(), 18);
}

// A depth the strip refuses holds Save back for as long as the strip says so.
TEST_F(JoineryPanel, ARabbetOfNoDepthCannotBeSaved)
{
    open(600, 18);
    form->show();
    clickTab(QStringLiteral("Rabbet"));
    ASSERT_TRUE(saveEnabled());
    // The smallest depth is 0.1, so 0 is a readable number that the rule still refuses.
    commit(*box(JoineryForm::RabbetTab, "valueZSpinBox"), QStringLiteral("0"));
    EXPECT_TRUE(lines.contains(QStringLiteral("Joinery must lengthen by at least 0.1.")))
        << lines.join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(saveEnabled()) << "Save is offered for a joinery the strip refuses";
    commit(*box(JoineryForm::RabbetTab, "valueZSpinBox"), QStringLiteral("6"));
    EXPECT_TRUE(saveEnabled());
}

// Tries the four edges one after the other and counts the refusals instead of naming the edge
// numbers, so the test does not depend on the order in which a board lists its edges.
TEST_F(JoineryPanel, TenonBelowTheAssemblysOriginIsRefused)
{
    // The two edges of "Bottom" that face the assembly's origin: a tenon there leaves the assembly.
    enterBoard(kBottom);
    int refused = 0;
    for (int index = 0; index < 4; ++index) {
        // The length is taken from the edge itself, since the sides of the board are 600 and 400
        // long.
        open(side->getEdgeByIndex(index)->getLength(), 18, nullptr, false, index);
        clickTab(QStringLiteral("Tenon"));
        // The result itself is not needed: the call leaves its verdict in accepted and lastError.
        generated();
        if (!accepted) {
            ++refused;
            EXPECT_EQ(lastError, QStringLiteral("Joinery is outside the assembly. Please provide another length"));
        }
        form->onJoineryTypeChanged(JoineryForm::NoneTab);
    }
    EXPECT_EQ(refused, 2);
}

// The current edge is cleared after the panel has opened, because open() sets it. The dado's
// values are fine, so the refusal comes from the missing edge alone.
TEST_F(JoineryPanel, WithoutACurrentEdgeEveryJointIsRefused)
{
    open(600, 18);
    clickTab(QStringLiteral("Dado"));
    side->edges().setCurrentId(-1);
    EXPECT_EQ(generated(), nullptr);
    EXPECT_EQ(lastError, QStringLiteral("Unknown joinery error. No currEdge or edgeId. Click on edge (green face)"));
}

// The rabbet's Value Z over the one table of typed lengths: taken whole, or refused at the
// field with Save disabled and nothing handed over.
class RabbetValueZ : public JoineryPanelFixture, public ::testing::WithParamInterface<LengthEntry>
{
};

// Checks one typed length in the box and then behind it: a refused entry must disable Save, and a
// click on Save must not finish the panel either.
TEST_P(RabbetValueZ, IsTakenWholeOrRefusedWithSaveDisabled)
{
    open(600, 18);
    form->show();
    clickTab(QStringLiteral("Rabbet"));
    ASSERT_TRUE(saveEnabled());
    FractionSpinBox* field = box(JoineryForm::RabbetTab, "valueZSpinBox");
    auto* save = form->findChild<QPushButton*>(QStringLiteral("saveButton"));
    // Set up before the entry is typed, so that a finish caused by the typing itself is counted
    // too.
    QSignalSpy finished(form.get(), &SetupPanelForm::finished);
    // The value before typing goes along, so the check can compare the box with it after a
    // refusal. Arguments are evaluated before the call, so this is still the default depth.
    expectEntryHandled(GetParam(), *field, *save, field->value());
    if (field->refusal().isEmpty())
        return;
    // Qt ignores click() on a disabled button, so a finish here would mean that Save had been left
    // on.
    save->click();
    EXPECT_EQ(finished.count(), 0) << "nothing saved";
}

// One test for each row, named after its entry, so a failure points at the text that was typed.
INSTANTIATE_TEST_SUITE_P(Panel, RabbetValueZ, ::testing::ValuesIn(metricLengthEntries()), lengthEntryName);

// The same field over the table of every numeric field's texts.
class RabbetValueZText : public JoineryPanelFixture, public ::testing::WithParamInterface<FieldEntry>
{
};

// Works like the length table, except that the helper itself reports whether the entry was taken.
// Only refused texts go on to the click on Save.
TEST_P(RabbetValueZText, IsTakenWholeOrRefusedWithSaveDisabled)
{
    open(600, 18);
    form->show();
    clickTab(QStringLiteral("Rabbet"));
    ASSERT_TRUE(saveEnabled());
    FractionSpinBox* field = box(JoineryForm::RabbetTab, "valueZSpinBox");
    auto* save = form->findChild<QPushButton*>(QStringLiteral("saveButton"));
    QSignalSpy finished(form.get(), &SetupPanelForm::finished);
    if (expectFieldEntry(GetParam(), *field, *save, field->value()))
        return;
    save->click();
    EXPECT_EQ(finished.count(), 0) << "nothing saved";
}

// The metric form of the table, matching the metric panel opened in the test.
INSTANTIATE_TEST_SUITE_P(Texts, RabbetValueZText, ::testing::ValuesIn(fieldEntries(false)), fieldEntryName);

// The miter's Angle 2 over the one table of typed texts, in a metric and an imperial panel: an
// angle is degrees in every project, taken whole or refused at the field with Save disabled.
struct MiterAngleRow
{
    FieldEntry entry;
    // Selects both the panel to open and the form of the text table, so the two cannot get out of
    // step.
    bool imperial;
};

// The metric rows come first, then the imperial ones, each with the texts of its own unit system.
std::vector<MiterAngleRow> miterAngleRows()
{
    std::vector<MiterAngleRow> rows;
    for (const bool imperial : {false, true})
        for (const FieldEntry& entry : fieldEntries(imperial))
            rows.push_back({entry, imperial});
    return rows;
}

class MiterAngle : public JoineryPanelFixture, public ::testing::WithParamInterface<MiterAngleRow>
{
};

// Angles do not follow the project's units: the box shows 45 in both panels and is a plain number,
// while Value 1 beside it is imperial only in the imperial panel. Each text is then taken or
// refused as in the rabbet tests, and a refused one must not be saved.
TEST_P(MiterAngle, IsDegreesTakenWholeOrRefusedWithSaveDisabled)
{
    const MiterAngleRow& row = GetParam();
    // Each unit system gets a board of plausible size, since 600 by 18 would be far too large in
    // inches.
    if (row.imperial)
        open(24, 0.75, nullptr, true);
    else
        open(600, 18);
    form->show();
    clickTab(QStringLiteral("Miter"));
    FractionSpinBox* field = box(JoineryForm::MiterTab, "angle2SpinBox");
    EXPECT_TRUE(field->isPlainNumber());
    EXPECT_EQ(field->text(), QStringLiteral("45")) << "never an inch fraction";
    EXPECT_EQ(box(JoineryForm::MiterTab, "value1SpinBox")->isImperial(), row.imperial);
    auto* save = form->findChild<QPushButton*>(QStringLiteral("saveButton"));
    QSignalSpy finished(form.get(), &SetupPanelForm::finished);
    if (expectFieldEntry(row.entry, *field, *save, field->value()))
        return;
    save->click();
    EXPECT_EQ(finished.count(), 0) << "nothing saved";
}

INSTANTIATE_TEST_SUITE_P(Texts, MiterAngle, ::testing::ValuesIn(miterAngleRows()),
                         [](const ::testing::TestParamInfo<MiterAngleRow>& info) {
                             // The prefix keeps the names apart: an entry can occur in both unit
                             // systems, and GoogleTest requires the names within one suite to be
                             // unique.
                             return std::string(info.param.imperial ? "Imperial_" : "Metric_") + info.param.entry.name;
                         });

} // namespace
