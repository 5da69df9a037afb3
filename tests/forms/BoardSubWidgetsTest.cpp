// The board sub-widgets: setters that say whether they changed a value and emit nothing, and
// clicks that emit once for a new value and nothing for a repeat.

#include "../commands/ControllerFixture.h"
#include "FieldEntries.h"

#include "Widgets/CalculatorSpinBox.h"
#include "ui/widgets/GrainDirectionWidget.h"
#include "ui/widgets/GrainDirectionWidget2.h"
#include "ui/widgets/OrientationWidget.h"
#include "ui/widgets/OrientationWidget2.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {
// Gives each test a fresh widget of type W on top of the controller fixture. The tests share
// helpers but no widget state, so a value set in one test cannot reach the next.
template <class W>
class SubWidget : public ControllerFixture
{
protected:
    void SetUp() override
    {
        ControllerFixture::SetUp();
        widget = std::make_unique<W>();
        // Qt reports isVisible() as true just for a widget whose ancestors are shown too. Without
        // this the visibility checks on child controls would fail whatever the widget did.
        widget->show();
    }

    void TearDown() override
    {
        // Destroys the widget while the base fixture is still set up. Left to the member's own
        // destructor, it would outlive the base TearDown.
        widget.reset();
        ControllerFixture::TearDown();
    }

    template <class T = QRadioButton>
    T* child(const char* name) const
    {
        // The extra template keyword is needed because the widget's type depends on W. The result
        // is null for an unknown name and also for a known name of another class. EXPECT_NE
        // records that but does not stop, so a caller that dereferences the result fails right
        // after the message.
        T* found = widget->template findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // Looks the target up as QAbstractButton so that one helper serves both the radio buttons and
    // the checkable picture buttons.
    void click(const char* name) const { QTest::mouseClick(child<QAbstractButton>(name), Qt::LeftButton); }

    std::unique_ptr<W> widget;
};

using Orientation2 = SubWidget<BoardWidgets::OrientationWidget2>;
using Compact = SubWidget<BoardWidgets::OrientationWidget>;
using Grain = SubWidget<BoardWidgets::GrainDirectionWidget>;
using GrainCombo = SubWidget<BoardWidgets::GrainDirectionWidget2>;

// Enters text as a user would. Selecting first makes the keys replace the old text, so 48 typed
// over 1 reads 48 and not a mix of both. Return then commits the entry.
void type(CalculatorSpinBox* box, const QString& text)
{
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
}

// One step for a vector setter: the value handed to it and the answer expected back.
struct VectorCase
{
    geometry::Vec3 next;
    bool changed;
};
} // namespace

TEST_F(Orientation2, StartsWithUnitSizesNoChoiceAndHiddenGrainAndLocation)
{
    EXPECT_EQ(child<CalculatorSpinBox>("widthSpinBox")->value(), 1);
    EXPECT_EQ(child<CalculatorSpinBox>("heightSpinBox")->value(), 1);
    EXPECT_EQ(child<CalculatorSpinBox>("depthSpinBox")->value(), 1);
    EXPECT_EQ(child<CalculatorSpinBox>("frontSpinBox")->value(), 0);
    for (const char* radio : {"heightRadioButton", "widthRadioButton", "depthRadioButton", "grainHeightRadioButton",
                              "grainWidthRadioButton", "grainDepthRadioButton"})
        EXPECT_FALSE(child(radio)->isChecked()) << radio;
    EXPECT_FALSE(child("grainWidthRadioButton")->isVisible());
    EXPECT_FALSE(child<QWidget>("locationFrame")->isVisible());
    EXPECT_TRUE(child<QLabel>("directionsHintLabel")->isVisible());
    EXPECT_EQ(widget->thicknessDirection(), eNoDimension);
}

