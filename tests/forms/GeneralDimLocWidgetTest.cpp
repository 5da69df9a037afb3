// The size-and-location widget: row checks, colouring, recalculation, display, name and
// sections.

#include "DimLocFixture.h"

#include "Utils/ResourceLoader.h"

#include <QFocusEvent>
#include <QGroupBox>
#include <QStyle>
#include <QStyleOptionGroupBox>

namespace {
const char* const kValid = "color: green";
const char* const kInvalid = "color: red";
const char* const kHighlighted = "background: green; color: white;";

using Widget = DimLocFixture;
} // namespace

TEST_F(Widget, TopTypedOutOfLineColoursTheRowAndTheHeightButtonMendsIt)
{
    typeInto(field("doubleSpinBoxTop"), "50");
    EXPECT_EQ(field("doubleSpinBoxTop")->styleSheet(), kValid);
    EXPECT_EQ(field("doubleSpinBoxBottom")->styleSheet(), kInvalid);
    EXPECT_EQ(field("doubleSpinBoxHeight")->styleSheet(), kInvalid);
    EXPECT_EQ(button("pushButtonBottom")->styleSheet(), kHighlighted);
    EXPECT_EQ(button("pushButtonHeight")->styleSheet(), kHighlighted);
    EXPECT_TRUE(announced().empty()) << "Verified while a row is out of line";

    QTest::mouseClick(button("pushButtonHeight"), Qt::LeftButton);
    EXPECT_EQ(field("doubleSpinBoxHeight")->value(), 40);
    EXPECT_EQ(widget->m_height, 40);
    for (const char* name : {"doubleSpinBoxBottom", "doubleSpinBoxHeight", "doubleSpinBoxTop"})
        EXPECT_EQ(field(name)->styleSheet(), kValid) << name;
    EXPECT_EQ(announced(), (std::vector<std::string>{"Verified", "sizeChanged"}));
}

namespace {
struct RowRuleCase
{
    const char* name;
    double height;
    const char* top;
    bool verified;
};

class RowRule : public DimLocFixture, public ::testing::WithParamInterface<RowRuleCase>
{
};
} // namespace

TEST_P(RowRule, HoldsWithinAToleranceOfAFewTenThousandths)
{
    widget->m_height = GetParam().height;
    widget->UpdateUI();
    typeInto(field("doubleSpinBoxTop"), GetParam().top);
    EXPECT_EQ(!announced().empty(), GetParam().verified);
    EXPECT_EQ(widget->IsVerified(false), GetParam().verified);
}

INSTANTIATE_TEST_SUITE_P(Widget, RowRule,
                         ::testing::Values(RowRuleCase{"MismatchBelowTolerance", 30, "40.00009", true},
                                           RowRuleCase{"MismatchAtTolerance", 30, "40.0001", false},
                                           RowRuleCase{"ZeroHeightBetweenEqualEnds", 0, "10", false}),
                         [](const auto& info) { return std::string(info.param.name); });

namespace {
struct RecalculationCase
{
    const char* name;
    int row;
    // The row's fields before the click: low position, size, high position.
    double low, size, high;
    const char* button;
    // The recalculated field and its value; the warning when it fails (then nothing changes).
    const char* field;
    double value;
    const char* warning;
};

class Recalculation : public DimLocFixture, public ::testing::WithParamInterface<RecalculationCase>
{
};

const char* const kRowFields[3][3] = {{"doubleSpinBoxBottom", "doubleSpinBoxHeight", "doubleSpinBoxTop"},
                                      {"doubleSpinBoxLeft", "doubleSpinBoxWidth", "doubleSpinBoxRight"},
                                      {"doubleSpinBoxFront", "doubleSpinBoxDepth", "doubleSpinBoxBack"}};
} // namespace

