#include "LayoutFixture.h"

#include "optimizer/ui/CuttingGraphics/BoardGraphicsItem.h"
#include "optimizer/ui/CuttingGraphics/CuttingLayoutDrawingControl.h"
#include "optimizer/ui/CuttingGraphics/CuttingLayoutGraphicsView.h"

#include <QGraphicsColorizeEffect>
#include <QGraphicsEllipseItem>
#include <QGraphicsLineItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>

#include <cmath>
#include <QScrollBar>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace {

constexpr int kPlain = 1;
constexpr int kBanded = 2;
const QColor kPlainColour(0, 200, 0);
const QColor kBlack(0, 0, 0);
const QColor kWhite(255, 255, 255);
const QColor kHoleGreen(0, 128, 0);

class LayoutDrawing : public ::testing::Test
{
protected:
    void SetUp() override
    {
        materials.add(kPlain, solidImage(kPlainColour));
        materials.add(kBanded, bandedImage());
    }

    void load(double first, double second, int material, std::vector<COptimizedPiece> pieces)
    {
        results = OptimizationResults();
        addSheet(results, first, second, material, std::move(pieces));
        control.clear();
        control.loadSheet(results, 0);
        picture = control.getCutLayoutPixmap().toImage();
        origin = control.scene()->itemsBoundingRect().topLeft();
    }

    // The picture's colour at a scene point.
    QColor at(double x, double y) const { return picture.pixelColor((QPointF(x, y) - origin).toPoint()); }

    QGraphicsRectItem* sheetItem() const
    {
        for (QGraphicsItem* item : control.scene()->items())
            if (item->zValue() == -1000.0)
                return qgraphicsitem_cast<QGraphicsRectItem*>(item);
        return nullptr;
    }

    template <class Shape>
    std::vector<Shape*> holesOf(const BoardGraphicsItem* piece) const
    {
        std::vector<Shape*> found;
        for (QGraphicsItem* child : piece->childItems())
            if (auto* shape = qgraphicsitem_cast<Shape*>(child))
                found.push_back(shape);
        return found;
    }

    std::vector<QGraphicsSimpleTextItem*> labelsOf(const BoardGraphicsItem* piece) const
    {
        std::vector<QGraphicsSimpleTextItem*> labels;
        for (QGraphicsItem* child : piece->childItems())
            if (auto* text = qgraphicsitem_cast<QGraphicsSimpleTextItem*>(child))
                if (text->font().pointSize() == 18)
                    labels.push_back(text);
        return labels;
    }

    // The dashed guide lines, each as "x1,y1>x2,y2".
    QSet<QString> guideLines() const
    {
        QSet<QString> lines;
        for (QGraphicsItem* item : control.scene()->items())
            if (auto* line = qgraphicsitem_cast<QGraphicsLineItem*>(item))
                if (line->pen().style() == Qt::DashLine)
                    lines << QStringLiteral("%1,%2>%3,%4")
                                 .arg(line->line().x1())
                                 .arg(line->line().y1())
                                 .arg(line->line().x2())
                                 .arg(line->line().y2());
        return lines;
    }

    SheetMaterials materials;
    CuttingLayoutDrawingControl control;
    OptimizationResults results;
    QImage picture;
    QPointF origin;
};

TEST_F(LayoutDrawing, ASheetIsFittedIntoTheViewBoxAndItsPartsAreOutlinedOverTheTexture)
{
    load(96, 48, kPlain, {boardPiece({12, 6, 24, 12}, 1)});

    EXPECT_NEAR(control.scale(), 24.1667, 0.0001);
    EXPECT_EQ(sheetItem()->rect(), QRectF(0, 0, 2320, 1160));
    ASSERT_EQ(control.pieces().size(), 1u);
    EXPECT_EQ(control.pieces()[0]->rect(), QRectF(290, 145, 580, 290));
    EXPECT_EQ(picture.size(), QSize(2322, 1162));

    EXPECT_EQ(at(290, 200), kBlack) << "left edge";
    EXPECT_EQ(at(869.5, 200), kBlack) << "right edge";
    EXPECT_EQ(at(400, 145), kBlack) << "top edge";
    EXPECT_EQ(at(400, 434.5), kBlack) << "lower edge";
    EXPECT_EQ(at(340, 200), kPlainColour) << "parts are not filled";
    EXPECT_EQ(at(100, 800), kPlainColour) << "the sheet";
}

