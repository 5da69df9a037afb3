// The contouring panels of one edge and of several edges over the materials and a board of a
// real database file, without a view: which tab a stored profile or band opens on, what each
// tab hands back, the defaults of several edges and the Save state, by real clicks and keys.

#include "ContouringPageRecorder.h"
#include "FieldEntries.h"
#include "LengthEntries.h"
#include "MaterialFixture.h"
#include "SpinBoxTyping.h"

#include "ui/joinery-and-contouring/BandEdgingMaterialModel.h"
#include "ui/joinery-and-contouring/BandEdgingPicker.h"
#include "ui/joinery-and-contouring/ContouringBandEdgingSetupPage.h"
#include "ui/joinery-and-contouring/ContouringDefaults.h"
#include "ui/joinery-and-contouring/ContouringForm.h"
#include "ui/joinery-and-contouring/MultiEdgeContouringForm.h"
#include "ui/joinery-and-contouring/AbstractMultiEdgeContouringSetupPage.h"

#include "Model/CContouring.h"
#include "Model/CEdging.h"
#include "Model/eContouringType.h"
#include "Widgets/TabBar.h"
#include "ui/widgets/StyledTableView.h"

#include <QItemSelectionModel>
#include <QLabel>
#include <QSignalSpy>

#include <tuple>

#include <gtest/gtest.h>

