// Offcut sections: added from the header's add icon, typed into a group's cells, read back
// with their grain; the cell editor is the length entry, in the project's units.

#include "FieldEntries.h"
#include "MaterialGroupsFixture.h"
#include "TreeClicks.h"

#include "optimizer/ui/MaterialsHeaderView.h"

#include <QApplication>
#include <QScrollBar>
#include <QSignalSpy>

using namespace OptimizationColumns;

namespace {

// A single group with one board that fits, so tests can work on its offcut cells alone. Columns 7
// to 9 are the width, length and grain direction of the first offcut, and 10 to 12 those of the
// second once it is added.
class Offcuts : public MaterialGroups
{
protected:
    void SetUp() override
    {
        MaterialGroups::SetUp();
        ply = material("Ply", 1, 48, 96, 0.75);
        board("Shelf", ply, 30, 20, 0.75);
        build();
        plyGroup = group("Ply");
        plyGroup->parent()->setExpanded(true);
    }

    MaterialsHeaderView* header() const { return qobject_cast<MaterialsHeaderView*>(tree()->header()); }

    void clickAddIcon()
    {
        // The icon's place is read after a paint, so that it matches the sections as they are now.
        header()->viewport()->repaint();
        // A fatal assertion in a helper ends the helper and not the test that called it.
        ASSERT_TRUE(header()->addButtonRect().isValid());
        QTest::mouseClick(header()->viewport(), Qt::LeftButton, {}, header()->addButtonRect().center());
    }

    // Opens the cell's editor with a double-click; the editor, or null.
    QLineEdit* openEditor(int column)
    {
        // A double-click reaches a cell just when it is in view, so the row is scrolled to first
        // and then the column is moved to the left edge.
        tree()->scrollToItem(plyGroup);
        tree()->horizontalScrollBar()->setValue(tree()->header()->sectionPosition(column));
        doubleClickCell(tree(), plyGroup, column);
        // The editor is found by its focus. When it is a spin box, the line edit inside it is
        // returned; when no editor opened, the focus is on some other widget and the result is
        // null.
        auto* spin = qobject_cast<QAbstractSpinBox*>(QApplication::focusWidget());
        return spin ? spin->findChild<QLineEdit*>() : qobject_cast<QLineEdit*>(QApplication::focusWidget());
    }

    // Expects the cell to show exactly what was typed, so it suits entries that are not
    // reformatted, such as 48.5.
    void type(int column, const QString& text)
    {
        QLineEdit* editor = openEditor(column);
        ASSERT_NE(editor, nullptr);
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);

        // The editor commits and closes on the next turn of the event loop.
        QCoreApplication::processEvents();
        ASSERT_EQ(plyGroup->text(column), text);
    }

    int ply = 0;
    QTreeWidgetItem* plyGroup = nullptr;
};

} // namespace

TEST_F(Offcuts, TheHeaderStartsWithOneScrapSectionAndItsAddIconAddsAnother)
{
    // Seven fixed columns, three for the first section and an untitled one at the end make 11.
    // Another section adds three, which gives 14, and column 10 changes from the untitled one to
    // the new Width.
    EXPECT_EQ(tree()->columnCount(), 11);
    EXPECT_EQ(tree()->headerItem()->text(7), "Width");
    EXPECT_EQ(tree()->headerItem()->text(8), "Length");
    EXPECT_EQ(tree()->headerItem()->text(9), "Grain\nDirection");
    EXPECT_EQ(tree()->headerItem()->text(10), "");
    clickAddIcon();
    EXPECT_EQ(tree()->columnCount(), 14);
    EXPECT_EQ(tree()->headerItem()->text(10), "Width");
    EXPECT_EQ(plyGroup->data(10, kPlaceholderRole).toString(), "Width");
    EXPECT_EQ(plyGroup->data(11, kPlaceholderRole).toString(), "Length");
    auto* grain = comboOf(plyGroup, 12);
    ASSERT_NE(grain, nullptr);
    EXPECT_EQ(grain->currentText(), "Length");
    EXPECT_EQ(grain->itemText(1), "Width");
}

TEST_F(Offcuts, TwoOffcutsTypedIntoTwoSectionsComeBackEachWithItsGrain)
{
    clickAddIcon();
    type(7, "24");
    type(8, "48.5");
    type(10, "10");
    type(11, "20");
    // Index 1 is Width, which is read back as grain 1; the first offcut keeps the default Length,
    // read back as 2.
    comboOf(plyGroup, 12)->setCurrentIndex(1);
    const MaterialOptimizationWidget::Pieces offcuts = widget->getScrapSizesForGroup(plyGroup);
    ASSERT_EQ(offcuts.size(), 2);
    // The size holds the width first and then the length, in the order of the columns.
    EXPECT_EQ(offcuts[0].first, QSizeF(24, 48.5));
    EXPECT_EQ(offcuts[0].second, 2);
    EXPECT_EQ(offcuts[1].first, QSizeF(10, 20));
    EXPECT_EQ(offcuts[1].second, 1);
}