TEST_F(LayoutDrawing, APartIsNumberedInItsMiddleAndWasteReadsWAndCannotBeSelected)
{
    load(96, 48, kPlain, {boardPiece({12, 6, 24, 12}, 7), wastePiece({60, 0, 36, 48})});

    const BoardGraphicsItem* part = control.pieces()[0];
    const BoardGraphicsItem* waste = control.pieces()[1];
    EXPECT_EQ(part->name(), "7");
    EXPECT_EQ(waste->name(), "W");
    EXPECT_TRUE(part->flags() & QGraphicsItem::ItemIsSelectable);
    EXPECT_FALSE(waste->flags() & QGraphicsItem::ItemIsSelectable);
    EXPECT_EQ(part->data(BoardGraphicsItem::kIdentifierKey).value<ItemIdentifier>(),
              ItemIdentifier(0, 7, eBoardInAssembly));
    EXPECT_EQ(part->data(BoardGraphicsItem::kPartNumberKey).toUInt(), 7u);
    const auto name = holesOf<QGraphicsSimpleTextItem>(part);
    ASSERT_EQ(name.size(), 1u);
    EXPECT_EQ(name[0]->mapRectToScene(name[0]->boundingRect()).center(), part->rect().center());
}

TEST_F(LayoutDrawing, ASheetGivenShortSideFirstLiesLongSideAcrossWithItsPartsTransposed)
{
    load(48, 96, kPlain, {boardPiece({6, 12, 12, 24}, 1)});

    EXPECT_EQ(sheetItem()->rect(), QRectF(0, 0, 2320, 1160));
    EXPECT_EQ(control.pieces()[0]->rect(), QRectF(290, 145, 580, 290));
}

TEST_F(LayoutDrawing, TheTextureTurnsWithATransposedSheetUnlessItsFirstPieceIsRotated)
{
    const auto bandsRunAcrossX = [this] {
        return at(150, 600) != at(450, 600) && at(150, 600) == at(150, 900);
    };
    const auto bandsRunAcrossY = [this] {
        return at(150, 600) == at(450, 600) && at(150, 600) != at(150, 900);
    };

    load(96, 48, kBanded, {boardPiece({12, 6, 24, 12}, 1)});
    EXPECT_TRUE(bandsRunAcrossX()) << "as the image lies";
    load(48, 96, kBanded, {boardPiece({6, 12, 12, 24}, 1)});
    EXPECT_TRUE(bandsRunAcrossY()) << "turned with the sheet";
    load(48, 96, kBanded, {boardPiece({6, 12, 12, 24}, 1, {}, true)});
    EXPECT_TRUE(bandsRunAcrossX()) << "the rotated piece keeps the image";
    load(96, 48, kBanded, {boardPiece({12, 6, 24, 12}, 1, {}, true)});
    EXPECT_TRUE(bandsRunAcrossY()) << "a rotated piece on a sheet lying long side first";
}

TEST_F(LayoutDrawing, AFractionalSheetIsDrawnAndLabelledAtItsExactSize)
{
    control.setShowDimLumber(true);
    load(1220.5, 2440, kPlain, {boardPiece({0, 0, 1220.5, 100}, 1)});

    const double scale = 4.0 * std::min(580.0 / 2440.0, 335.0 / 1220.5);
    EXPECT_DOUBLE_EQ(control.scale(), scale);
    EXPECT_DOUBLE_EQ(sheetItem()->rect().height(), scale * 1220.5);
    EXPECT_DOUBLE_EQ(control.pieces()[0]->rect().bottom(), sheetItem()->rect().bottom()) << "the part reaches the edge, not past it";
    QStringList texts;
    for (QGraphicsItem* item : control.scene()->items())
        if (auto* text = qgraphicsitem_cast<QGraphicsSimpleTextItem*>(item); text && !text->parentItem())
            texts << text->text();
    texts.sort();
    EXPECT_EQ(texts, QStringList({"1220.5", "2440"}));
}