TEST_F(Orientation2, SetDimensionsIgnoresChangesBelowATenMillionthAndRewritesTheBoxesOtherwise)
{
    // The rows run in order on one widget, so each starts from what the row before left. From (1,
    // 1, 1) the first is off by 5e-8, under the limit of 1e-7, and is ignored. The second moves y
    // by 1e-6 and counts.
    const VectorCase cases[] = {
        {{1 + 5e-8, 1 - 5e-8, 1}, false},
        {{1, 1 + 1e-6, 1}, true},
        {{2, 3, 4}, true},
    };
    QSignalSpy changes(widget.get(), &BoardWidgets::OrientationWidget2::dimensionChanged);
    for (const VectorCase& c : cases) {
        // Read before the call, because an ignored change must leave the stored value in the
        // boxes. The tolerance of 1e-9 below is finer than the ignored 5e-8, so a box rewritten by
        // mistake would show up.
        const geometry::Vec3 before = widget->dimensions();
        EXPECT_EQ(widget->setDimensions(c.next), c.changed) << c.next.y;
        const geometry::Vec3 expected = c.changed ? c.next : before;
        // Fixes the axis order for the whole widget: x is height, y is width and z is depth.
        // Swapping two of them would still compile.
        EXPECT_NEAR(child<CalculatorSpinBox>("heightSpinBox")->value(), expected.x, 1e-9);
        EXPECT_NEAR(child<CalculatorSpinBox>("widthSpinBox")->value(), expected.y, 1e-9);
        EXPECT_NEAR(child<CalculatorSpinBox>("depthSpinBox")->value(), expected.z, 1e-9);
    }
    EXPECT_EQ(changes.count(), 0);
    // Location follows the same threshold, measured here from its starting zero. In the next call
    // y lands in the left box, which is why 2 is expected there.
    EXPECT_FALSE(widget->setLocation({5e-8, 0, 0}));
    EXPECT_TRUE(widget->setLocation({1, 2, 3}));
    EXPECT_EQ(child<CalculatorSpinBox>("leftSpinBox")->value(), 2);
}

TEST_F(Orientation2, ATypedSizeIsStoredAndAnnouncedOnce)
{
    QSignalSpy changes(widget.get(), &BoardWidgets::OrientationWidget2::dimensionChanged);
    type(child<CalculatorSpinBox>("widthSpinBox"), QStringLiteral("48"));
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(widget->dimensions().y, 48);
    // Typing and committing the stored value must not raise a second signal, so listeners see real
    // changes alone.
    type(child<CalculatorSpinBox>("widthSpinBox"), QStringLiteral("48"));
    EXPECT_EQ(changes.count(), 1) << "the same value again";
}

TEST_F(Orientation2, ThicknessClickEmitsOnceAndDisablesTheGrainAlongIt)
{
    widget->setGrainDirectionVisible(true);
    EXPECT_TRUE(widget->setThicknessDirection(eHeight));
    // Set after the thickness on purpose: without a thickness the grain radio would stay
    // unchecked, as the grain click test shows.
    EXPECT_TRUE(widget->setGrainDirection(eWidth));
    EXPECT_FALSE(widget->setGrainDirection(eWidth));
    EXPECT_TRUE(child("grainWidthRadioButton")->isChecked());
    QSignalSpy thickness(widget.get(), &BoardWidgets::OrientationWidget2::thicknessDirectionChanged);
    click("heightRadioButton");
    EXPECT_EQ(thickness.count(), 0) << "already the thickness";
    click("widthRadioButton");
    EXPECT_EQ(thickness.count(), 1);
    EXPECT_EQ(widget->thicknessDirection(), eWidth);
    // Thickness and grain cannot share an axis, so the width grain radio is both disabled and
    // cleared, while height, no longer the thickness, becomes available again.
    EXPECT_FALSE(child("grainWidthRadioButton")->isEnabled());
    EXPECT_FALSE(child("grainWidthRadioButton")->isChecked());
    EXPECT_TRUE(child("grainHeightRadioButton")->isEnabled());
    // The stored grain stays at width although its radio is now clear. Until the owner sets
    // another, grainDirection() and the radios disagree, so code that reads the value must not
    // assume a checked radio behind it.
    EXPECT_EQ(widget->grainDirection(), eWidth) << "the owner picks another grain";

    // Going back to no choice is a case of its own, because Qt refuses to uncheck the checked
    // button of an exclusive group through a plain setChecked(false).
    EXPECT_TRUE(widget->setThicknessDirection(eNoDimension));
    EXPECT_FALSE(child("widthRadioButton")->isChecked());
    EXPECT_FALSE(child("grainWidthRadioButton")->isEnabled());
    // Still the one signal from the click; clearing through the setter adds none.
    EXPECT_EQ(thickness.count(), 1);
}

