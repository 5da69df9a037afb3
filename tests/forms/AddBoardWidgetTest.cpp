// The slider entry of one board: steps from the step menus, sliders in step with the sizes,
// the orientation buttons and grain radios, and the name guard.

#include "FieldEntries.h"
#include "LoadedProjectFixture.h"

#include "Utils/EditLimits.h"
#include "ui/widgets/AddBoardWidget.h"
#include "Widgets/FractionSpinBox.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTextEdit>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>

#include <memory>

namespace {
class EntryWidget : public LoadedProjectFixture
{
protected:
    void SetUp() override
    {
        LoadedProjectFixture::SetUp();
        widget = std::make_unique<AddBoardWidget>();
        widget->resize(500, 700);
        widget->show();
    }

    void TearDown() override
    {
        widget.reset();
        LoadedProjectFixture::TearDown();
    }

    template <class T>
    T* child(const char* name) const
    {
        T* found = widget->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    QMenu* shownMenu() const
    {
        for (QMenu* menu : widget->findChildren<QMenu*>())
            if (menu->isVisible())
                return menu;
        return nullptr;
    }

    // Opens the height step menu with its button and picks the caption.
    void chooseHeightStep(const QString& caption)
    {
        QTest::mouseClick(child<QPushButton>("heightSliderStepButton"), Qt::LeftButton);
        QMenu* menu = shownMenu();
        ASSERT_NE(menu, nullptr);
        for (QAction* action : menu->actions())
            if (action->text() == caption)
                action->trigger();
        menu->hide();
    }

    std::unique_ptr<AddBoardWidget> widget;
};
} // namespace

TEST_F(EntryWidget, StepsRoundUpToThousandthsAndNameTheirButton)
{
    const std::tuple<bool, const char*, double> cases[] = {
        {false, "0.1", 0.1}, {false, "0.001", 0.001}, {true, "1/16", 0.063}, {true, "1/64", 0.016}, {true, "1", 1}};
    for (const auto& [imperial, caption, step] : cases) {
        widget->setImperial(imperial);
        chooseHeightStep(QString::fromLatin1(caption));
        EXPECT_FLOAT_EQ(widget->getStepForDimension(eHeight), float(step)) << caption;
        EXPECT_EQ(child<QPushButton>("heightSliderStepButton")->text(), QString::fromLatin1(caption));
    }
    EXPECT_FLOAT_EQ(widget->getStepForDimension(eWidth), 1.0f);
}

TEST_F(EntryWidget, SliderAndSizeFollowEachOtherByTheStep)
{
    widget->setImperial(true);
    chooseHeightStep(QStringLiteral("1/8"));
    auto* slider = child<QSlider>("heightSlider");
    auto* height = child<FractionSpinBox>("doubleSpinBoxHeight");
    slider->setValue(8);
    EXPECT_EQ(height->value(), 1.0);
    height->setValue(1.3);
    EXPECT_EQ(slider->value(), 10);
    EXPECT_GT(slider->maximum(), 0) << "the maximum sizes start at the fields' maxima";
    EXPECT_EQ(height->maximum(), EditLimits::kBoardSize.highest);
    EXPECT_EQ(height->minimum(), EditLimits::kBoardSize.lowest);
}

TEST_F(EntryWidget, SizesAreGreenAboveATenThousandthAndRedOtherwise)
{
    auto* depth = child<FractionSpinBox>("doubleSpinBoxDepth");
    for (const auto& [value, valid] : {std::pair{0.0001, false}, std::pair{0.0002, true}, std::pair{0.0, false}}) {
        child<FractionSpinBox>("doubleSpinBoxHeight")->setValue(5);
        child<FractionSpinBox>("doubleSpinBoxWidth")->setValue(5);
        depth->setValue(value);
        EXPECT_EQ(widget->IsVerified(), valid) << value;
        EXPECT_EQ(widget->CheckRowManualInput(eDepth), valid);
        EXPECT_EQ(depth->styleSheet(), valid ? QStringLiteral("color: green") : QStringLiteral("color: red"));
    }
    EXPECT_FALSE(widget->CheckRowManualInput(3));
}

TEST_F(EntryWidget, ARightClickOpensTheStepMenuOnASliderOnly)
{
    auto* width = child<QSlider>("widthSlider");
    QContextMenuEvent onSlider(QContextMenuEvent::Mouse, width->rect().center(),
                               width->mapToGlobal(width->rect().center()));
    QApplication::sendEvent(width, &onSlider);
    ASSERT_NE(shownMenu(), nullptr);
    for (QAction* action : shownMenu()->actions())
        if (action->text() == QStringLiteral("0.01"))
            action->trigger();
    shownMenu()->hide();
    EXPECT_FLOAT_EQ(widget->getStepForDimension(eWidth), 0.01f);

    QWidget* sizes = child<QWidget>("groupBoxLocation");
    const QPoint between = child<QSlider>("heightSlider")->geometry().bottomLeft() + QPoint(0, 2);
    QContextMenuEvent offSlider(QContextMenuEvent::Mouse, between, sizes->mapToGlobal(between));
    QApplication::sendEvent(sizes, &offSlider);
    EXPECT_EQ(shownMenu(), nullptr);
}

TEST_F(EntryWidget, OrientationAndGrainChoices)
{
    widget->setOrientationSectionVisible(true);
    widget->setShowGrainSection(true);
    widget->setThicknessDir(eHeight);
    QSignalSpy orientation(widget.get(), &AddBoardWidget::orientationChanged);
    QTest::mouseClick(child<QPushButton>("pushButtonLR"), Qt::LeftButton);
    ASSERT_EQ(orientation.count(), 2);
    EXPECT_EQ(orientation.at(0).at(0).toInt(), 0) << "the button that goes off first";
    EXPECT_EQ(orientation.at(1).at(0).toInt(), 1);

    widget->setThicknessDir(eNoDimension);
    EXPECT_TRUE(child<QPushButton>("fakeButton")->isChecked());

    QSignalSpy grain(widget.get(), &AddBoardWidget::grainDirectionChanged);
    QTest::mouseClick(child<QRadioButton>("grainDepthRadioButton"), Qt::LeftButton);
    ASSERT_EQ(grain.count(), 1);
    EXPECT_EQ(widget->grainDirection(), eDepth);
    widget->setBoardGrainDirection(static_cast<eDimensionNames>(4));
    EXPECT_TRUE(child<QRadioButton>("grainDepthRadioButton")->isChecked());
    widget->setOrientationLabels(eWidth);
    EXPECT_EQ(child<QPushButton>("pushButtonWidth")->text(), QStringLiteral("Thickness"));
    EXPECT_EQ(child<QPushButton>("pushButtonHeight")->text(), QStringLiteral("Height"));
}

TEST_F(EntryWidget, TheNameCannotBeLeftBlank)
{
    auto* name = child<QLineEdit>("lineEditName");
    QSignalSpy verified(widget.get(), &AddBoardWidget::Verified);
    QTest::keyClicks(name, QStringLiteral("Top"));
    EXPECT_EQ(widget->name(), QStringLiteral("Top"));
    EXPECT_EQ(verified.count(), 3);
    name->clear();
    EXPECT_EQ(widget->name(), QStringLiteral("Top")) << "an empty field is ignored";
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(name, &out);
    ASSERT_EQ(prompt->warnings.size(), 1u);
    EXPECT_EQ(prompt->warnings.front().title, QStringLiteral("Name Error"));
    EXPECT_EQ(name->text(), QStringLiteral("Top"));
}

TEST_F(EntryWidget, TabLeavesFromTheNotesAndBacktabFromTheName)
{
    QSignalSpy forwards(widget.get(), &AddBoardWidget::FocusForwards);
    QSignalSpy backwards(widget.get(), &AddBoardWidget::FocusBackwards);
    QApplication::setActiveWindow(widget.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(widget.get()));
    widget->Focus_1stEnabled();
    // A blank name would keep the focus.
    QTest::keyClicks(child<QLineEdit>("lineEditName"), QStringLiteral("Top"));
    QTest::keyClick(child<QLineEdit>("lineEditName"), Qt::Key_Backtab);
    EXPECT_EQ(backwards.count(), 1);
    auto* notes = child<QTextEdit>("textEdit");
    notes->setFocus();
    QTest::keyClick(notes, Qt::Key_Tab);
    EXPECT_EQ(forwards.count(), 1);
    EXPECT_FALSE(notes->toPlainText().contains(QLatin1Char('\t')));
}

namespace {
struct SizeEntry
{
    bool imperial;
    FieldEntry entry;
};

class SizeEntries : public EntryWidget, public ::testing::WithParamInterface<SizeEntry>
{
};

std::vector<SizeEntry> sizeEntries()
{
    std::vector<SizeEntry> cases;
    for (bool imperial : {false, true})
        for (const FieldEntry& entry : fieldEntries(imperial))
            cases.push_back({imperial, entry});
    return cases;
}
} // namespace

// The widget has no button of its own: each size takes the typed length whole or refuses it
// with the reason at the field and keeps the length it had.
TEST_P(SizeEntries, AreTakenWholeOrRefusedWithTheReasonAtTheField)
{
    widget->setImperial(GetParam().imperial);
    const FieldEntry& entry = GetParam().entry;
    for (const char* name : {"doubleSpinBoxWidth", "doubleSpinBoxHeight", "doubleSpinBoxDepth"}) {
        SCOPED_TRACE(name);
        auto* field = child<FractionSpinBox>(name);
        ASSERT_EQ(field->isImperial(), GetParam().imperial);
        field->setValue(12);
        field->setFocus();
        typeInto(*field, QString::fromUtf8(entry.typed));
        QTest::keyClick(field, Qt::Key_Return);
        if (fieldTakes(entry, *field)) {
            EXPECT_DOUBLE_EQ(field->value(), *entry.meaning);
            EXPECT_TRUE(field->refusalNow().isEmpty()) << field->refusalNow().toStdString();
        } else {
            EXPECT_DOUBLE_EQ(field->value(), 12);
            EXPECT_FALSE(field->refusal().isEmpty());
            EXPECT_FALSE(field->findChild<QLineEdit*>()->toolTip().isEmpty()) << "the reason shows at the field";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EntryWidget, SizeEntries, ::testing::ValuesIn(sizeEntries()), [](const auto& info) {
    return std::string(info.param.imperial ? "Imperial" : "Metric") + info.param.entry.name;
});
