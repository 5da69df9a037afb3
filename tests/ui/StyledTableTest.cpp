/*
 * Checks the card shape and colours that StyledRowDelegate gives to table cells, and the column
 * sizing of StyledTableView. The shape cases are rows of a parameterised suite that ask for a
 * rectangle without painting, while the colour test paints one cell into an image and samples its
 * pixels. The table tests share a model and a view but connect the two themselves, because the
 * order of setting the model and the widths is part of what they check.
 */
#include "RowName.h"
#include "ui/widgets/StyledRowDelegate.h"
#include "ui/widgets/StyledTableView.h"

#include <QPainter>
#include <QStandardItemModel>

#include <gtest/gtest.h>

namespace
{
struct CardRow
{
    const char* name;
    int column;
    int firstColumn;
    int lastColumn;
    QRect expected;
};

class CardRectangle : public ::testing::TestWithParam<CardRow>
{
};

TEST_P(CardRectangle, LeavesGapsAboveBelowAndAtTheOuterEnds)
{
    QStandardItemModel model(1, 4);
    StyledRowDelegate delegate(GetParam().firstColumn, GetParam().lastColumn);
    QStyleOptionViewItem option;
    // Both corners are inclusive, so the cell is 100 by 70. The first column's card starts 6
    // further right (100 to 106), 8 lower (70 to 78) and ends 8 higher (139 to 131).
    option.rect = QRect(QPoint(100, 70), QPoint(199, 139));
    EXPECT_EQ(delegate.styledItemRect(option, model.index(0, GetParam().column)), GetParam().expected);
}

// The middle card ends at 130, one pixel above the end columns' 131. A column that is both first
// and last gets the left gap only, so its right side stays at 199.
INSTANTIATE_TEST_SUITE_P(Columns, CardRectangle,
                         ::testing::Values(CardRow{"First", 0, 0, 3, QRect(QPoint(106, 78), QPoint(199, 131))},
                                           CardRow{"Last", 3, 0, 3, QRect(QPoint(100, 78), QPoint(193, 131))},
                                           CardRow{"Middle", 1, 0, 3, QRect(QPoint(100, 78), QPoint(199, 130))},
                                           CardRow{"OnlyColumnIsTheFirst", 0, 0, 0,
                                                   QRect(QPoint(106, 78), QPoint(199, 131))}),
                         rowName);

QImage paintCell(const StyledRowDelegate& delegate, const QModelIndex& index, bool selected)
{
    QImage image(120, 70, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels; the fill makes each spot the delegate leaves alone read
    // as white.
    image.fill(Qt::white);
    QPainter painter(&image);
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 120, 70);
    option.state = QStyle::State_Enabled | (selected ? QStyle::State_Selected : QStyle::State_None);
    delegate.paint(&painter, option, index);
    return image;
}

TEST(StyledRowDelegate, SelectionChangesTheColoursNotTheCard)
{
    QStandardItemModel model(1, 3);
    StyledRowDelegate delegate(0, 2);
    const QImage plain = paintCell(delegate, model.index(0, 0), false);
    const QImage selected = paintCell(delegate, model.index(0, 0), true);
    EXPECT_EQ(plain.pixelColor(60, 35), QColor(Qt::white));
    EXPECT_EQ(selected.pixelColor(60, 35), QColor(0xe1, 0xe9, 0xf1));
    // The body starts on the card's top line in both; the soft outline shows just above it.
    EXPECT_EQ(plain.pixelColor(60, 8), QColor(Qt::white));
    EXPECT_EQ(selected.pixelColor(60, 8), QColor(0xe1, 0xe9, 0xf1));
    // A grey below 250 proves that something was drawn over the white fill.
    EXPECT_LT(qGray(plain.pixel(60, 7)), 250);
    EXPECT_LT(qGray(selected.pixel(60, 7)), 250);
    EXPECT_GT(qGray(plain.pixel(60, 0)), 250) << "the gap between rows stays light";
}

class StyledTable : public ::testing::Test
{
protected:
    void SetUp() override
    {
        model.setHorizontalHeaderLabels({QStringLiteral("Name"), QStringLiteral("A much longer header text"),
                                         QStringLiteral("Size")});
    }

    int widestHeader(const QFont& font) const
    {
        // The text must match the second label in SetUp, the longest of the three.
        return QFontMetrics(font).horizontalAdvance(QStringLiteral("A much longer header text"));
    }

    QStandardItemModel model{2, 3};
    StyledTableView view;
};

TEST_F(StyledTable, IsTaggedForTheStyleRules)
{
    EXPECT_EQ(view.accessibleName(), "styledTable");
}

TEST_F(StyledTable, ColumnModesSetBeforeTheModelApplyWhenItComes)
{
    // The empty list means every column; the later entry then overrides column 2.
    view.setColumnsWidth(20, {{QHeaderView::Stretch, {}}, {QHeaderView::ResizeToContents, {2}}});
    view.setModel(&model);
    QHeaderView* header = view.horizontalHeader();
    EXPECT_EQ(header->sectionResizeMode(0), QHeaderView::Stretch);
    EXPECT_EQ(header->sectionResizeMode(1), QHeaderView::Stretch);
    EXPECT_EQ(header->sectionResizeMode(2), QHeaderView::ResizeToContents);
}

TEST_F(StyledTable, AWideHeaderRaisesTheMinimumSectionSize)
{
    view.setModel(&model);
    view.setColumnsWidth(20, {});
    // The larger value wins: the header text against 20 here, 5000 against the header text below.
    EXPECT_EQ(view.horizontalHeader()->minimumSectionSize(), widestHeader(view.font()));
    view.setColumnsWidth(5000, {});
    EXPECT_EQ(view.horizontalHeader()->minimumSectionSize(), 5000);
}

TEST_F(StyledTable, AFontChangeMeasuresTheHeadersAgain)
{
    view.setModel(&model);
    view.setColumnsWidth(20, {});
    QFont bigger = view.font();
    bigger.setPointSize(bigger.pointSize() * 3);
    view.setFont(bigger);
    // setColumnsWidth is not called again, so the font change alone has to bring the new minimum.
    EXPECT_EQ(view.horizontalHeader()->minimumSectionSize(), widestHeader(bigger));
}
}