TEST_F(Orientation2, GrainClickEmitsOnceAndAGrainWithoutThicknessChecksNothing)
{
    // The grain radios start hidden, and the clicks below need them on screen.
    widget->setGrainDirectionVisible(true);
    widget->setGrainDirection(eDepth);
    EXPECT_FALSE(child("grainDepthRadioButton")->isChecked());
    // A thickness other than width has to exist before the width grain can be clicked, since
    // without one the grain radios are disabled.
    widget->setThicknessDirection(eHeight);
    QSignalSpy grain(widget.get(), &BoardWidgets::OrientationWidget2::grainDirectionChanged);
    click("grainWidthRadioButton");
    click("grainWidthRadioButton");
    EXPECT_EQ(grain.count(), 1);
    EXPECT_EQ(widget->grainDirection(), eWidth);
}

TEST_F(Orientation2, AnImperialProjectShowsFractionsAndUnitChangesReachOnlyTheSizeBoxes)
{
    // The units are set before a second widget is built, since the one from SetUp was constructed
    // under the earlier units. The new one starts out showing fractions: 0.75 reads 3/4.
    project->setUnits(eUnits::eImperial);
    widget = std::make_unique<BoardWidgets::OrientationWidget2>();
    widget->setLocationControlsVisible(true);
    widget->setDimensions({0.75, 1, 1});
    widget->setLocation({0.75, 0, 0});
    EXPECT_EQ(child<CalculatorSpinBox>("heightSpinBox")->text(), QStringLiteral("3/4"));
    EXPECT_EQ(child<CalculatorSpinBox>("bottomSpinBox")->text(), QStringLiteral("3/4"));
    // From here the two groups part. The size box turns to decimals and shows 0.5, while the
    // location box keeps fractions and shows the same number as 1/2.
    widget->onUnitChanges(false);
    widget->setDimensions({0.5, 1, 1});
    widget->setLocation({0.5, 0, 0});
    EXPECT_EQ(child<CalculatorSpinBox>("heightSpinBox")->text(), QStringLiteral("0.5"));
    EXPECT_EQ(child<CalculatorSpinBox>("bottomSpinBox")->text(), QStringLiteral("1/2"));
}

TEST_F(Compact, StartsUnchosenWithTheFormsTitles)
{
    for (const char* name : {"widthSpinBox", "heightSpinBox", "depthSpinBox"})
        EXPECT_EQ(child<FractionSpinBox>(name)->value(), 1) << name;
    for (const char* name : {"heightRadioButton", "widthOrientationButton", "depthOrientationButton"})
        EXPECT_FALSE(child<QAbstractButton>(name)->isChecked()) << name;
    EXPECT_EQ(child<QLabel>("widthLabel")->text(), QStringLiteral("Width"));
    EXPECT_EQ(child<QLabel>("heightLabel")->text(), QStringLiteral("Height"));
    // With nothing chosen yet the depth title reads Thickness. That holds for the untouched form
    // only: once a choice was made and cleared, it reads Depth, as the next test checks.
    EXPECT_EQ(child<QLabel>("depthLabel")->text(), QStringLiteral("Thickness"));
}

TEST_F(Compact, TheThicknessAxisIsTitledThicknessAndPicturesCountAsRadios)
{
    QSignalSpy thickness(widget.get(), &BoardWidgets::OrientationWidget::thicknessDirectionChanged);
    // The setter has to bring three things in line without a signal: the radio, the picture button
    // and the titles. The chosen axis takes the title Thickness, and depth goes back to its own
    // name.
    EXPECT_TRUE(widget->setThicknessDirection(eWidth));
    EXPECT_FALSE(widget->setThicknessDirection(eWidth));
    EXPECT_TRUE(child("widthRadioButton")->isChecked());
    EXPECT_TRUE(child<QPushButton>("widthOrientationButton")->isChecked());
    EXPECT_EQ(child<QLabel>("widthLabel")->text(), QStringLiteral("Thickness"));
    EXPECT_EQ(child<QLabel>("depthLabel")->text(), QStringLiteral("Depth"));
    EXPECT_EQ(thickness.count(), 0);

    click("heightOrientationButton");
    EXPECT_EQ(thickness.count(), 1);
    EXPECT_TRUE(child("heightRadioButton")->isChecked());
    EXPECT_EQ(child<QLabel>("heightLabel")->text(), QStringLiteral("Thickness"));
    EXPECT_EQ(child<QLabel>("widthLabel")->text(), QStringLiteral("Width"));
    // Picture and radio stand for one choice. Clicking the picture again and then the radio of the
    // same axis repeats the stored value, so the count stays at 1.
    click("heightOrientationButton");
    click("heightRadioButton");
    EXPECT_EQ(thickness.count(), 1);

    // Clearing must uncheck both the radio and its picture, and give the height label its own name
    // back.
    widget->setThicknessDirection(eNoDimension);
    for (const char* name : {"heightRadioButton", "heightOrientationButton"})
        EXPECT_FALSE(child<QAbstractButton>(name)->isChecked()) << name;
    EXPECT_EQ(child<QLabel>("heightLabel")->text(), QStringLiteral("Height"));
    EXPECT_EQ(child<QLabel>("depthLabel")->text(), QStringLiteral("Depth"));
}