TEST_F(LayoutDrawing, HolesAreDottedDarkGreenCountedUpFromThePartsLowerEdge)
{
    load(96, 48, kPlain, {boardPiece({12, 6, 24, 12}, 1, {hole({2, 3, 4, 2}), hole({14, 4, 4, 4}, true)})});

    const BoardGraphicsItem* part = control.pieces()[0];
    const auto rectangles = holesOf<QGraphicsRectItem>(part);
    const auto ellipses = holesOf<QGraphicsEllipseItem>(part);
    ASSERT_EQ(rectangles.size(), 1u);
    ASSERT_EQ(ellipses.size(), 1u);
    const double f = control.scale();
    const QRectF square(290 + 2 * f, 435 - 5 * f, 4 * f, 2 * f);
    const QRectF round(290 + 14 * f, 435 - 8 * f, 4 * f, 4 * f);
    EXPECT_EQ(rectangles[0]->rect(), square);
    EXPECT_EQ(ellipses[0]->rect(), round);
    EXPECT_EQ(rectangles[0]->pen().style(), Qt::DotLine);
    EXPECT_EQ(rectangles[0]->brush().style(), Qt::NoBrush);

    int green = 0;
    int other = 0;
    for (int x = int(square.left()) + 4; x < int(square.right()) - 4; ++x)
        (at(x, square.top()) == kHoleGreen ? green : other)++;
    EXPECT_GT(green, 10) << "the top edge is drawn";
    EXPECT_GT(other, 10) << "in dots";
    const auto greenIn = [this](const QRectF& r) {
        for (int x = int(r.left()); x <= int(r.right()); ++x)
            for (int y = int(r.top()); y <= int(r.bottom()); ++y)
                if (at(x, y) == kHoleGreen)
                    return true;
        return false;
    };
    EXPECT_TRUE(greenIn(round.adjusted(-1, -1, 1, 1)));
    EXPECT_FALSE(greenIn(QRectF(round.topLeft(), QSizeF(8, 8)))) << "the elliptic hole is round";
}

TEST_F(LayoutDrawing, HolesOfATransposedPieceAreTransposedToo)
{
    load(48, 96, kPlain, {boardPiece({6, 12, 12, 24}, 1, {hole({3, 2, 2, 4})})});

    const double f = control.scale();
    const auto rectangles = holesOf<QGraphicsRectItem>(control.pieces()[0]);
    ASSERT_EQ(rectangles.size(), 1u);
    EXPECT_EQ(rectangles[0]->rect(), QRectF(290 + 2 * f, 435 - 5 * f, 4 * f, 2 * f));
}

TEST_F(LayoutDrawing, NoHolesAreDrawnWithShowHolesOffNorOnWaste)
{
    control.setShowHoles(false);
    load(96, 48, kPlain, {boardPiece({12, 6, 24, 12}, 1, {hole({2, 3, 4, 2})})});
    EXPECT_TRUE(holesOf<QGraphicsRectItem>(control.pieces()[0]).empty());

    control.setShowHoles(true);
    COptimizedPiece waste = wastePiece({12, 6, 24, 12});
    waste.holes = {hole({2, 3, 4, 2})};
    load(96, 48, kPlain, {waste});
    EXPECT_TRUE(holesOf<QGraphicsRectItem>(control.pieces()[0]).empty());
}

TEST_F(LayoutDrawing, WireFrameDrawsWhitePartsWithBlackOutlinesAndNoTexture)
{
    control.setWireFrameMode(true);
    load(96, 48, kBanded, {boardPiece({12, 6, 24, 12}, 1)});

    EXPECT_EQ(at(290, 200), kBlack);
    EXPECT_EQ(at(340, 200), kWhite);
    EXPECT_EQ(at(150, 600), kWhite);
    EXPECT_EQ(at(450, 600), kWhite);
    EXPECT_EQ(control.brush(CuttingLayoutDrawingControl::eNormalBrush).color(), kWhite);

    control.setWireFrameMode(false);
    load(96, 48, kBanded, {boardPiece({12, 6, 24, 12}, 1)});
    EXPECT_NE(at(150, 600), kWhite) << "the texture is back";
}