TEST_F(Offcuts, AHalfTypedOffcutIsNotHandedOn)
{
    // With a width but no length the section is incomplete, so it is left out and not handed on
    // with a zero side.
    type(7, "24");
    EXPECT_TRUE(widget->getScrapSizesForGroup(plyGroup).isEmpty());
}

TEST_F(Offcuts, OffcutsWrittenIntoAGroupAddSectionsAsNeeded)
{
    // Two offcuts need two sections and the header has one, so a section is added and the columns
    // go from 11 to 14. Column 7 then holds the first width and column 11 the second length.
    widget->setScrapSizesForGroup(plyGroup, {{QSizeF(12.25, 30), 2}, {QSizeF(5, 6), 2}});
    EXPECT_EQ(tree()->columnCount(), 14);
    EXPECT_EQ(plyGroup->text(7), "12.25");
    EXPECT_EQ(plyGroup->text(11), "6");
    EXPECT_EQ(widget->getScrapSizesForGroup(plyGroup).size(), 2);
}

struct OffcutEntry
{
    bool imperial;
    FieldEntry entry;
};

// Pairs each entry with its unit system, the metric ones first, since the list of entries itself
// depends on the units.
std::vector<OffcutEntry> offcutEntries()
{
    std::vector<OffcutEntry> cases;
    for (bool imperial : {false, true})
        for (const FieldEntry& entry : fieldEntries(imperial))
            cases.push_back({imperial, entry});
    return cases;
}

class OffcutEntries : public Offcuts, public ::testing::WithParamInterface<OffcutEntry>
{
protected:
    void SetUp() override
    {
        // Calls the SetUp() of MaterialGroups and passes over that of Offcuts, because the
        // project's units have to be set before the material and the widget are made.
        MaterialGroups::SetUp();
        const eUnits units = GetParam().imperial ? eUnits::eImperial : eUnits::eMetric;
        project->setUnits(units);
        ply = material("Ply", 1, 48, 96, 0.75, 2, units);
        board("Shelf", ply, 30, 20, 0.75);
        build();
        plyGroup = group("Ply");
        plyGroup->parent()->setExpanded(true);
        // Gives the cell a valid 12 by 30 offcut, so that a refused entry has a value to fall back
        // on.
        widget->setScrapSizesForGroup(plyGroup, {{QSizeF(12, 30), 2}});
        // The signal tells of changes after the connection is made, so the state at this moment is
        // copied first.
        cut.setEnabled(widget->isOkEnabled());
        QObject::connect(widget, &MaterialOptimizationWidget::validSizes, &cut, &QPushButton::setEnabled);
    }

    // Follows the widget's validSizes signal as a button for cutting would, so a test can see when
    // cutting is blocked.
    QPushButton cut;
};

// The cell takes the typed length whole or keeps the editor open with the reason, nothing
// to cut meanwhile; the offcut handed on is the one taken, never a refused one.
TEST_P(OffcutEntries, AreTakenWholeOrRefusedWithNothingToCut)
{
    const FieldEntry& entry = GetParam().entry;
    ASSERT_TRUE(cut.isEnabled());
    QLineEdit* line = openEditor(7);
    ASSERT_NE(line, nullptr);
    // openEditor() returns the inner line edit, and its parent is the spin box that judges the
    // entry.
    auto* editor = qobject_cast<FractionSpinBox*>(line->parentWidget());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->isImperial(), GetParam().imperial);
    // Turns null when the editor is deleted, which makes the closing of the editor observable.
    const QPointer<FractionSpinBox> open(editor);
    // True for an entry that is taken, and just then is the entry's meaning read. The 12 is the
    // value the cell holds beforehand.
    if (expectFieldEntry(entry, *editor, cut, 12)) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return open.isNull(); }));
        EXPECT_EQ(widget->getScrapSizesForGroup(plyGroup).at(0).first, QSizeF(*entry.meaning, 30));
    } else {
        EXPECT_FALSE(open.isNull()) << "the editor stays open with the reason";
        // Escape gives up the refused text, and the cell returns to 12 with the offcut unchanged.
        QTest::keyClick(editor, Qt::Key_Escape);
        ASSERT_TRUE(QTest::qWaitFor([&] { return open.isNull(); }));
        EXPECT_EQ(plyGroup->text(7), "12");
        EXPECT_EQ(widget->getScrapSizesForGroup(plyGroup).at(0).first, QSizeF(12, 30));
    }
    EXPECT_TRUE(cut.isEnabled()) << "the editor closed, the groups can be cut again";
}

// The test framework requires these names to be unique and alphanumeric. The unit prefix keeps an
// entry that appears in both lists apart.
INSTANTIATE_TEST_SUITE_P(Offcuts, OffcutEntries, ::testing::ValuesIn(offcutEntries()), [](const auto& info) {
    return std::string(info.param.imperial ? "Imperial" : "Metric") + info.param.entry.name;
});

TEST_F(Offcuts, OnlyTheOffcutCellsOfAGroupAreEdited)
{
    EXPECT_EQ(openEditor(kName), nullptr);
    // No second section has been added here, so column 10 is the untitled one at the end and not
    // an offcut cell.
    EXPECT_EQ(openEditor(10), nullptr);
}
