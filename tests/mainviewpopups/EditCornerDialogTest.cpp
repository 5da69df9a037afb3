// The corner popup without the views: the labels of its rows and the copy buffer that every
// corner popup shares.

#include "FieldEntries.h"
#include "EngineFixtures.h"
#include "PopupFixture.h"
#include "SpinBoxTyping.h"

#include "MainView/EditCornerDialog.h"
#include "Shell/ApplicationSettings.h"
#include "Widgets/FractionSpinBox.h"
#include "ui/dialogs/BaseDialog.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <memory>
#include <tuple>

namespace {

class CornerPopup : public PopupFixture
{
protected:
    void SetUp() override
    {
        PopupFixture::SetUp();
        settings.setSaveOnExit(false);
    }

    static QStringList labels(const EditCornerDialog& popup)
    {
        QStringList texts;
        for (const char* name : {"lblFirstDim", "lblSecDim", "lblThirdDim"})
            texts << popup.findChild<QLabel*>(name)->text();
        return texts;
    }

    static FractionSpinBox& box(const EditCornerDialog& popup, const char* name)
    {
        return *popup.findChild<FractionSpinBox*>(name);
    }

    TemporarySettingsStore store;
    ApplicationSettings settings;
};

TEST_F(CornerPopup, LabelsNameTheSidesOfTheCorner)
{
    const struct
    {
        int corner;
        QStringList labels;
    } rows[] = {{0, {"Left", "Bottom", "Front"}}, {1, {"Left", "Top", "Front"}},  {2, {"Right", "Top", "Front"}},
                {3, {"Right", "Bottom", "Front"}}, {4, {"Right", "Top", "Back"}},  {5, {"Left", "Top", "Back"}},
                {6, {"Left", "Bottom", "Back"}},   {7, {"Right", "Bottom", "Back"}}};
    EditCornerDialog popup(&host);
    for (const auto& row : rows) {
        popup.updateLabels(row.corner);
        EXPECT_EQ(labels(popup), row.labels) << "corner " << row.corner;
    }
}

TEST_F(CornerPopup, ConventionalCoordinatesLabelTheRowsXZY)
{
    settings.setCornerPointConventionalCoordinates(true);
    EditCornerDialog popup(&host);
    for (int corner : {0, 4, 7}) {
        popup.updateLabels(corner);
        EXPECT_EQ(labels(popup), (QStringList{"X", "Z", "Y"})) << "corner " << corner;
    }
}

TEST_F(CornerPopup, APositionCopiedInOnePopupIsPastedInTheNext)
{
    auto first = std::make_unique<EditCornerDialog>(&host);
    commit(box(*first, "frSpBxFirstDim"), "12.5");
    commit(box(*first, "frSpBxSecDim"), "30");
    commit(box(*first, "frSpBxThirdDim"), "7.25");
    QTest::mouseClick(first->findChild<QPushButton*>("copyPushButton"), Qt::LeftButton);
    delete first.release()->frame();

    EditCornerDialog next(&host);
    QTest::mouseClick(next.findChild<QPushButton*>("pastePushButton"), Qt::LeftButton);
    EXPECT_DOUBLE_EQ(box(next, "frSpBxFirstDim").value(), 12.5);
    EXPECT_DOUBLE_EQ(box(next, "frSpBxSecDim").value(), 30);
    EXPECT_DOUBLE_EQ(box(next, "frSpBxThirdDim").value(), 7.25);
}

TEST_F(CornerPopup, ApplyWithoutACornerDoesNothing)
{
    EditCornerDialog popup(&host);
    EXPECT_FALSE(popup.setCorner(0));
    const int commands = controller->commandCounter();
    commit(box(popup, "frSpBxFirstDim"), "40");
    QTest::mouseClick(popup.findChild<QPushButton*>("btnOk"), Qt::LeftButton);
    EXPECT_EQ(controller->commandCounter(), commands);
    EXPECT_TRUE(prompt->warnings.isEmpty());
}

// Each position over the table of every numeric field's texts: taken whole, or refused at the
// field with Ok disabled and nothing moved.
using CornerFieldRow = std::tuple<const char*, FieldEntry>;

class CornerField : public CornerPopup, public ::testing::WithParamInterface<CornerFieldRow>
{
};

TEST_P(CornerField, IsTakenWholeOrRefusedWithOkDisabled)
{
    const auto& [name, entry] = GetParam();
    EditCornerDialog popup(&host);
    auto* ok = popup.findChild<QPushButton*>("btnOk");
    ASSERT_TRUE(ok->isEnabled());
    const int commands = controller->commandCounter();
    FractionSpinBox& field = box(popup, name);
    if (expectFieldEntry(entry, field, *ok, field.value()))
        return;
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_EQ(controller->commandCounter(), commands) << "nothing moved";
}

INSTANTIATE_TEST_SUITE_P(Texts, CornerField,
                         ::testing::Combine(::testing::Values("frSpBxFirstDim", "frSpBxThirdDim"),
                                            ::testing::ValuesIn(fieldEntries(false))),
                         [](const ::testing::TestParamInfo<CornerFieldRow>& info) {
                             return std::string(std::get<0>(info.param)) + "_" + std::get<1>(info.param).name;
                         });

} // namespace