TEST_F(LayoutDrawing, ASheetWithoutMaterialOrImageIsWhiteWithABlackEdge)
{
    materials.add(3, QImage());
    for (const int material : {3, 99}) {
        load(96, 48, material, {});
        EXPECT_EQ(sheetItem()->brush(), QBrush(Qt::white)) << material;
        EXPECT_EQ(sheetItem()->pen().color(), kBlack) << material;
        EXPECT_EQ(at(100, 100), kWhite) << material;
    }
}

TEST_F(LayoutDrawing, CoordinateLabelsThatOverlapAreBlankedAndTheirGuideLinesStopAtTheEdge)
{
    control.setShowDimLumber(true);
    load(96, 48, kPlain, {boardPiece({0, 0, 48, 24}, 1), boardPiece({48, 0, 48, 24}, 2)});

    const auto texts = [this](int piece) {
        QStringList found;
        for (const QGraphicsSimpleTextItem* label : labelsOf(control.pieces()[piece]))
            found << label->text();
        found.sort();
        return found;
    };
    // The first: its "0" at the left edge blanked, 48 below, 0 and 24 at the left.
    EXPECT_EQ(texts(0), QStringList({"", "0", "24", "48"}));
    // The second: all but 96 meet the first's labels.
    EXPECT_EQ(texts(1), QStringList({"", "", "", "96"}));

    const QSet<QString> expected = {
        // First piece: the blanked "0" still reaches 10 below the sheet.
        "0,580>0,1170", "1160,580>-10,580", "1160,580>1160,1170", "0,0>-10,0",
        // Second piece: blanked labels' lines stop at the sheet edge.
        "1160,580>1160,1160", "2320,580>0,580", "2320,580>2320,1170", "1160,0>0,0"};
    EXPECT_EQ(guideLines(), expected);
}

// The engine counts ten-thousandths of an inch and floors every side: 24 9/32 comes back as
// 24.2812, a cut later 79 15/16 as 79.9374. In an inch project each label is the true length,
// on the 1/64 grid; a length off the grid (millimetres) and a metric drawing are labelled as
// they come.
TEST_F(LayoutDrawing, CoordinateLabelsShowTheLengthsTheEngineFlooredInTheProjectsUnit)
{
    struct Case
    {
        const char* name;
        bool imperial;
        QStringList shown;
    };
    const Case cases[] = {
        {"inches", true, {"22 7/32", "24 9/32", "40 9/32", "79 15/16", "35.811"}},
        {"metric", false, {"22.2187", "24.2812", "40.2812", "79.9374", "35.811"}},
    };
    constexpr double step = 1e-4;
    const auto floored = [](double length) { return std::floor(length / step) * step; };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        control.imperialUnits = c.imperial;
        control.setShowDimLumber(true);
        results = OptimizationResults();
        // The second piece's right end, 79 15/16, is summed of two floored lengths; the third's
        // top, 300 mm in inches, is off the grid.
        addSheet(results, 96, 48, kPlain,
                 {boardPiece({0, 0, floored(24.28125), floored(22.21875)}, 1),
                  boardPiece({floored(40.28125), 0, floored(39.65625), floored(22.21875)}, 2),
                  boardPiece({0, 24, 10, floored(300 / 25.4)}, 3)});
        results.sheetGroups[0].engineScale = 1 / step;
        control.clear();
        control.loadSheet(results, 0);
        QStringList labels;
        for (const BoardGraphicsItem* piece : control.pieces())
            for (const QGraphicsSimpleTextItem* label : labelsOf(piece))
                labels << label->text();
        for (const QString& text : c.shown)
            EXPECT_TRUE(labels.contains(text)) << text.toStdString() << " in " << labels.join(" | ").toStdString();
    }
}

