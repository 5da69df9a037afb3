// The copy-attributes dialog over the current board of a project read back from a real
// database file: its two tables ticked, OK clicked, the controller's answer shown.

#include "BoxBoard.h"
#include "LoadedProjectFixture.h"

#include "Joinery/CopyAttributesDialog.h"

#include "Spreadsheets/BDItem.h"
#include "Spreadsheets/BDModel.h"
#include "Spreadsheets/BDTableWidget.h"

#include "Model/CEdge.h"
#include "Model/CEdging.h"
#include "Model/CJoinery.h"
#include "Model/eHierarchyLevelType.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

// Ticks rows in the source and destination tables of the copy dialog, clicks OK and checks both
// the dialog and the board. The dialog is given no board: it takes the model's current item and
// that board's current face, so SetUp must set these before a test creates it. OK sends the copy
// to the controller, which either applies it as one undo step or returns reasons that the dialog
// shows as a warning.
class CopyAttributesDialogTest : public LoadedProjectFixture
{
protected:
    void SetUp() override
    {
        LoadedProjectFixture::SetUp();
        int id = -1;
        shelf = loadedBase()->getBoardByNumber(1, id);
        model()->setCurrentItem(shelf);
        model()->setCurrentLevel(eBoardInAssemblyLevel);
        auto* joinery = new CJoinery;
        joinery->setJoineryType(eJoineryTenon);
        joinery->setDimension({6});
        joinery->setHeigth(6);
        joinery->setVOffset(6);
        shelf->getEdgeByIndex(0)->setJoinery(joinery);
        auto* edging = new CEdging;
        edging->setMaterialId(7);
        // Edge 1 has a band so that a test can tell whether joinery copied onto it leaves the band
        // in place.
        shelf->getEdgeByIndex(1)->setEdging(edging);
        // Called for the id it writes to sourceId; the returned edge is not needed.
        shelf->getEdgeByIndex(0, sourceId);
        // Edge and surface each have their own current id. The surface is cleared so that the edge
        // is the one current face.
        shelf->surfaces().setCurrentId(-1);
        shelf->edges().setCurrentId(sourceId);
    }

    void addItems() override { base->insertBoard(boxBoard("Shelf", {600, 18, 400}, {20, 100, 20}), -1); }

    static BDTableWidget* table(const QDialog& dialog, const char* name)
    {
        return dialog.findChild<BDTableWidget*>(QString::fromLatin1(name));
    }

    static QPushButton* ok(const QDialog& dialog) { return dialog.findChild<QPushButton*>(QStringLiteral("okButton")); }

    static void tickSource(const QDialog& dialog, BDCell::eType kind)
    {
        // The source table's first row is the current face, and each kind of attribute has its own
        // check cell there.
        table(dialog, "sourceTableWidget")->model()->rowItem(0)->cell(kind)->setCheckState(Qt::Checked);
    }

    // Ticks "Apply to" on the rows of the edges at these positions of the board.
    void tickDestinations(const QDialog& dialog, const std::vector<int>& positions) const
    {
        BDModel& rows = *table(dialog, "destinationTableWidget")->model();
        for (int position : positions) {
            int id = -1;
            shelf->getEdgeByIndex(position, id);
            for (int r = 0; r < rows.rowCount(); ++r)
                if (rows.rowItem(r)->type() == BDItem::eEdgeRow && rows.rowItem(r)->id() == id)
                    rows.rowItem(r)->checkCell()->setCheckState(Qt::Checked);
        }
    }

    // Gives 0 where the edge has no joinery.
    int joineryType(int position) const
    {
        const CJoinery* joinery = shelf->getEdgeByIndex(position)->joinery();
        return joinery ? static_cast<int>(joinery->getJoineryType()) : 0;
    }

    CBoard* shelf = nullptr;
    int sourceId = -1;
};

TEST_F(CopyAttributesDialogTest, OkWaitsForAnAttributeAndADestinationThenCopiesAsOneStep)
{
    CopyAttributesDialog dialog(nullptr);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Copy Attributes");
    EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("pasteOnLbl"))->text(), "Edges to paste on: ");
    ASSERT_EQ(table(dialog, "sourceTableWidget")->model()->rowItem(0)->id(), sourceId);
    EXPECT_FALSE(ok(dialog)->isEnabled());
    // A destination alone is not enough for OK; it takes an attribute of the source as well.
    tickDestinations(dialog, {1});
    EXPECT_FALSE(ok(dialog)->isEnabled()) << "no attribute ticked";
    tickSource(dialog, BDCell::eJoineryCell);
    // Edge 1 is ticked already, and setting it to checked again leaves it so; the call adds edge
    // 2.
    tickDestinations(dialog, {1, 2});
    EXPECT_TRUE(ok(dialog)->isEnabled());

    const int undoBefore = controller->undoCount();
    QTest::mouseClick(ok(dialog), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(controller->undoCount(), undoBefore + 1);
    EXPECT_EQ(joineryType(1), eJoineryTenon);
    EXPECT_EQ(joineryType(2), eJoineryTenon);
    EXPECT_EQ(joineryType(3), 0);
    // The band set up on edge 1 must survive the joinery copied onto it.
    EXPECT_EQ(shelf->getEdgeByIndex(1)->edging()->getMaterialId(), 7);
}

TEST_F(CopyAttributesDialogTest, ARefusedCopyWarnsLineByLineAndStaysOpen)
{
    // This verifier refuses whatever it is given, so the test does not depend on a real conflict
    // on the board. Its two messages show how the dialog joins several reasons.
    controller->setVerifier([](IEntity*, IEntity*, ICommand*, eElementChangeSource, std::list<std::string>& messages,
                               geometry::Vec3*) {
        messages.push_back("First reason.");
        messages.push_back("Second reason.");
        return false;
    });
    CopyAttributesDialog dialog(nullptr);
    dialog.show();
    tickSource(dialog, BDCell::eJoineryCell);
    tickDestinations(dialog, {2});
    ASSERT_TRUE(ok(dialog)->isEnabled());
    const int undoBefore = controller->undoCount();
    QTest::mouseClick(ok(dialog), Qt::LeftButton);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    ASSERT_EQ(prompt->warnings.size(), 1u);
    EXPECT_EQ(prompt->warnings[0].title, "Warning");
    // The reasons come first, one to a line and in the order given; text after them is allowed.
    EXPECT_TRUE(prompt->warnings[0].text.startsWith("First reason.\nSecond reason."))
        << prompt->warnings[0].text.toStdString();
    // A refused copy must leave neither an undo step nor joinery on the destination.
    EXPECT_EQ(controller->undoCount(), undoBefore);
    EXPECT_EQ(joineryType(2), 0);
    EXPECT_TRUE(ok(dialog)->isEnabled()) << "the ticks stay for another try";
}

TEST_F(CopyAttributesDialogTest, WithoutACurrentFaceNothingCanBeCopied)
{
    // SetUp has cleared the current surface, so with the edge cleared too there is no source face.
    // The source table is then empty and OK stays disabled.
    shelf->edges().setCurrentId(-1);
    CopyAttributesDialog dialog(nullptr);
    EXPECT_EQ(table(dialog, "sourceTableWidget")->model()->rowCount(), 0);
    EXPECT_FALSE(ok(dialog)->isEnabled());
}