TEST_F(Compact, HidingTheSizesLeavesHeaderRadiosAndPictures)
{
    widget->setDimensionsSectionVisible(false);
    EXPECT_FALSE(child<QWidget>("depthSpinBox")->isVisible());
    EXPECT_FALSE(child<QWidget>("depthLabel")->isVisible());
    EXPECT_TRUE(child<QWidget>("boardNameLabel_5")->isVisible());
    EXPECT_TRUE(child<QWidget>("depthRadioButton")->isVisible());
    EXPECT_TRUE(child<QWidget>("depthOrientationButton")->isVisible());
    // The threshold also holds while the boxes are hidden: 1e-8 is too small to count as a change.
    EXPECT_FALSE(widget->setDimensions({1, 1, 1 + 1e-8}));
}

TEST_F(Grain, NoneIsCheckedWhileNothingIsChosenAndItsClickStoresThree)
{
    EXPECT_TRUE(child("noneGrainDirectionButton")->isChecked());
    EXPECT_EQ(widget->grainDirection(), -1);
    QSignalSpy grain(widget.get(), &BoardWidgets::GrainDirectionWidget::grainDirectionChanged);
    // None is already checked, but the stored value is -1, so the first click is a real change to
    // 3. Qt emits no toggled signal for a radio that stays checked, so the click itself has to be
    // handled. The second click repeats 3 and is silent.
    click("noneGrainDirectionButton");
    click("noneGrainDirectionButton");
    EXPECT_EQ(grain.count(), 1);
    EXPECT_EQ(widget->grainDirection(), 3);
}

TEST_F(Grain, SetterChecksTheRadioSilentlyAndLeavesRadiosForValuesWithoutOne)
{
    QSignalSpy grain(widget.get(), &BoardWidgets::GrainDirectionWidget::grainDirectionChanged);
    EXPECT_TRUE(widget->setGrainDirection(2));
    EXPECT_FALSE(widget->setGrainDirection(2));
    EXPECT_TRUE(child("thicknessGrainDirectionButton")->isChecked());
    // -1 is stored and reported as a change, but no radio stands for it, so the thickness radio
    // stays checked from the call before.
    EXPECT_TRUE(widget->setGrainDirection(-1));
    EXPECT_TRUE(child("thicknessGrainDirectionButton")->isChecked());
    EXPECT_EQ(grain.count(), 0);
}

TEST_F(Grain, MaterialModeValuesLengthWidthNone)
{
    widget->setMaterialGrainDirection(true);
    EXPECT_FALSE(child("thicknessGrainDirectionButton")->isVisible());
    EXPECT_FALSE(child<QLabel>("thicknessGrainDirectionLabel")->isVisible());
    // Material mode numbers the choices differently: None stores 0 here, not 3. The clicks run
    // from 2 to 0, so each one changes the value left by the one before.
    const std::pair<const char*, int> clicks[] = {
        {"heightGrainDirectionButton", 2}, {"widthGrainDirectionButton", 1}, {"noneGrainDirectionButton", 0}};
    for (const auto& [radio, value] : clicks) {
        click(radio);
        EXPECT_EQ(widget->grainDirection(), value) << radio;
    }
    EXPECT_TRUE(widget->setGrainDirection(3));
    EXPECT_TRUE(child("noneGrainDirectionButton")->isChecked()) << "3 has no radio in material mode";
}

