/*
 * Checks which drawing name GetDimName proposes and how it judges a name the user types instead.
 * Drawings are added first, then a dialog is constructed over them, and the outcome is read from
 * its form, its result and getName(). The table-driven part runs one typed name per row through
 * the same steps, from key presses to a click on OK.
 */
#include "DimensioningFixture.h"

#include "Dimensioning/GetDimName.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

class NameDialog : public DimensioningFixture
{
protected:
    static constexpr int kPerspective = 1;

    // The proposal for the Front view of "Cabinet".
    std::string proposal(int viewType = kFront, const QString& suffix = QString()) const
    {
        // Each call constructs a new dialog, so drawings added between two calls count in the
        // second proposal.
        GetDimName dialog(viewType, QStringLiteral("Cabinet"), suffix, QStringLiteral("Save"));
        return dialog.getName().toStdString();
    }
    static void retype(GetDimName& dialog, const QString& text)
    {
        QLineEdit* edit = dialog.form().nameEdit;
        edit->selectAll();
        // keyClicks sends nothing for an empty text, so without this key the proposal would stay
        // in the field for the "Empty" row.
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    }
};

TEST_F(NameDialog, ProposesTheFirstFreeNumberOfTheViewType)
{
    EXPECT_EQ(proposal(), "Cabinet_Front_1");
    addDrawing("Cabinet_Front_1", kFront);
    addDrawing("Cabinet_Front_2", kFront);
    // A drawing of another view type does not take the name.
    addDrawing("Cabinet_Front_3", kTop);
    // Front 1 and 2 are taken, so 3 is the first free number although a Top drawing bears that
    // very name.
    EXPECT_EQ(proposal(), "Cabinet_Front_3");
}

TEST_F(NameDialog, ThePerspectiveViewHasNoViewText)
{
    // The view text between the two underscores is empty, which leaves them side by side.
    EXPECT_EQ(proposal(kPerspective), "Cabinet__1");
}

TEST_F(NameDialog, TheSuffixFollowsTheNumberAfterASpace)
{
    addDrawing("Cabinet_Top_1 Hidden: Shelf", kTop);
    EXPECT_EQ(proposal(kTop, QStringLiteral("Hidden: Shelf")), "Cabinet_Top_2 Hidden: Shelf");
}

TEST_F(NameDialog, TheTitleIsTheTextTheCallerPasses)
{
    GetDimName dialog(kFront, QStringLiteral("Cabinet"), QString(), QStringLiteral("Save As"));
    EXPECT_EQ(dialog.windowTitle().toStdString(), "Save As");
}

struct TypedRow
{
    const char* name;
    const char* typed;
    // Empty when the name is accepted; the test derives the state of OK and the dialog's result
    // from it too.
    const char* error;
};

class TypedName : public NameDialog, public ::testing::WithParamInterface<TypedRow>
{
};

TEST_P(TypedName, RefusesEmptyAndUsedNamesOnly)
{
    addDrawing("Cabinet_Front_1", kFront);
    addDrawing("Other", kTop);
    GetDimName dialog(kFront, QStringLiteral("Cabinet"), QString(), QStringLiteral("Save"));
    dialog.show();
    retype(dialog, QString::fromUtf8(GetParam().typed));
    EXPECT_EQ(dialog.form().errorLabel->text().toStdString(), GetParam().error);
    EXPECT_EQ(dialog.form().OKButton->isEnabled(), std::string(GetParam().error).empty());
    // Refused names are clicked as well: a disabled button ignores the click, so the result stays
    // short of Accepted.
    QTest::mouseClick(dialog.form().OKButton, Qt::LeftButton);
    EXPECT_EQ(dialog.result() == QDialog::Accepted, std::string(GetParam().error).empty());
    // The text comes back untrimmed and even when refused, so three spaces are returned as three
    // spaces.
    EXPECT_EQ(dialog.getName().toStdString(), GetParam().typed);
}

// Names are compared exactly: another letter case or a trailing space makes a different name, and
// a name counts as used only within the dialog's own view type.
INSTANTIATE_TEST_SUITE_P(Names, TypedName,
                         ::testing::Values(TypedRow{"Empty", "", "Dimension name cannot be empty!"},
                                           TypedRow{"UsedInTheView", "Cabinet_Front_1", "Name already exists!"},
                                           TypedRow{"OtherLetterCase", "cabinet_Front_1", ""},
                                           TypedRow{"UsedInAnotherView", "Other", ""},
                                           TypedRow{"SpacesOnly", "   ", ""},
                                           TypedRow{"UsedWithATrailingSpace", "Cabinet_Front_1 ", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(NameDialog, TheProposalIsAcceptedAsItStands)
{
    GetDimName dialog(kFront, QStringLiteral("Cabinet"), QString(), QStringLiteral("Save"));
    // Nothing is typed here, so the dialog must have judged its own proposal without waiting for
    // an edit.
    EXPECT_TRUE(dialog.form().errorLabel->text().isEmpty());
    EXPECT_TRUE(dialog.form().OKButton->isEnabled());
}

} // namespace