TEST_F(LayoutDrawing, WasteAndSheetsWithoutDimensionsGetNoCoordinateLabels)
{
    control.setShowDimLumber(true);
    load(96, 48, kPlain, {wastePiece({0, 0, 48, 24})});
    EXPECT_TRUE(labelsOf(control.pieces()[0]).empty());
    EXPECT_TRUE(guideLines().isEmpty());

    control.setShowDimLumber(false);
    load(96, 48, kPlain, {boardPiece({0, 0, 48, 24}, 1)});
    EXPECT_TRUE(labelsOf(control.pieces()[0]).empty());
    EXPECT_TRUE(guideLines().isEmpty());
}

TEST_F(LayoutDrawing, AClearedDrawingCanTakeBackTheLastSheetsRectangle)
{
    load(96, 48, kPlain, {boardPiece({12, 6, 24, 12}, 1)});
    const QRectF shown = control.scene()->sceneRect();
    control.clear();
    EXPECT_TRUE(control.pieces().empty());
    EXPECT_TRUE(control.scene()->items().isEmpty());
    control.RestoreRect();
    EXPECT_EQ(control.scene()->sceneRect(), shown);
}

// Destroying the scene deselects its pieces one by one; a drawing half destroyed must not
// tell its window about those selections.
TEST_F(LayoutDrawing, ADrawingBeingDestroyedTellsNoSelection)
{
    auto* drawing = new CuttingLayoutDrawingControl;
    OptimizationResults sheets;
    addSheet(sheets, 96, 48, kPlain, {boardPiece({0, 0, 24, 12}, 3), boardPiece({24, 0, 24, 12}, 3)});
    drawing->loadSheet(sheets, 0);
    drawing->selectPiece(3);
    ASSERT_EQ(drawing->scene()->selectedItems().size(), 2);
    QSignalSpy selected(drawing, &CuttingLayoutDrawingControl::selectedPieceChanged);
    delete drawing;
    EXPECT_EQ(selected.count(), 0);
}

class LayoutInteraction : public LayoutDrawing
{
protected:
    void SetUp() override
    {
        LayoutDrawing::SetUp();
        control.resize(800, 480);
        control.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&control));
    }

    QWidget* viewport() const { return control.view()->viewport(); }
    QPoint onScreen(double x, double y) const { return control.view()->mapFromScene(QPointF(x, y)); }

    void wheel(int notches)
    {
        const QPoint at = viewport()->rect().center();
        for (int i = 0; i < std::abs(notches); ++i) {
            QWheelEvent event(at, viewport()->mapToGlobal(at), QPoint(), QPoint(0, notches > 0 ? 120 : -120),
                              Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(viewport(), &event);
        }
    }
};

TEST_F(LayoutInteraction, AClickOnAPartColoursItRedAndTellsItsIdentifier)
{
    load(96, 48, kPlain, {boardPiece({12, 6, 24, 12}, 4), boardPiece({48, 6, 24, 12}, 5)});
    QSignalSpy selected(&control, &CuttingLayoutDrawingControl::selectedPieceChanged);

    QTest::mouseClick(viewport(), Qt::LeftButton, {}, onScreen(1400, 200));

    ASSERT_EQ(selected.count(), 1);
    EXPECT_EQ(selected[0][0].value<ItemIdentifier>(), ItemIdentifier(0, 5, eBoardInAssembly));
    const auto* tint = dynamic_cast<QGraphicsColorizeEffect*>(control.pieces()[1]->graphicsEffect());
    ASSERT_NE(tint, nullptr);
    EXPECT_EQ(tint->color(), QColor(255, 0, 0));
    EXPECT_EQ(control.pieces()[0]->graphicsEffect(), nullptr);

    QTest::mouseClick(viewport(), Qt::LeftButton, {}, onScreen(400, 200));
    EXPECT_EQ(control.pieces()[1]->graphicsEffect(), nullptr) << "the tint leaves with the selection";
}

TEST_F(LayoutInteraction, AClickOnWasteSelectsNothing)
{
    load(96, 48, kPlain, {wastePiece({12, 6, 24, 12})});
    QSignalSpy selected(&control, &CuttingLayoutDrawingControl::selectedPieceChanged);
    QTest::mouseClick(viewport(), Qt::LeftButton, {}, onScreen(400, 200));
    EXPECT_EQ(selected.count(), 0);
    EXPECT_TRUE(control.scene()->selectedItems().isEmpty());
}

