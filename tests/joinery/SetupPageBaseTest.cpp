// The rules every setup page applies to its rows, on real boxes.

#include "ui/joinery-and-contouring/AbstractSetupPage.h"

#include "Widgets/FractionSpinBox.h"

#include <QApplication>
#include <QFocusEvent>
#include <QPushButton>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Styles are compared as whole strings, so these must match what the page writes to the last
// character. Black marks rows that were judged and passed, red those that failed; a box no rule
// has judged keeps an empty style.
const QString kBlack = QStringLiteral("color: #000000;");
const QString kRed = QStringLiteral("color: #ff0000;");

// A page with three boxes and a record of the signals it sends, in order.
class ThreeRows : public ::testing::Test
{
protected:
    // Also called by the table tests at the start of each case. The new page replaces the old one,
    // which takes its boxes and connections with it, so no colour, flag or value carries over. The
    // record belongs to the fixture and has to be cleared by hand.
    void SetUp() override
    {
        sent.clear();
        page = std::make_unique<AbstractSetupPage>(nullptr);
        for (auto*& box : boxes) {
            // The page is the parent and deletes the boxes; the array only points at them and is
            // refilled on each SetUp().
            box = new FractionSpinBox(page.get());
            box->setRange(0, 999999);
            box->setDecimals(6);
        }
        QObject::connect(page.get(), &AbstractSetupPage::enableSaving, page.get(),
                         [this](bool on) { sent << QStringLiteral("saving %1").arg(on); });
        QObject::connect(page.get(), &AbstractSetupPage::updatePreview, page.get(),
                         [this] { sent << QStringLiteral("preview"); });
    }

    // The boxes are not wired to any rule here, so setting them sends nothing to the record. A
    // rule runs only when a test calls it.
    void set(double a, double b, double c)
    {
        boxes[0]->setValue(a);
        boxes[1]->setValue(b);
        boxes[2]->setValue(c);
    }

    QStringList styles() const
    {
        return {boxes[0]->styleSheet(), boxes[1]->styleSheet(), boxes[2]->styleSheet()};
    }

    std::unique_ptr<AbstractSetupPage> page;
    FractionSpinBox* boxes[3] = {};
    QStringList sent;
};

struct SumCase
{
    const char* name;
    double total;
    bool manual;
    bool valid;
    QStringList sent;
    QString style;
};

TEST_F(ThreeRows, SumRuleJudgesTheRowsAgainstTheTotal)
{
    // The rows always add up to 10 and only the total moves. Being off by 0.0000005 passes and by
    // 0.000002 fails, so the tolerance lies between the two. The last case has the same failing
    // total, but under a manual update the rule returns true without judging, signalling or
    // colouring.
    const SumCase cases[] = {
        {"exact", 10.0, false, true, {"saving 1", "preview"}, kBlack},
        {"within the tolerance", 10.0000005, false, true, {"saving 1", "preview"}, kBlack},
        {"beyond the tolerance", 10.000002, false, false, {"saving 0"}, kRed},
        {"silent under manual update", 10.000002, true, true, {}, QString()},
    };
    for (const SumCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        set(3, 3, 4);
        if (c.manual)
            page->startManualUpdate();
        EXPECT_EQ(page->onUpdateRegularValue(c.total, boxes[2], {boxes[0], boxes[1]}), c.valid);
        EXPECT_EQ(sent, c.sent);
        EXPECT_EQ(styles(), QStringList({c.style, c.style, c.style}));
    }
}

TEST_F(ThreeRows, AutoCentreSharesWhatTheCentreLeaves)
{
    // Each side gets half of what the centre leaves of 10: (10 - 4) / 2 = 3, and (10 - 10) / 2 =
    // 0. A centre of 10.5 would need -0.25, so it is refused and the sides keep their 1.
    struct Case
    {
        double centre;
        bool valid;
        double side;
    } const cases[] = {{4, true, 3}, {10, true, 0}, {10.5, false, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.centre);
        SetUp();
        set(1, c.centre, 1);
        // The sides' own rules see the flag while the rule writes them.
        QList<bool> manualWhileWritten;
        // Connected after set(), so it records only the writes made by the rule itself.
        QObject::connect(boxes[0], qOverload<double>(&FractionSpinBox::valueChanged), page.get(),
                         [&] { manualWhileWritten << page->isManuallyUpdated(); });
        EXPECT_EQ(page->onUpdateAutoCenterableValue(true, 10, boxes[1], boxes[0], boxes[2]), c.valid);
        EXPECT_DOUBLE_EQ(boxes[0]->value(), c.side);
        EXPECT_DOUBLE_EQ(boxes[2]->value(), c.side);
        // One pair of signals at most, although the rule writes two more boxes on the way.
        EXPECT_EQ(sent, c.valid ? QStringList({"saving 1", "preview"}) : QStringList({"saving 0"}));
        EXPECT_EQ(styles()[1], c.valid ? kBlack : kRed);
        // The flag has to be down again after a refusal too, or later updates would pass unjudged.
        EXPECT_FALSE(page->isManuallyUpdated());
        // valueChanged fires only on a real change, so a side that stays at 1 leaves nothing to
        // compare.
        if (c.valid && c.side != 1)
            EXPECT_EQ(manualWhileWritten, QList<bool>({true}));
    }
}

