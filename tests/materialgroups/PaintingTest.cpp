// The header's bands and add icon and the cells' outlines, markers and placeholders, painted
// offscreen and read back.

#include "MaterialGroupsFixture.h"

#include "optimizer/ui/MaterialsHeaderView.h"
#include "optimizer/ui/MaterialsItemDelegate.h"

#include <QImage>
#include <QPainter>
#include <QPen>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableView>

using namespace OptimizationColumns;

namespace {

QColor pixel(const QImage& image, int x, int y) { return QColor(image.pixel(x, y)); }

// A header over six columns of 50 pixels, shown.
struct HeaderOnItsOwn
{
    // The six sections fill the width of 300 exactly, so section n starts at x = 50 * n and the
    // tests can work out pixel positions.
    HeaderOnItsOwn()
    {
        model.setColumnCount(6);
        header.setModel(&model);
        header.setDefaultSectionSize(50);
        header.resize(300, header.sizeHint().height());
        header.show();
        // Kept in a member for the tests to assert, since a fatal assertion cannot be used in a
        // constructor.
        exposed = QTest::qWaitForWindowExposed(&header);
    }

    QStandardItemModel model;
    MaterialsHeaderView header;
    bool exposed = false;
};

// One cell of a standard model painted by the delegate into a white picture.
struct PaintedCell
{
    // The map goes from item role to value, so a test names just the roles it is about.
    explicit PaintedCell(const QMap<int, QVariant>& data)
    {
        item = new QStandardItem;
        for (auto it = data.begin(); it != data.end(); ++it)
            item->setData(it.value(), it.key());
        model.appendRow(item);
        image.fill(Qt::white);
        QPainter painter(&image);
        QStyleOptionViewItem option;
        option.initFrom(&view);
        option.rect = kRect;
        // Enabled and nothing else: with no selection, focus or hover, the picture depends on the
        // cell's data alone.
        option.state = QStyle::State_Enabled;
        delegate.paint(&painter, option, model.index(0, 0));
    }

    static constexpr QRect kRect{10, 10, 80, 24};
    QStandardItemModel model;
    QStandardItem* item = nullptr;
    QTableView view;
    MaterialsItemDelegate delegate{7, 10};
    // Leaves 10 pixels of white around the 80 by 24 cell, so paint that strays outside it can be
    // seen.
    QImage image{100, 44, QImage::Format_RGB32};
};

} // namespace

TEST(HeaderPainting, WithoutBandsTheHeaderHasItsBaseHeightAndNoAddButton)
{
    HeaderOnItsOwn own;
    ASSERT_TRUE(own.exposed);
    QSignalSpy pressed(&own.header, &MaterialsHeaderView::addButtonPressed);
    // Paints the header once, so the missing add icon is checked after a real paint.
    own.header.grab();
    EXPECT_FALSE(own.header.hasSpannedSections());
    // The qualified call bypasses the override and gives the height of a plain header.
    EXPECT_EQ(own.header.sizeHint().height(), own.header.QHeaderView::sizeHint().height());
    EXPECT_FALSE(own.header.addButtonRect().isValid());
    QTest::mouseClick(own.header.viewport(), Qt::LeftButton, {}, QPoint(290, 5));
    EXPECT_EQ(pressed.count(), 0);
}

TEST(HeaderPainting, BandsAreAddedRetitledAndNeverOverlap)
{
    HeaderOnItsOwn own;
    ASSERT_TRUE(own.exposed);
    EXPECT_TRUE(own.header.spanSections(1, 2, "Scrap"));
    EXPECT_TRUE(own.header.spanSections(3, 4, "Scrap"));
    // The same range again replaces the title and succeeds, while 2 to 3 would cut across both
    // bands and is refused.
    EXPECT_TRUE(own.header.spanSections(1, 2, "Offcut"));
    EXPECT_FALSE(own.header.spanSections(2, 3, "Scrap"));
    // Bands share one row above the titles, so two of them still just double the height.
    EXPECT_EQ(own.header.sizeHint().height(), 2 * own.header.QHeaderView::sizeHint().height());
}

TEST(HeaderPainting, TheBandIsGreyOverItsSectionsWithTheAddIconAtItsRightEnd)
{
    HeaderOnItsOwn own;
    ASSERT_TRUE(own.exposed);
    own.header.spanSections(2, 3, "Scrap");
    // The header was sized before it had a band, so it has to be made taller to show both rows.
    own.header.resize(300, own.header.sizeHint().height());
    QSignalSpy pressed(&own.header, &MaterialsHeaderView::addButtonPressed);
    const QImage image = own.header.grab().toImage();
    const int base = own.header.QHeaderView::sizeHint().height();
    const int band = own.header.sizeHint().height() - base;
    // Sections 2 and 3 cover x from 100 to 199. The samples at 102 and 150 lie inside the band,
    // those at 98 and 202 just outside it.
    EXPECT_EQ(pixel(image, 102, 1), QColor(232, 232, 232));
    EXPECT_EQ(pixel(image, 150, band - 1), QColor(232, 232, 232));
    EXPECT_NE(pixel(image, 98, 1), QColor(232, 232, 232));
    EXPECT_NE(pixel(image, 202, 1), QColor(232, 232, 232));

    const QPixmap icon(MaterialsHeaderView::kAddIconPath);
    ASSERT_FALSE(icon.isNull());
    // The icon is centred half a band's height from the right end and from the top. With a band of
    // 24 and a 16 pixel icon, the left is 200 - 12 - 7 = 181 and the top 12 - 7 = 5, which puts
    // the rectangle's integer centre at (188, 12).
    const QRect expected(200 - band / 2 - (icon.width() - 1) / 2, band / 2 - (icon.height() - 1) / 2, icon.width(),
                         icon.height());
    EXPECT_EQ(own.header.addButtonRect(), expected);
    // The icon may have transparent pixels, so it is laid on the band's grey before the
    // comparison.
    QImage iconOnBand(icon.size(), image.format());
    iconOnBand.fill(QColor(232, 232, 232));
    QPainter(&iconOnBand).drawPixmap(0, 0, icon);
    EXPECT_EQ(image.copy(expected), iconOnBand);

    // One click on the band away from the icon and one in the row of titles below it; neither may
    // count as a press.
    QTest::mouseClick(own.header.viewport(), Qt::LeftButton, {}, QPoint(110, band / 2));
    QTest::mouseClick(own.header.viewport(), Qt::LeftButton, {}, QPoint(150, band + base / 2));
    EXPECT_EQ(pressed.count(), 0);
    QTest::mouseClick(own.header.viewport(), Qt::LeftButton, {}, expected.center());
    EXPECT_EQ(pressed.count(), 1);
}

