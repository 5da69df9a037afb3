// Offcut sections: added from the header's add icon, typed into a group's cells, read back
// with their grain; the cell editor takes decimals only.

#include "MaterialGroupsFixture.h"
#include "TreeClicks.h"

#include "optimizer/ui/MaterialsHeaderView.h"

#include <QApplication>
#include <QScrollBar>
#include <QSignalSpy>

using namespace OptimizationColumns;

namespace {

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
        header()->viewport()->repaint();
        ASSERT_TRUE(header()->addButtonRect().isValid());
        QTest::mouseClick(header()->viewport(), Qt::LeftButton, {}, header()->addButtonRect().center());
    }

    // Opens the cell's editor with a double-click; the editor, or null.
    QLineEdit* openEditor(int column)
    {
        tree()->scrollToItem(plyGroup);
        tree()->horizontalScrollBar()->setValue(tree()->header()->sectionPosition(column));
        doubleClickCell(tree(), plyGroup, column);
        return qobject_cast<QLineEdit*>(QApplication::focusWidget());
    }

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
    comboOf(plyGroup, 12)->setCurrentIndex(1);
    const MaterialOptimizationWidget::Pieces offcuts = widget->getScrapSizesForGroup(plyGroup);
    ASSERT_EQ(offcuts.size(), 2);
    EXPECT_EQ(offcuts[0].first, QSizeF(24, 48.5));
    EXPECT_EQ(offcuts[0].second, 2);
    EXPECT_EQ(offcuts[1].first, QSizeF(10, 20));
    EXPECT_EQ(offcuts[1].second, 1);
}

TEST_F(Offcuts, AHalfTypedOffcutIsNotHandedOn)
{
    type(7, "24");
    EXPECT_TRUE(widget->getScrapSizesForGroup(plyGroup).isEmpty());
}

TEST_F(Offcuts, OffcutsWrittenIntoAGroupAddSectionsAsNeeded)
{
    widget->setScrapSizesForGroup(plyGroup, {{QSizeF(12.25, 30), 2}, {QSizeF(5, 6), 2}});
    EXPECT_EQ(tree()->columnCount(), 14);
    EXPECT_EQ(plyGroup->text(7), "12.25");
    EXPECT_EQ(plyGroup->text(11), "6");
    EXPECT_EQ(widget->getScrapSizesForGroup(plyGroup).size(), 2);
}

struct EditorCase
{
    const char* name;
    const char* typed;
    const char* shown;
};

class OffcutEditor : public Offcuts, public ::testing::WithParamInterface<EditorCase> {};

TEST_P(OffcutEditor, TakesDecimalsOnly)
{
    QLineEdit* editor = openEditor(7);
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, GetParam().typed);
    EXPECT_EQ(editor->text(), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Offcuts, OffcutEditor,
                         ::testing::Values(EditorCase{"Whole", "12", "12"}, EditorCase{"TrailingPoint", "12.", "12."},
                                           EditorCase{"Decimal", "12.5", "12.5"},
                                           EditorCase{"FractionRefused", "1/2", "12"},
                                           EditorCase{"MinusRefused", "-3", "3"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Offcuts, OnlyTheOffcutCellsOfAGroupAreEdited)
{
    EXPECT_EQ(openEditor(kName), nullptr);
    EXPECT_EQ(openEditor(10), nullptr);
}