TEST_F(LayoutInteraction, SelectingANumberSelectsEveryPieceWithItAndTellsNothing)
{
    load(96, 48, kPlain, {boardPiece({0, 0, 24, 12}, 3), boardPiece({24, 0, 24, 12}, 3), boardPiece({48, 0, 24, 12}, 8)});
    QSignalSpy selected(&control, &CuttingLayoutDrawingControl::selectedPieceChanged);

    control.selectPiece(3);
    EXPECT_TRUE(control.pieces()[0]->isSelected());
    EXPECT_TRUE(control.pieces()[1]->isSelected());
    EXPECT_FALSE(control.pieces()[2]->isSelected());

    control.selectPiece(42);
    EXPECT_TRUE(control.scene()->selectedItems().isEmpty());
    EXPECT_EQ(selected.count(), 0);
}

TEST_F(LayoutInteraction, AWheelNotchChangesTheZoomByAnEighthAndManyStopAtABound)
{
    load(96, 48, kPlain, {});
    const double fitted = control.view()->transform().m11();

    wheel(1);
    EXPECT_NEAR(control.view()->zoomFactor(), 1.12, 1e-9);
    EXPECT_NEAR(control.view()->transform().m11(), fitted * 1.12, 1e-9);
    wheel(-2);
    EXPECT_NEAR(control.view()->zoomFactor(), 0.88, 1e-9);

    wheel(100);
    EXPECT_DOUBLE_EQ(control.view()->zoomFactor(), CuttingLayoutGraphicsView::kMaximumZoom);
    EXPECT_NEAR(control.view()->transform().m11(), fitted * 10, 1e-6);
    wheel(-100);
    EXPECT_DOUBLE_EQ(control.view()->zoomFactor(), CuttingLayoutGraphicsView::kMinimumZoom);
    EXPECT_NEAR(control.view()->transform().m11(), fitted * 0.1, 1e-9) << "never through 0 into a zoom-in";
}

TEST_F(LayoutInteraction, ADecreaseUnderAHundredthIsIgnored)
{
    load(96, 48, kPlain, {});
    control.view()->setScale(0.995);
    EXPECT_DOUBLE_EQ(control.view()->zoomFactor(), 1.0);
    control.view()->setScale(1.005);
    EXPECT_DOUBLE_EQ(control.view()->zoomFactor(), 1.005);
}

TEST_F(LayoutInteraction, ADragScrollsAlongItsMainDirectionOrBoth)
{
    load(96, 48, kPlain, {});
    wheel(20);
    QScrollBar* h = control.view()->horizontalScrollBar();
    QScrollBar* v = control.view()->verticalScrollBar();
    h->setValue((h->minimum() + h->maximum()) / 2);
    v->setValue((v->minimum() + v->maximum()) / 2);
    ASSERT_GT(h->maximum() - h->minimum(), 200);
    ASSERT_GT(v->maximum() - v->minimum(), 200);

    // Through the window, so that the moves carry the pressed button.
    QWindow* window = control.windowHandle();
    const QPoint grab = viewport()->mapTo(&control, QPoint(300, 200));
    const int h0 = h->value();
    const int v0 = v->value();
    QTest::mousePress(window, Qt::LeftButton, {}, grab);
    QTest::mouseMove(window, grab + QPoint(-40, 5));
    EXPECT_EQ(h->value(), h0 + 40);
    EXPECT_EQ(v->value(), v0) << "a small cross movement is ignored";
    QTest::mouseMove(window, grab + QPoint(-60, -15));
    EXPECT_EQ(h->value(), h0 + 60);
    EXPECT_EQ(v->value(), v0 + 20);
    QTest::mouseRelease(window, Qt::LeftButton, {}, grab + QPoint(-60, -15));
    QTest::mouseMove(window, grab);
    EXPECT_EQ(h->value(), h0 + 60) << "no panning after the release";
}

} // namespace