// The pen runs 2 pixels wide along the cell's edge; the half outside the cell is clipped, so
// one pixel shows inside, over which the content starts.
TEST(CellPainting, AnOutlineIsTwoPixelsWideOnTheEdgeAndInsetsTheContentByOne)
{
    // Both pen widths have to give the same picture, so the outline does not depend on the width
    // set in the pen.
    for (int width : {0, 1}) {
        SCOPED_TRACE(width);
        QPen pen(Qt::red);
        pen.setWidth(width);
        PaintedCell cell({{kOutlineRole, QVariant::fromValue(pen)}, {Qt::BackgroundRole, QBrush(Qt::blue)}});
        const QRect r = PaintedCell::kRect;
        const int midY = r.center().y();
        const int midX = r.center().x();
        // Turns a run of pixels into letters, r for the outline, b for the content and w for
        // anything else, so a failure shows where the edge lies.
        const auto row = [&](int y, int from, int to) {
            QString colours;
            for (int x = from; x <= to; ++x)
                colours += pixel(cell.image, x, y) == Qt::red ? 'r' : pixel(cell.image, x, y) == Qt::blue ? 'b' : 'w';
            return colours;
        };
        const auto column = [&](int x, int from, int to) {
            QString colours;
            for (int y = from; y <= to; ++y)
                colours += pixel(cell.image, x, y) == Qt::red ? 'r' : pixel(cell.image, x, y) == Qt::blue ? 'b' : 'w';
            return colours;
        };
        // Read from one pixel outside the cell inwards: white, one red pixel, then the blue
        // background.
        EXPECT_EQ(row(midY, r.left() - 1, r.left() + 2), "wrbb");
        EXPECT_EQ(row(midY, r.right() - 2, r.right() + 1), "bbrw");
        EXPECT_EQ(column(midX, r.top() - 1, r.top() + 2), "wrbb");
        EXPECT_EQ(column(midX, r.bottom() - 2, r.bottom() + 1), "bbrw");
        const QSize plain = cell.delegate.QStyledItemDelegate::sizeHint(QStyleOptionViewItem(), cell.model.index(0, 0));
        // One pixel on each side adds 2 to both the width and the height, so the inset does not
        // squeeze the content.
        EXPECT_EQ(cell.delegate.sizeHint(QStyleOptionViewItem(), cell.model.index(0, 0)), plain + QSize(2, 2));
    }
}

TEST(CellPainting, AnEmptyCellShowsItsPlaceholderInGreyItalics)
{
    PaintedCell cell({{kPlaceholderRole, QString("Width")}});
    QImage expected(cell.image.size(), cell.image.format());
    expected.fill(Qt::white);
    {
        // The inner scope ends the painter, and with it the drawing on the picture, before the
        // comparison.
        QPainter painter(&expected);
        QFont font = painter.font();
        font.setItalic(true);
        painter.setFont(font);
        painter.setPen(QColor(175, 175, 175));
        painter.drawText(PaintedCell::kRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, "Width");
    }
    // Whole pictures are compared, so a wrong font, colour or position, or a stray pixel, would
    // fail.
    EXPECT_EQ(cell.image, expected);

    // A cell with text of its own must not look like one that shows its placeholder.
    PaintedCell filled({{kPlaceholderRole, QString("Width")}, {Qt::DisplayRole, QString("24")}});
    EXPECT_NE(filled.image, expected);
}

TEST(CellPainting, TheFixMarkerSitsFourPixelsFromTheLeftCentredInTheCell)
{
    PaintedCell cell({{kFixMarkerRole, kDoesNotFit}});
    const QPixmap icon(MaterialsItemDelegate::kQuestionIconPath);
    ASSERT_FALSE(icon.isNull());
    QImage expected(cell.image.size(), cell.image.format());
    expected.fill(Qt::white);
    {
        QPainter painter(&expected);
        const QRect r = PaintedCell::kRect;
        // With a 16 pixel icon in the 24 pixel cell this is x = 10 + 4 = 14 and y = 10 + 4 = 14.
        painter.drawPixmap(r.left() + 4, r.top() + (r.height() - icon.height()) / 2, icon);
    }
    EXPECT_EQ(cell.image, expected);

    // The role is set here, but to kNoFix, and the cell must stay blank just as if it had no
    // marker.
    PaintedCell none({{kFixMarkerRole, kNoFix}});
    QImage white(cell.image.size(), cell.image.format());
    white.fill(Qt::white);
    EXPECT_EQ(none.image, white);
}