namespace {

void clickTab(QWidget& form, const QString& caption)
{
    for (QPushButton* button : form.findChild<TabBar*>(QStringLiteral("tabBarWidget"))->findChildren<QPushButton*>())
        if (button->text() == caption) {
            QTest::mouseClick(button, Qt::LeftButton);
            return;
        }
    ADD_FAILURE() << "no tab " << caption.toStdString();
}

bool saveEnabled(QWidget& form)
{
    return form.findChild<QPushButton*>(QStringLiteral("saveButton"))->isEnabled();
}

class ContouringPanels : public MaterialFixture
{
protected:
    // Parameters of a metric edge 600 long, 18 thick and 400 deep. The two pointers are passed
    // through as they are: null means that the edge has no profile or no band, and the objects
    // stay with the caller.
    IContouringSetupForm::Parameters edge(const CContouring* contouring, const CEdging* edging) const
    {
        IContouringSetupForm::Parameters parameters;
        parameters.kind = IContouringSetupForm::EdgeKind;
        parameters.length = 600;
        parameters.thickness = 18;
        parameters.depth = 400;
        parameters.edgeIndex = 0;
        parameters.contouring = contouring;
        parameters.edging = edging;
        return parameters;
    }
};

TEST_F(ContouringPanels, AStoredChamferOpensOnItsTabAndAnotherTabBringsTheDefaults)
{
    ContouringForm form;
    // The stored values 12 and 30 differ from the defaults 16.2 and 45, so the checks can tell
    // which set a page shows.
    CContouring chamfer = ContouringDefaults::contouring(eContouringChamfer, 0, {18, 12, 30});
    chamfer.setLenght(0);
    form.init(edge(&chamfer, nullptr));
    ASSERT_EQ(form.getSelectedTab(), ContouringForm::ChamferTab);
    QWidget& page = *form.page(ContouringForm::ChamferTab);
    EXPECT_DOUBLE_EQ(boxOf(page, "value2SpinBox")->value(), 12);
    EXPECT_DOUBLE_EQ(boxOf(page, "valueBSpinBox")->value(), 600) << "a stored length 0 is the whole edge";
    // Leaving the tab and coming back gives up the stored chamfer and fills in the defaults.
    clickTab(form, QStringLiteral("Cove"));
    clickTab(form, QStringLiteral("Chamfer"));
    // The default is nine tenths of the thickness: 0.9 * 18 = 16.2.
    EXPECT_DOUBLE_EQ(boxOf(page, "value2SpinBox")->value(), 16.2);
    auto made = form.generateContouring();
    ASSERT_TRUE(made.first);
    ASSERT_NE(made.second, nullptr);
    EXPECT_EQ(made.second->getContouringType(), eContouringChamfer);
    EXPECT_EQ(made.second->getDimension(), std::vector<double>({18, 16.2, 45}));
    EXPECT_EQ(form.generateEdging().second, nullptr) << "a profile tab hands over no band";

    // 19 is more than the thickness of 18, so the page's check fails, Save goes off and no record
    // is made.
    commit(*boxOf(page, "value2SpinBox"), QStringLiteral("19"));
    EXPECT_FALSE(saveEnabled(form));
    EXPECT_FALSE(form.generateContouring().first) << "no record from values whose rules fail";
    clickTab(form, QStringLiteral("None"));
    EXPECT_TRUE(saveEnabled(form));
    auto none = form.generateContouring();
    // True with a null record means that the edge is to have no profile; false, as above, means
    // that the input was refused.
    EXPECT_TRUE(none.first);
    EXPECT_EQ(none.second, nullptr);
}

TEST_F(ContouringPanels, AnEdgeWithAProfileAndABandOpensOnTheBandAndKeepsTheProfileForItsTab)
{
    const int handle = addMaterial("Handle", 0.75, 48, 96, 0, 3);
    ContouringForm form;
    form.resize(800, 900);
    form.show();
    CContouring roman = ContouringDefaults::contouring(eContouringRoman, 600, {18, 2, 3, 1, 12, 0.5});
    CEdging band;
    band.setMaterialId(handle);
    band.setShortensBy(2);
    // Both are given, and the band decides the tab. The profile is held back until its own tab is
    // picked further down.
    form.init(edge(&roman, &band));
    ASSERT_EQ(form.getSelectedTab(), ContouringForm::BandEdgingTab);
    // A static_cast has no run-time check: it relies on page() returning the band edging page for
    // this tab.
    auto* bandPage = static_cast<ContouringBandEdgingSetupPage*>(form.page(ContouringForm::BandEdgingTab));
    EXPECT_EQ(bandPage->picker()->chosenMaterialId(), handle) << "an Objects band has its row chosen";
    EXPECT_DOUBLE_EQ(boxOf(*bandPage, "valueZSpinBox")->value(), 2);
    EXPECT_TRUE(saveEnabled(form));
    auto edging = form.generateEdging();
    ASSERT_NE(edging.second, nullptr);
    EXPECT_EQ(edging.second->getMaterialId(), handle);
    EXPECT_EQ(form.generateContouring().second, nullptr) << "the band tab hands over no profile";

    clickTab(form, QStringLiteral("Roman"));
    QWidget& page = *form.page(ContouringForm::RomanTab);
    EXPECT_DOUBLE_EQ(boxOf(page, "radius1SpinBox")->value(), 2) << "the stored profile, not the defaults";
    commit(*boxOf(page, "value4SpinBox"), QStringLiteral("500"));
    EXPECT_FALSE(saveEnabled(form)) << "the page checks what is typed";
    // A value that passes must bring Save back without a change of tab.
    commit(*boxOf(page, "value4SpinBox"), QStringLiteral("1"));
    EXPECT_TRUE(saveEnabled(form));

    // The same form is opened again on a bare edge, so nothing of the earlier profile or band may
    // carry over.
    form.init(edge(nullptr, nullptr));
    EXPECT_EQ(form.getSelectedTab(), ContouringForm::NoneTab);
    EXPECT_TRUE(saveEnabled(form));
}

TEST_F(ContouringPanels, AHoleHasNoBandTabAndNoRowsAlongTheEdge)
{
    ContouringForm form;
    IContouringSetupForm::Parameters hole;
    hole.kind = IContouringSetupForm::HoleKind;
    hole.length = 1.0;
    hole.thickness = 10;
    hole.depth = 20;
    form.init(hole);
    clickTab(form, QStringLiteral("Cove"));
    QWidget& page = *form.page(ContouringForm::CoveTab);
    EXPECT_FALSE(page.findChild<QWidget*>(QStringLiteral("horizontalParametersContainerWidget"))->isEnabled());
    // 0x221E is the infinity sign, shown in place of a length for a hole.
    EXPECT_EQ(page.findChild<QLabel*>(QStringLiteral("horizontalSectionSummaryValueLabel"))->text(), QString(QChar(0x221E)));
    // Uses isHidden because the form isn't shown: isVisible would be false for each button then,
    // and the check would pass whatever the form did. A bar without such a tab passes as well.
    bool bandTabShown = false;
    for (QPushButton* button : form.findChild<TabBar*>(QStringLiteral("tabBarWidget"))->findChildren<QPushButton*>())
        bandTabShown = bandTabShown || (button->text() == QStringLiteral("Band Edging") && !button->isHidden());
    EXPECT_FALSE(bandTabShown);
    auto made = form.generateContouring();
    ASSERT_TRUE(made.first);
    ASSERT_NE(made.second, nullptr);
    EXPECT_DOUBLE_EQ(made.second->getLenght(), 0) << "the whole wall";
    // The defaults follow the thickness of 10: 9 is nine tenths of it and 1 is one tenth.
    EXPECT_EQ(made.second->getDimension(), std::vector<double>({10, 9, 1}));
}

TEST_F(ContouringPanels, AnImperialChamferIsTypedInFractions)
{
    ContouringForm form;
    IContouringSetupForm::Parameters parameters = edge(nullptr, nullptr);
    parameters.length = 24;
    parameters.thickness = 0.75;
    parameters.depth = 16;
    parameters.fractional = true;
    form.init(parameters);
    clickTab(form, QStringLiteral("Chamfer"));
    FractionSpinBox* value2 = boxOf(*form.page(ContouringForm::ChamferTab), "value2SpinBox");
    // Nine tenths of 0.75 is 0.675, which is 43.2 sixty-fourths; the default comes out as 43/64 =
    // 0.671875.
    EXPECT_DOUBLE_EQ(value2->value(), 0.671875);
    commit(*value2, QStringLiteral("5/8"));
    EXPECT_TRUE(saveEnabled(form));
    auto made = form.generateContouring();
    ASSERT_NE(made.second, nullptr);
    EXPECT_EQ(made.second->getDimension(), std::vector<double>({0.75, 0.625, 45}));
    // The summary label is written as a fraction too: the thickness 0.75 reads 3/4.
    EXPECT_EQ(form.page(ContouringForm::ChamferTab)
                  ->findChild<QLabel*>(QStringLiteral("verticalSectionSummaryValueLabel"))
                  ->text(),
              QStringLiteral("3/4"));
}

TEST_F(ContouringPanels, AProfileNoTabShowsIsKeptUntilATabIsPicked)
{
    ContouringForm form;
    // A profile type that has no tab of its own. The form opens on None but still hands the
    // profile back, so saving without a change doesn't lose it.
    CContouring banding = ContouringDefaults::contouring(eContouringEdgingProfile, 0, {18, 2});
    form.init(edge(&banding, nullptr));
    EXPECT_EQ(form.getSelectedTab(), ContouringForm::NoneTab);
    auto kept = form.generateContouring();
    ASSERT_TRUE(kept.first);
    ASSERT_NE(kept.second, nullptr);
    EXPECT_EQ(kept.second->getContouringType(), eContouringEdgingProfile);
    // None is already selected, so the test goes by way of Cove to make picking None a real change
    // of tab.
    clickTab(form, QStringLiteral("Cove"));
    clickTab(form, QStringLiteral("None"));
    EXPECT_EQ(form.generateContouring().second, nullptr) << "None picked: no profile";
}

// A profile's Radius and a band's Value Z over the one table of typed lengths: taken whole, or
// refused at the field with Save disabled and nothing handed over.
struct ProfileField
{
    int tab;
    // Object name of the spin box, by which boxOf finds it; also the first part of the test case's
    // name.
    const char* name;
    // The caption of the field's tab.
    const char* caption = "Round Over";
};

// The panel opened on the field's tab, with a band of its own on the band edging tab.
class ProfileFields : public ContouringPanels
{
protected:
    // Gives back the spin box under test, ready for typing. The band belongs to the caller because
    // init is given its address, and a local of this function would be gone on return.
    FractionSpinBox* openOn(ContouringForm& form, CEdging& band, const ProfileField& profileField)
    {
        // The band edging field needs a band on the edge; the others open with none. For it the
        // caption of the row isn't read, so that row leaves it at the default.
        const bool banded = profileField.tab == ContouringForm::BandEdgingTab;
        band.setMaterialId(addMaterial("Handle", 0.75, 48, 96, 0, 3));
        // 2 is well within the depth of 400, so the panel starts with Save enabled.
        band.setShortensBy(2);
        form.init(edge(nullptr, banded ? &band : nullptr));
        form.show();
        clickTab(form, banded ? QStringLiteral("Band Edging") : QString::fromLatin1(profileField.caption));
        return boxOf(*form.page(profileField.tab), profileField.name);
    }
};

using ProfileLengthRow = std::tuple<ProfileField, LengthEntry>;

class ProfileLength : public ProfileFields, public ::testing::WithParamInterface<ProfileLengthRow>
{
};

TEST_P(ProfileLength, IsTakenWholeOrRefusedWithSaveDisabled)
{
    const auto& [profileField, entry] = GetParam();
    ContouringForm form;
    CEdging band;
    FractionSpinBox* field = openOn(form, band, profileField);
    // Save must be on before anything is typed, or a disabled button afterwards would say nothing
    // about the entry.
    ASSERT_TRUE(saveEnabled(form));
    QSignalSpy finished(&form, &SetupPanelForm::finished);
    // The last argument is the value held before typing, read before the call changes the field.
    expectEntryHandled(entry, *field, *form.findChild<QPushButton*>(QStringLiteral("saveButton")), field->value());
    // An entry that was taken ends the test here; what follows applies to refused ones.
    if (field->refusal().isEmpty())
        return;
    // click() does nothing on a disabled button, so finished must stay silent.
    form.findChild<QPushButton*>(QStringLiteral("saveButton"))->click();
    EXPECT_EQ(finished.count(), 0) << "nothing saved";
}

INSTANTIATE_TEST_SUITE_P(
    Fields, ProfileLength,
    ::testing::Combine(::testing::Values(ProfileField{ContouringForm::RoundOverTab, "radiusSpinBox"},
                                         ProfileField{ContouringForm::BandEdgingTab, "valueZSpinBox"}),
                       ::testing::ValuesIn(metricLengthEntries())),
    [](const ::testing::TestParamInfo<ProfileLengthRow>& info) {
        // Names a case by its field and its entry, such as radiusSpinBox_ followed by the entry's
        // name. GoogleTest needs these names to be unique within the suite.
        return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
    });

// The same fields and the angles, which are degrees, over the table of every numeric field's
// texts.
using ProfileTextRow = std::tuple<ProfileField, FieldEntry>;

class ProfileText : public ProfileFields, public ::testing::WithParamInterface<ProfileTextRow>
{
};

TEST_P(ProfileText, IsTakenWholeOrRefusedWithSaveDisabled)
{
    const auto& [profileField, entry] = GetParam();
    ContouringForm form;
    CEdging band;
    FractionSpinBox* field = openOn(form, band, profileField);
    ASSERT_TRUE(saveEnabled(form));
    auto* save = form.findChild<QPushButton*>(QStringLiteral("saveButton"));
    QSignalSpy finished(&form, &SetupPanelForm::finished);
    // A true result ends the case; otherwise Save is pressed to show that nothing gets out.
    if (expectFieldEntry(entry, *field, *save, field->value()))
        return;
    save->click();
    EXPECT_EQ(finished.count(), 0) << "nothing saved";
}

// The two angle fields are each on a tab of their own, hence the captions; the Radius row relies
// on the default Round Over.
INSTANTIATE_TEST_SUITE_P(
    Texts, ProfileText,
    ::testing::Combine(::testing::Values(ProfileField{ContouringForm::RoundOverTab, "radiusSpinBox"},
                                         ProfileField{ContouringForm::BandEdgingTab, "valueZSpinBox"},
                                         ProfileField{ContouringForm::ChamferTab, "angle1SpinBox", "Chamfer"},
                                         ProfileField{ContouringForm::VGrooveTab, "angle2SpinBox", "V Groove"}),
                       ::testing::ValuesIn(fieldEntries(false))),
    [](const ::testing::TestParamInfo<ProfileTextRow>& info) {
        return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
    });

class MultiEdgeContouringPanel : public MaterialFixture
{
protected:
    // Makes one slot per depth. Slot indexes start at 0 and captions at Edge 1, and the lengths
    // run 500, 501, 502 and so on. The colour is left invalid for the form to fill in.
    MultiEdgeContouringForm::Parameters slotsFor(const std::vector<double>& depths) const
    {
        MultiEdgeContouringForm::Parameters parameters;
        parameters.thickness = 18;
        for (std::size_t i = 0; i < depths.size(); ++i)
            parameters.edgeSlots.push_back({static_cast<int>(i), 500.0 + static_cast<double>(i), depths[i], QColor(),
                                            QStringLiteral("Edge %1").arg(i + 1)});
        return parameters;
    }
};

TEST_F(MultiEdgeContouringPanel, DefaultsPerEdgeAndOneRecordPerSlot)
{
    MultiEdgeContouringForm form;
    form.init(slotsFor({10, 600, 40, 600, 600}));
    ASSERT_EQ(form.getParameters().edgeSlots.size(), 4u) << "four slots at most";
    // slotsFor gave no valid colour, so this one was set by the form for the second slot.
    EXPECT_EQ(form.getParameters().edgeSlots[1].colour, QColor(178, 0, 255));
    clickTab(form, QStringLiteral("Roman"));
    auto first = form.generateContouring(0);
    ASSERT_TRUE(first.first);
    ASSERT_NE(first.second, nullptr);
    // The page shares its values across the edges: the last edge filled (depth 600) sets them.
    EXPECT_EQ(first.second->getContouringType(), eContouringRoman);
    EXPECT_EQ(first.second->getDimension().size(), 6u);
    EXPECT_FALSE(form.generateContouring(4).second) << "the fifth edge has no slot";
    clickTab(form, QStringLiteral("Round Over"));
    auto rounded = form.generateContouring(2);
    ASSERT_NE(rounded.second, nullptr);
    // A tenth of 18 is 1.8, though this slot is 40 deep. Compared with a tolerance, since 1.8 has
    // no exact binary form.
    EXPECT_NEAR(rounded.second->getDimension()[2], 1.8, 1e-12) << "from the thickness alone";
    EXPECT_DOUBLE_EQ(rounded.second->getLenght(), 0) << "the whole of its own edge";
    EXPECT_EQ(form.generateEdging(2).second, nullptr);
}

TEST_F(MultiEdgeContouringPanel, RomanAtTheEdgesDepthAndSaveBackOnNoneAfterReopening)
{
    MultiEdgeContouringForm form;
    // Equal depths, so it makes no difference which of the edges filled the shared values last.
    form.init(slotsFor({10, 10}));
    clickTab(form, QStringLiteral("Roman"));
    auto roman = form.generateContouring(1);
    ASSERT_NE(roman.second, nullptr);
    EXPECT_EQ(roman.second->getDimension(), std::vector<double>({18, 1, 1, 1, 15, 0}));
    QWidget& page = *form.page(MultiEdgeContouringForm::RomanTab);
    // The value is typed once for both edges; when it is refused, Save goes off and slot 0 gets no
    // record.
    commit(*boxOf(page, "value4SpinBox"), QStringLiteral("9"));
    EXPECT_FALSE(form.isSaveEnabled());
    EXPECT_FALSE(form.generateContouring(0).first);
    // None is picked before the form is opened again, and the refused 9 must not keep Save off
    // after the second init.
    clickTab(form, QStringLiteral("None"));
    form.init(slotsFor({10, 10}));
    EXPECT_EQ(form.getSelectedTab(), MultiEdgeContouringForm::NoneTab);
    EXPECT_TRUE(form.isSaveEnabled());
    auto none = form.generateContouring(0);
    EXPECT_TRUE(none.first);
    EXPECT_EQ(none.second, nullptr);
}

} // namespace