TEST_F(ThreeRows, AutoCentreOffIsTheSumRule)
{
    set(2, 4, 4);
    EXPECT_TRUE(page->onUpdateAutoCenterableValue(false, 10, boxes[1], boxes[0], boxes[2]));
    set(2, 4, 3);
    // 2 + 4 + 3 is 9, not 10. With centring off the rule only judges, and the last box keeps its
    // 3.
    EXPECT_FALSE(page->onUpdateAutoCenterableValue(false, 10, boxes[1], boxes[0], boxes[2]));
    EXPECT_DOUBLE_EQ(boxes[2]->value(), 3);
}

TEST_F(ThreeRows, WeightedRulesCountEachBoxByItsFactor)
{
    set(0, 3, 0);
    // The centre counts twice: 10 - 2 * 3 leaves 4, so each side gets 2.
    EXPECT_TRUE(page->onUpdateAutoCenterableValue(true, 10, {boxes[1], 2.0}, {boxes[0], 1.0}, {boxes[2], 1.0}));
    EXPECT_DOUBLE_EQ(boxes[0]->value(), 2);
    EXPECT_DOUBLE_EQ(boxes[2]->value(), 2);
    set(2, 3, 2);
    EXPECT_TRUE(page->onUpdateRegularValue(10, {boxes[1], 2.0}, {{boxes[0], 1.0}, {boxes[2], 1.0}}));
    // The same boxes with a factor of 1 for the centre add up to 3 + 2 + 2 = 7 and fail.
    EXPECT_FALSE(page->onUpdateRegularValue(10, {boxes[1], 1.0}, {{boxes[0], 1.0}, {boxes[2], 1.0}}));
}

TEST_F(ThreeRows, RecalculateFloorsAtZeroAndCheckValueSums)
{
    set(4, 7, 5);
    // 10 - (4 + 7) would be -1, and the result stops at 0; with a total of 20 it is 9.
    AbstractSetupPage::recalculateValue(10, {boxes[0], boxes[1]}, boxes[2]);
    EXPECT_DOUBLE_EQ(boxes[2]->value(), 0);
    AbstractSetupPage::recalculateValue(20, {boxes[0], boxes[1]}, boxes[2]);
    EXPECT_DOUBLE_EQ(boxes[2]->value(), 9);
    EXPECT_TRUE(AbstractSetupPage::checkValue(0, 10, {2, 3, 5}));
    EXPECT_FALSE(AbstractSetupPage::checkValue(0, 10, {2, 3, 5.1}));
}

TEST_F(ThreeRows, AnotherGroupOutOfStepKeepsSaveOff)
{
    bool otherValid = false;
    // The check is asked again on each update, so flipping the variable takes effect at the next
    // rule call, not at once.
    page->addValidity([&] { return otherValid; });
    set(3, 3, 4);
    EXPECT_TRUE(page->onUpdateRegularValue(10, boxes[2], {boxes[0], boxes[1]}));
    otherValid = true;
    EXPECT_TRUE(page->onUpdateRegularValue(10, boxes[2], {boxes[0], boxes[1]}));
    // The other group decides only the saving signal. This group's own rows are right both times,
    // so the rule returns true and the preview is sent even while saving is off.
    EXPECT_EQ(sent, QStringList({"saving 0", "preview", "saving 1", "preview"}));
}

TEST_F(ThreeRows, ValidityColouringReplacesTheBoxesOwnStyle)
{
    boxes[0]->setStyleSheet(QStringLiteral("background: yellow;"));
    AbstractSetupPage::setSpinBoxValueValidity(boxes[0], false);
    // The whole style sheet is replaced, so the yellow background is gone and not merged.
    EXPECT_EQ(boxes[0]->styleSheet(), kRed);
}

TEST_F(ThreeRows, CaptionTurnsBlueWhileItsBoxHasTheFocus)
{
    auto* caption = new QPushButton(QStringLiteral("Value A"), page.get());
    auto* other = new QPushButton(QStringLiteral("Other"), page.get());
    page->setupSpinBox(boxes[0], other);
    page->setupSpinBox(boxes[0], caption);
    EXPECT_TRUE(boxes[0]->keyboardTracking());
    QFocusEvent in(QEvent::FocusIn);
    // The event is delivered directly, so the test needs neither a visible window nor real
    // keyboard focus.
    QApplication::sendEvent(boxes[0], &in);
    EXPECT_EQ(caption->styleSheet(),
              QStringLiteral("QPushButton { color: #174aaa; } QPushButton:disabled { color: #cccccc; }"));
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(boxes[0], &out);
    EXPECT_EQ(caption->styleSheet(),
              QStringLiteral("QPushButton { color: #6f6f6f; } QPushButton:disabled { color: #cccccc; }"));
    // Registered twice: only the last caption follows the box.
    EXPECT_TRUE(other->styleSheet().isEmpty());
}

} // namespace