TEST_F(GrainCombo, ActivatingAnItemEmitsOnceAndTheSetterIsSilent)
{
    auto* combo = widget->findChild<QComboBox*>();
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->currentIndex(), 0);
    QSignalSpy grain(widget.get(), &BoardWidgets::GrainDirectionWidget2::grainDirectionChanged);
    // Depth is the last item.
    QTest::keyClick(combo, Qt::Key_End);
    // The combo is already on its last item, so this key moves nothing and must not emit.
    QTest::keyClick(combo, Qt::Key_End);
    EXPECT_EQ(grain.count(), 1);
    EXPECT_EQ(widget->grainDirection(), eDepth);
    EXPECT_TRUE(widget->setGrainDirection(eHeight));
    EXPECT_EQ(combo->currentText(), QStringLiteral("Height"));
    EXPECT_EQ(grain.count(), 1);
    // A value with no item is still stored as a change, and the combo then shows no selection
    // instead of keeping Height.
    EXPECT_TRUE(widget->setGrainDirection(static_cast<eDimensionNames>(7)));
    EXPECT_EQ(combo->currentIndex(), -1);
}

namespace {
// A text to type together with the unit system the box must read it in.
struct SizeEntry
{
    bool imperial;
    FieldEntry entry;
};

std::vector<SizeEntry> sizeEntries()
{
    std::vector<SizeEntry> cases;
    // Collects the metric entries first, then the imperial ones, so that every widget is tried
    // under both systems.
    for (bool imperial : {false, true})
        for (const FieldEntry& entry : fieldEntries(imperial))
            cases.push_back({imperial, entry});
    return cases;
}

std::string sizeEntryName(const ::testing::TestParamInfo<SizeEntry>& info)
{
    // GoogleTest requires unique test names within a suite. The prefix keeps apart entries that
    // carry the same name in both lists.
    return std::string(info.param.imperial ? "Imperial" : "Metric") + info.param.entry.name;
}

// Each size box of an orientation widget (neither has a button of its own) takes the typed
// length whole into the widget's dimensions, announced once, or refuses it with the reason at
// the field and leaves the dimensions alone.
template <class W>
void expectSizeEntries(W& widget, const SizeEntry& param)
{
    // Counts along with the names below, which are listed in the order x, y, z. Reordering the
    // names would compare a box with the wrong component.
    int axis = 0;
    for (const char* name : {"heightSpinBox", "widthSpinBox", "depthSpinBox"}) {
        SCOPED_TRACE(name);
        FractionSpinBox* box = widget.template findChild<FractionSpinBox*>(QString::fromLatin1(name));
        ASSERT_NE(box, nullptr);
        box->setImperial(param.imperial);
        // Created anew for each box and after the units are set, so it counts the signals of this
        // one entry alone.
        QSignalSpy changes(&widget, &W::dimensionChanged);
        box->setFocus();
        typeInto(*box, QString::fromUtf8(param.entry.typed));
        QTest::keyClick(box, Qt::Key_Return);
        const double kept = axis == 0 ? widget.dimensions().x : axis == 1 ? widget.dimensions().y : widget.dimensions().z;
        if (fieldTakes(param.entry, *box)) {
            EXPECT_DOUBLE_EQ(kept, *param.entry.meaning);
            // The boxes start at 1, so a text that means 1 is taken but changes nothing and is not
            // announced.
            EXPECT_EQ(changes.count(), *param.entry.meaning == 1 ? 0 : 1);
        } else {
            // A refused text leaves the starting 1 in place, since no earlier pass of the loop
            // touched this axis.
            EXPECT_DOUBLE_EQ(kept, 1);
            EXPECT_EQ(changes.count(), 0);
            EXPECT_FALSE(box->refusal().isEmpty());
            EXPECT_FALSE(box->findChild<QLineEdit*>()->toolTip().isEmpty()) << "the reason shows at the field";
        }
        ++axis;
    }
}

// Adds the parameter to an existing fixture. WithParamInterface is used because the fixture
// already derives from the test class, which TestWithParam would bring in a second time.
class CompactSizes : public Compact, public ::testing::WithParamInterface<SizeEntry>
{
};
class Orientation2Sizes : public Orientation2, public ::testing::WithParamInterface<SizeEntry>
{
};
} // namespace

TEST_P(CompactSizes, AreTakenWholeOrRefusedAtTheField)
{
    expectSizeEntries(*widget, GetParam());
}

TEST_P(Orientation2Sizes, AreTakenWholeOrRefusedAtTheField)
{
    expectSizeEntries(*widget, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Orientation, CompactSizes, ::testing::ValuesIn(sizeEntries()), sizeEntryName);
INSTANTIATE_TEST_SUITE_P(Orientation, Orientation2Sizes, ::testing::ValuesIn(sizeEntries()), sizeEntryName);