TEST_P(Recalculation, DerivesTheFieldOrWarnsAndChangesNothing)
{
    const RecalculationCase& c = GetParam();
    const double values[3] = {c.low, c.size, c.high};
    for (int column = 0; column < 3; ++column)
        field(kRowFields[c.row][column])->setValue(values[column]);
    events.clear();
    QTest::mouseClick(button(c.button), Qt::LeftButton);
    if (c.warning) {
        ASSERT_EQ(prompt->warnings.size(), 1u);
        EXPECT_EQ(prompt->warnings[0].title, "Warning");
        EXPECT_EQ(prompt->warnings[0].text.toStdString(), c.warning);
        for (int column = 0; column < 3; ++column)
            EXPECT_EQ(field(kRowFields[c.row][column])->value(), values[column]) << kRowFields[c.row][column];
    } else {
        EXPECT_TRUE(prompt->warnings.empty());
        EXPECT_EQ(field(c.field)->value(), c.value);
        EXPECT_TRUE(widget->IsVerified(false));
        ASSERT_FALSE(announced().empty());
        EXPECT_EQ(announced().front(), "Verified");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Widget, Recalculation,
    ::testing::Values(
        RecalculationCase{"TopFromAnyBottom", 0, 50, 30, 10, "pushButtonTop", "doubleSpinBoxTop", 80, nullptr},
        RecalculationCase{"TopWithoutHeight", 0, 10, 0, 40, "pushButtonTop", nullptr, 0,
                          "\"Top\" recalculation gives not positive \"Height\" value.\n\"Height\" cannot be 0."},
        RecalculationCase{"Bottom", 0, 0, 30, 45, "pushButtonBottom", "doubleSpinBoxBottom", 15, nullptr},
        RecalculationCase{"BottomBelowZero", 0, 10, 50, 40, "pushButtonBottom", nullptr, 0,
                          "\"Bottom\" recalculation gives not positive value.\n\"Height\" has to be less than "
                          "\"Top\" and cannot be 0."},
        RecalculationCase{"Height", 0, 10, 5, 40, "pushButtonHeight", "doubleSpinBoxHeight", 30, nullptr},
        RecalculationCase{"HeightOfReversedEnds", 0, 40, 30, 10, "pushButtonHeight", nullptr, 0,
                          "\"Height\" recalculation gives not positive value.\n\"Bottom\" has to be less than "
                          "\"Top\"."},
        RecalculationCase{"Left", 1, 0, 20, 35, "pushButtonLeft", "doubleSpinBoxLeft", 15, nullptr},
        RecalculationCase{"LeftBelowZero", 1, 10, 50, 40, "pushButtonLeft", nullptr, 0,
                          "\"Left\" recalculation gives not positive value.\n\"Width\" has to be less than "
                          "\"Right\" and cannot be 0."},
        RecalculationCase{"Right", 1, 5, 20, 0, "pushButtonRight", "doubleSpinBoxRight", 25, nullptr},
        RecalculationCase{"RightWithoutWidth", 1, 5, 0, 40, "pushButtonRight", nullptr, 0,
                          "\"Right\" recalculation gives not positive \"Width\" value.\n\"Width\" cannot be 0."},
        RecalculationCase{"Width", 1, 5, 1, 40, "pushButtonWidth", "doubleSpinBoxWidth", 35, nullptr},
        RecalculationCase{"WidthOfReversedEnds", 1, 40, 20, 10, "pushButtonWidth", nullptr, 0,
                          "\"Width\" recalculation gives not positive value.\n\"Left\" has to be less than "
                          "\"Right\"."},
        RecalculationCase{"Front", 2, 0, 10, 25, "pushButtonFront", "doubleSpinBoxFront", 15, nullptr},
        RecalculationCase{"FrontBelowZero", 2, 5, 50, 40, "pushButtonFront", nullptr, 0,
                          "\"Front\" recalculation gives not positive value.\n\"Depth\" has to be less than "
                          "\"Back\" and cannot be 0."},
        RecalculationCase{"Back", 2, 5, 10, 0, "pushButtonBack", "doubleSpinBoxBack", 15, nullptr},
        RecalculationCase{"BackWithoutDepth", 2, 5, 0, 40, "pushButtonBack", nullptr, 0,
                          "\"Back\" recalculation gives not positive \"Depth\" value.\n\"Depth\" cannot be 0."},
        RecalculationCase{"Depth", 2, 5, 1, 40, "pushButtonDepth", "doubleSpinBoxDepth", 35, nullptr},
        RecalculationCase{"DepthOfReversedEnds", 2, 40, 10, 5, "pushButtonDepth", nullptr, 0,
                          "\"Depth\" recalculation gives not positive value.\n\"Front\" has to be less than "
                          "\"Back\"."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Widget, ProjectRelativeDisplayAddsTheOriginAndStoresWithoutIt)
{
    widget->m_originHeight = 100;
    controller->setProjectRelatedCoords(true);
    EXPECT_EQ(field("doubleSpinBoxBottom")->value(), 110);
    EXPECT_EQ(field("doubleSpinBoxTop")->value(), 140);
    typeInto(field("doubleSpinBoxBottom"), "120");
    EXPECT_EQ(widget->m_bottom, 20);
    QTest::mouseClick(button("pushButtonTop"), Qt::LeftButton);
    EXPECT_EQ(field("doubleSpinBoxTop")->value(), 150);
    EXPECT_EQ(widget->m_top, 50);
    controller->setProjectRelatedCoords(false);
    EXPECT_EQ(field("doubleSpinBoxBottom")->value(), 20);
}

class BlankName : public Widget, public ::testing::WithParamInterface<const char*>
{
};

// Empty or only spaces, as the spreadsheets and an import refuse it.
TEST_P(BlankName, IsNeverStoredAndLeavingItRestoresTheName)
{
    widget->setupSections(GeneralDimLocWidget::kNameSection);
    widget->m_name = "Side";
    widget->UpdateUI();
    auto* name = widget->findChild<QLineEdit*>("nameLineEdit");
    name->setFocus();
    name->selectAll();
    QTest::keyClick(name, Qt::Key_Backspace);
    QTest::keyClicks(name, GetParam());
    QTest::keyClick(name, Qt::Key_Return);
    EXPECT_TRUE(events.empty()) << "an empty name was announced";
    QFocusEvent leave(QEvent::FocusOut);
    QCoreApplication::sendEvent(name, &leave);
    ASSERT_EQ(prompt->notes.size(), 1u);
    EXPECT_EQ(prompt->notes[0].title, "Name Error");
    EXPECT_EQ(prompt->notes[0].text, "The name cannot be blank. Please provide a name!");
    EXPECT_EQ(name->text(), "Side");
    EXPECT_EQ(widget->m_name, "Side");
}

INSTANTIATE_TEST_SUITE_P(Names, BlankName, ::testing::Values("", "   "),
                         [](const auto& info) { return info.index == 0 ? std::string("Empty") : std::string("Spaces"); });

TEST_F(Widget, TheNameIsStoredAndVerifiedOnceOnReturn)
{
    auto* name = widget->findChild<QLineEdit*>("nameLineEdit");
    name->clear();
    events.clear();
    QTest::keyClicks(name, "Top");
    EXPECT_TRUE(events.empty()) << "a keystroke was announced";
    QTest::keyClick(name, Qt::Key_Return);
    EXPECT_EQ(widget->m_name, "Top");
    QTest::keyClick(name, Qt::Key_Return);
    EXPECT_EQ(announced(), (std::vector<std::string>{"Verified"}));
}

TEST_F(Widget, SetupSectionsShowsOnlyTheSectionsOfTheMask)
{
    widget->setupSections(GeneralDimLocWidget::kLocationAndSizeSection);
    for (const char* box : {"nameGroupBox", "orientationGroupBox", "grainDirectionGroupBox", "notesGroupBox"})
        EXPECT_FALSE(widget->findChild<QGroupBox*>(box)->isVisibleTo(widget.get())) << box;
    EXPECT_TRUE(widget->findChild<QGroupBox*>("locationAndSizeGroupBox")->isVisibleTo(widget.get()));
}

TEST_F(Widget, OrientationLabelsNameTheThicknessButton)
{
    widget->setOrientationLabels(eWidth);
    EXPECT_EQ(button("pushButtonHeight")->text(), "Height");
    EXPECT_EQ(button("pushButtonWidth")->text(), "Thickness");
    EXPECT_EQ(button("pushButtonDepth")->text(), "Depth");
    widget->setOrientationLabels(eNoDimension);
    for (const char* name : {"pushButtonHeight", "pushButtonWidth", "pushButtonDepth"})
        EXPECT_NE(button(name)->text(), "Thickness") << name;
}

TEST_F(Widget, ResetZeroesTheFieldsAndTheNextValidEditReportsTheSizeChange)
{
    widget->SetDefault();
    for (const char* name : {"doubleSpinBoxBottom", "doubleSpinBoxHeight", "doubleSpinBoxBack"})
        EXPECT_EQ(field(name)->value(), 0) << name;
    EXPECT_EQ(widget->getStepForDimension(eHeight), 0.001f) << "a metric project steps in thousandths";
    fill();
    events.clear();
    typeInto(field("doubleSpinBoxBottom"), "20");
    QTest::mouseClick(button("pushButtonTop"), Qt::LeftButton);
    EXPECT_EQ(announced(), (std::vector<std::string>{"Verified", "sizeChanged"}));
}

// Under the panels' style sheet every section keeps a line for its title: no title is drawn
// over the first row of its section.
TEST_F(Widget, UnderThePanelStyleNoSectionTitleCoversItsContents)
{
    utilities::ResourceLoader::loadAndApplyStylesheets(widget.get(), {QStringLiteral(":/styles/right-panels")});
    widget->resize(320, 600);
    widget->show();
    QApplication::processEvents();
    for (QGroupBox* section : widget->findChildren<QGroupBox*>()) {
        if (!section->isVisible() || section->title().isEmpty())
            continue;
        QStyleOptionGroupBox option;
        option.initFrom(section);
        option.text = section->title();
        option.subControls = QStyle::SC_GroupBoxLabel;
        const QRect title = section->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel,
                                                             section);
        for (QWidget* child : section->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (child->isVisible())
                EXPECT_GE(child->geometry().top(), title.bottom())
                    << section->objectName().toStdString() << " / " << child->objectName().toStdString();
        }
    }
}
