/*
 * Draws one sheet of a cutting result into a graphics scene: the sheet with its long side across,
 * its pieces, their holes, and coordinate labels with guide lines in the margins. loadSheet drives
 * the work: it sets the scale, adds the pieces in order and fits the view. Every item belongs to
 * the scene, while the lists of pieces and margin items only borrow pointers, so clear must empty
 * them together with the scene. Pens and brushes are kept by type number and handed out as copies.
 * A selection in the scene is passed on as a signal with the piece's identifier.
 */
#include "CuttingLayoutDrawingControl.h"

#include "BoardGraphicsItem.h"
#include "CuttingLayoutGraphicsView.h"
#include "GuideLineItem.h"

#include "Model/IMaterial.h"
#include "Utilities/FractionEntry.h"
#include "Widgets/FractionSpinBox.h"
#include "optimizer/OptimizationResults.h"
#include "ui/misc/ShadowBorderGraphicsEffect.h"

#include <QFontMetrics>
#include <QGraphicsEllipseItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QHBoxLayout>
#include <QImage>
#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace {

const QColor kWireFrameNormalBrushColor(Qt::white);
const QColor kWireFrameSelectedBrushColor(Qt::white);
const QColor kWireFramePiecePenColor(Qt::black);
const QColor kNormalBrushColor(0, 0, 128);
const QColor kSelectedBrushColor("blueViolet");
const QColor kPiecePenColor(Qt::black);
const QColor kSupportingLineColor(255, 0, 0);
const QColor kHolesLineColor(0, 128, 0);
const QColor kLabelColor(155, 0, 0);
const QColor kSceneBackground("#e1e9f1");
const QColor kShadowColor(160, 160, 160);
constexpr double kShadowWidth = 4.0;
constexpr double kPenWidth = 2.0;
constexpr int kLabelPointSize = 18;
constexpr double kLabelZ = -10.0;
constexpr double kGuideLineZ = -50.0;
// The view box is fitted at four scene units per point.
constexpr double kViewBoxFactor = 4.0;
// Gaps between the sheet's edges and its texts, guide line ends and arrowheads.
constexpr double kLabelGap = 15.0;
constexpr double kLeftLabelGap = 5.0;
// Smaller than kLabelGap, so a guide line below the sheet ends 5 units short of the label it leads
// to.
constexpr double kGuideLineOverhang = 10.0;
constexpr double kLongTextGap = 10.0;
constexpr double kArrowLength = 7.0;
constexpr double kArrowHalfWidth = 3.0;

// One font object for all labels: each new one is matched against the system's fonts again.
const QFont& labelFont()
{
    static const QFont font = [] {
        QFont f;
        f.setPointSize(kLabelPointSize);
        f.setWeight(0);
        return f;
    }();
    return font;
}

// The engine counts whole steps and floors every side it is given, so a coordinate read back
// falls short of the true one by less than a step for each side summed into it. An inch length
// is on the 1/64 grid: the first grid point at or above the coordinate, when it lies within
// that shortfall, is the true one ("24.2812" is 24 9/32).
double inchCoordinate(double engineValue, double step, int sides)
{
    constexpr double grid = 1.0 / Utilities::FractionEntry::kFinestDenominator;
    // Counted in grid steps: a value that rounding has left a hair above its grid point would
    // otherwise be raised to the next one, 1/64 too far.
    constexpr double onGrid = 1e-9;
    // With a step of 0.0001 and 3 sides the allowance is 0.0003. 24.2812 is 1553.9968 grid steps,
    // goes up to 1554 and gives 24.28125, which is 0.00005 away and is taken. 24.27 also goes up
    // to 24.28125, but that is 0.01125 away, so 24.27 is kept as it is.
    const double above = std::ceil(engineValue / grid - onGrid) * grid;
    return above - engineValue < step * sides ? above : engineValue;
}

QBrush sheetBrush(const IMaterial* material, bool rotate)
{
    // A missing material and a material without an image both end in the plain white sheet.
    QImage texture = material ? material->getFullImage() : QImage();
    if (texture.isNull())
        return QBrush(Qt::white);
    if (rotate)
        texture = texture.transformed(QTransform().rotate(90), Qt::FastTransformation);
    return QBrush(texture);
}

} // namespace

CuttingLayoutDrawingControl::CuttingLayoutDrawingControl(QWidget* parent)
    : QWidget(parent), m_view(new CuttingLayoutGraphicsView(this)), m_scene(new QGraphicsScene(this))
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    m_scene->setBackgroundBrush(QBrush(kSceneBackground));
    // Rebuilt at every page turn and asked little in between: an index costs more than it saves.
    m_scene->setItemIndexMethod(QGraphicsScene::NoIndex);
    m_view->setScene(m_scene);
    m_view->setAlignment(Qt::AlignCenter);
    setGraphicsEffect(new ShadowBorderGraphicsEffect(kShadowWidth, kShadowColor, this));
    // Must come before the first piece is drawn: until the maps are filled, pen and brush return
    // Qt's defaults.
    applyColours();
    connect(m_scene, &QGraphicsScene::selectionChanged, this, &CuttingLayoutDrawingControl::onSelectionChanged);
}

// Replaces the entries that pen and brush hand out. Items already in the scene keep the copies
// they were built with, so a new mode shows on the next sheet drawn.
void CuttingLayoutDrawingControl::applyColours()
{
    const QColor piecePen = m_wireFrame ? kWireFramePiecePenColor : kPiecePenColor;
    m_pens[ePiecePen] = QPen(piecePen, kPenWidth, Qt::SolidLine);
    m_pens[eLabelPen] = QPen(piecePen, kPenWidth, Qt::SolidLine);
    m_pens[eSupportingLinePen] = QPen(kSupportingLineColor, kPenWidth, Qt::DashLine);
    m_pens[eDimensionArrowPen] = QPen(kSupportingLineColor, kPenWidth, Qt::SolidLine);
    m_pens[eHolePen] = QPen(kHolesLineColor, kPenWidth, Qt::DotLine);
    // Pieces are never filled, so the sheet's texture shows through them.
    m_brushes[eNormalBrush] = QBrush(m_wireFrame ? kWireFrameNormalBrushColor : kNormalBrushColor, Qt::NoBrush);
    m_brushes[eSelectedBrush] = QBrush(m_wireFrame ? kWireFrameSelectedBrushColor : kSelectedBrushColor, Qt::NoBrush);
}

// The scene is destroyed with the widget's children, after this object's members: the
// selections its removed pieces drop must not reach onSelectionChanged by then.
CuttingLayoutDrawingControl::~CuttingLayoutDrawingControl()
{
    disconnect(m_scene, nullptr, this, nullptr);
}

// Adds to whatever the scene holds, so clear has to run before another sheet is loaded. The index
// must be valid for sheetSizes; the lists of pieces and groups may be shorter, and are checked.
void CuttingLayoutDrawingControl::loadSheet(const OptimizationResults& results, int sheet)
{
    const auto [a, b] = results.sheetSizes[sheet];
    const bool hasPieces = sheet < static_cast<int>(results.sheetPieces.size()) && !results.sheetPieces[sheet].empty();
    // The long side is drawn across: a sheet of 48 x 96 becomes 96 wide and 48 high, and its
    // pieces swap their axes with it.
    const bool swap = b > a;
    // The texture takes a quarter turn when just one of the two holds, the swapped sheet or the
    // rotated first piece; when both hold, the turns cancel out.
    const bool rotateTexture = hasPieces && swap != results.sheetPieces[sheet].front().rotated;
    // Has to precede the pieces, which are placed with the scale and scene size computed here.
    setMaterialSheet(std::max(a, b), std::min(a, b), results.sheetTexture(sheet), rotateTexture);
    const double engineScale = sheet < static_cast<int>(results.sheetGroups.size())
                                   ? results.sheetGroups[sheet].engineScale : 0.0;
    // A step of 0 marks an unknown engine scale, and trueCoordinate then leaves the values alone.
    m_engineStep = engineScale > 0.0 ? 1.0 / engineScale : 0.0;
    // Each piece and the cut after it add a floored side along an axis; the trim one more.
    m_flooredSides = hasPieces ? 2 * static_cast<int>(results.sheetPieces[sheet].size()) + 1 : 1;
    if (sheet < static_cast<int>(results.sheetPieces.size()))
        for (const COptimizedPiece& piece : results.sheetPieces[sheet])
            addPiece(piece, swap);
    fitContentToView();
}

void CuttingLayoutDrawingControl::setMaterialSheet(double longSide, double shortSide, const IMaterial* material,
                                                   bool rotateTexture)
{
    const QPen pen(m_wireFrame ? kWireFramePiecePenColor : kPiecePenColor, kPenWidth, Qt::SolidLine, Qt::SquareCap,
                   Qt::BevelJoin);
    // Wire-frame draws the sheet white rather than unfilled, so it reads as paper on the grey scene.
    const QBrush brush = m_wireFrame ? QBrush(Qt::white) : sheetBrush(material, rotateTexture);
    // The tighter direction decides, so the whole sheet fits: a 192 x 192 view box and a 96 x 48
    // sheet give min(2, 4) * 4 = 8 units per length, a scene sheet of 768 x 384. Both sides must
    // be above zero, as they divide.
    m_scale = kViewBoxFactor * std::min(m_viewBoxWidth / longSide, m_viewBoxHeight / shortSide);
    m_sceneWidth = m_scale * longSide;
    m_sceneHeight = m_scale * shortSide;
    QGraphicsRectItem* sheet = m_scene->addRect(0, 0, m_sceneWidth, m_sceneHeight, pen, brush);
    sheet->setZValue(m_sheetZ);
    // With dimensions shown, the scene's rectangle grows with the items, margins included. Without
    // them, the rectangle that clear remembered is set instead, so the framing stays the same from
    // sheet to sheet.
    if (m_showDimensions)
        addSheetDimensions(longSide, shortSide);
    else
        m_scene->setSceneRect(m_rememberedRect);
}

void CuttingLayoutDrawingControl::addSheetDimensions(double longSide, double shortSide)
{
    const double w = m_sceneWidth;
    const double h = m_sceneHeight;
    // Two edges, each followed by the two strokes of its arrowhead. Scene y grows downwards, so
    // the arrows point right at (w, 0) and down at (0, h).
    const QPointF lines[6][2] = {
        {{w, 0}, {0, 0}},
        {{w, 0}, {w - kArrowLength, -kArrowHalfWidth}},
        {{w, 0}, {w - kArrowLength, kArrowHalfWidth}},
        {{0, h}, {0, 0}},
        {{0, h}, {-kArrowHalfWidth, h - kArrowLength}},
        {{0, h}, {kArrowHalfWidth, h - kArrowLength}},
    };
    for (const auto& line : lines)
        addLine(line[0], line[1], eDimensionArrowPen, m_arrowZ);

    const QFont& font = labelFont();
    QGraphicsSimpleTextItem* longText = m_scene->addSimpleText(FractionSpinBox::s_textFromValue(longSide, imperialUnits), font);
    longText->setPen(QPen(kLabelColor));
    // Raised by half the font's height, so the text is centred on the sheet's upper edge.
    longText->setPos(w + kLongTextGap, -(QFontMetrics(font).height() / 2));
    QGraphicsSimpleTextItem* shortText = m_scene->addSimpleText(FractionSpinBox::s_textFromValue(shortSide, imperialUnits), font);
    shortText->setPen(QPen(kLabelColor));
    shortText->setPos(-kLeftLabelGap - shortText->boundingRect().width(), h + kLabelGap);
    // Registered after setPos, because addMarginItem stores the bounds as they are at that moment.
    addMarginItem(longText);
    addMarginItem(shortText);
}

void CuttingLayoutDrawingControl::addPiece(const COptimizedPiece& piece, bool swap)
{
    const double f = m_scale;
    const QRectF& r = piece.rect;
    Extent extent;
    // The extent keeps the ends in sheet units for the label texts, and the rectangle in scene
    // units for drawing. At scale 2, a piece at (10, 20) of 30 x 40 is drawn swapped at (40, 20)
    // with 80 x 60, and its labels read 20 and 60 across, 10 and 40 down.
    if (swap) {
        extent.drawn = QRectF(r.y() * f, r.x() * f, r.height() * f, r.width() * f);
        extent.ha = r.y();
        extent.hb = r.y() + r.height();
        extent.va = r.x();
        extent.vb = r.x() + r.width();
    } else {
        extent.drawn = QRectF(r.x() * f, r.y() * f, r.width() * f, r.height() * f);
        extent.ha = r.x();
        extent.hb = r.x() + r.width();
        extent.va = r.y();
        extent.vb = r.y() + r.height();
    }
    const QRectF& d = extent.drawn;
    auto* item = new BoardGraphicsItem(this, d.x(), d.y(), d.width(), d.height());
    // Waste pieces cannot be selected, so they never reach selectedPieceChanged.
    item->setSelectable(piece.isBoard);
    item->setData(BoardGraphicsItem::kIdentifierKey, QVariant::fromValue(piece.identifier));
    item->setData(BoardGraphicsItem::kPartNumberKey, piece.partNumber);
    item->setZValue(m_pieceZ);
    item->setName(piece.isBoard ? QString::number(piece.partNumber) : QStringLiteral("W"));
    if (piece.isBoard && m_showDimensions)
        addCoordinateLabels(item, extent);
    // The scene takes ownership here; m_pieces only refers to the item.
    m_scene->addItem(item);
    m_pieces.push_back(item);
    if (piece.isBoard && m_showHoles)
        addHoles(item, piece, d, swap);
}

QGraphicsSimpleTextItem* CuttingLayoutDrawingControl::makeLabel(const QString& text, QGraphicsItem* parent) const
{
    // The font before the text, so the text is laid out once.
    auto* label = new QGraphicsSimpleTextItem(parent);
    label->setFont(labelFont());
    label->setPen(QPen(kLabelColor));
    label->setZValue(kLabelZ);
    label->setText(text);
    return label;
}

// Labels lie beyond the sheet's edges, where only the margin items reach; asking the scene's
// index instead costs a page turn of a crowded sheet several times over.
bool CuttingLayoutDrawingControl::collides(const QGraphicsItem* label) const
{
    const QRectF bounds = label->sceneBoundingRect();
    // The stored rectangles rule out most items cheaply before the exact shape test. A blanked
    // label has an empty rectangle, which intersects nothing, so it blocks no later label.
    for (std::size_t i = 0; i < m_marginItems.size(); ++i)
        if (m_marginBounds[i].intersects(bounds) && label->collidesWithItem(m_marginItems[i]))
            return true;
    return false;
}

// Writes the horizontal ends below the sheet and the vertical ends to its left, first come, first
// served: a label that would touch an earlier margin item is blanked. Two boards that start at the
// same x want the same text in the same place, so the second one goes without. The piece item
// itself stays at the origin, its offset being in its rectangle, so the positions of its child
// labels are scene coordinates.
void CuttingLayoutDrawingControl::addCoordinateLabels(BoardGraphicsItem* item, const Extent& extent)
{
    const QRectF& d = extent.drawn;
    const double h = m_sceneHeight;
    const auto text = [this](double value) { return FractionSpinBox::s_textFromValue(trueCoordinate(value), imperialUnits); };

    QGraphicsSimpleTextItem* a = makeLabel(text(extent.ha), item);
    a->setPos(d.left(), h + kLabelGap);
    if (collides(a))
        a->setText(QString());
    QGraphicsSimpleTextItem* b = makeLabel(text(extent.hb), item);
    b->setPos(d.right(), h + kLabelGap);
    // The piece's own labels are not margin items yet, so this pair needs a test of its own; a
    // narrow piece then keeps its first label and loses the second.
    if (collides(b) || b->collidesWithItem(a))
        b->setText(QString());
    QGraphicsSimpleTextItem* c = makeLabel(text(extent.va), item);
    // Right-aligned against the sheet, which works because makeLabel has already set the text and
    // its width is known.
    c->setPos(-kLeftLabelGap - c->boundingRect().width(), d.top());
    if (collides(c))
        c->setText(QString());
    QGraphicsSimpleTextItem* e = makeLabel(text(extent.vb), item);
    e->setPos(-kLeftLabelGap - e->boundingRect().width(), d.bottom());
    if (collides(e) || e->collidesWithItem(c))
        e->setText(QString());

    // A guide line reaches past the sheet only to a label that is shown.
    const auto down = [&](const QGraphicsSimpleTextItem* label) { return label->text().isEmpty() ? h : h + kGuideLineOverhang; };
    const auto left = [](const QGraphicsSimpleTextItem* label) { return label->text().isEmpty() ? 0.0 : -kGuideLineOverhang; };
    // Drawn after all four label tests: addLine registers the lines as margin items, and those on
    // the left end at -10 while the labels there start at -5, so a label tested later could
    // collide with its own line. Drawn before the "0" below is blanked, so that line keeps its
    // overhang.
    addLine(d.bottomRight(), QPointF(left(e), d.bottom()), eSupportingLinePen, kGuideLineZ);
    addLine(d.topLeft(), QPointF(left(c), d.top()), eSupportingLinePen, kGuideLineZ);
    addLine(d.bottomLeft(), QPointF(d.left(), down(a)), eSupportingLinePen, kGuideLineZ);
    addLine(d.bottomRight(), QPointF(d.right(), down(b)), eSupportingLinePen, kGuideLineZ);

    // The sheet's corner already reads 0 through the short side's text.
    if (a->text() == QLatin1String("0"))
        a->setText(QString());
    // They join the scene with their piece, so later pieces' labels meet them.
    for (const QGraphicsItem* label : {a, b, c, e})
        addMarginItem(label);
}

double CuttingLayoutDrawingControl::trueCoordinate(double value) const
{
    // Metric values, and those with no known engine step, are shown as they come.
    return imperialUnits && m_engineStep > 0.0 ? inchCoordinate(value, m_engineStep, m_flooredSides) : value;
}

void CuttingLayoutDrawingControl::addLine(const QPointF& from, const QPointF& to, int penType, double z)
{
    auto* line = new GuideLineItem(QLineF(from, to), pen(penType));
    line->setZValue(z);
    m_scene->addItem(line);
    addMarginItem(line);
}

// The two lists run in parallel by index, which collides depends on. The bounds are a snapshot, so
// an item must have its final text and position before it is added.
void CuttingLayoutDrawingControl::addMarginItem(const QGraphicsItem* item)
{
    m_marginItems.push_back(item);
    m_marginBounds.push_back(item->sceneBoundingRect());
}

void CuttingLayoutDrawingControl::addHoles(BoardGraphicsItem* item, const COptimizedPiece& piece, const QRectF& drawn,
                                           bool swap)
{
    const double f = m_scale;
    for (const COptimizedPiece::Hole& hole : piece.holes) {
        // At scale 2, in an unswapped piece whose drawn left is 0 and bottom 200, a hole at (5,
        // 10) of 4 x 6 gets left 10 and top 200 - 16 * 2 = 168, and is 8 x 12. Its lower edge at
        // 188 is then 20 units, or 10 lengths, above the piece's. In a swapped piece the hole's y
        // runs across and its x upwards.
        const QRectF& r = hole.rect;
        // The hole's second coordinate counts up from the piece's lower drawn edge.
        const QRectF onSheet = swap ? QRectF(drawn.left() + r.y() * f, drawn.bottom() - (r.x() + r.width()) * f,
                                             r.height() * f, r.width() * f)
                                    : QRectF(drawn.left() + r.x() * f, drawn.bottom() - (r.y() + r.height()) * f,
                                             r.width() * f, r.height() * f);
        // The cast gives both branches a common type. The shape is a child of the piece and is
        // deleted with it.
        QAbstractGraphicsShapeItem* shape = hole.elliptic
                                                ? static_cast<QAbstractGraphicsShapeItem*>(new QGraphicsEllipseItem(onSheet, item))
                                                : new QGraphicsRectItem(onSheet, item);
        item->setPen(eHolePen, shape);
        shape->setBrush(Qt::NoBrush);
    }
}

void CuttingLayoutDrawingControl::clear()
{
    const QList<QGraphicsItem*> selected = m_scene->selectedItems();
    // Deselecting a single selected piece raises the scene's signal with nothing selected, so
    // onSelectionChanged stays silent.
    if (!selected.isEmpty())
        selected.first()->setSelected(false);
    // Deletes all the items, so the pointers in the three lists below dangle until those are
    // emptied; collides would read them on the next sheet.
    m_scene->clear();
    if (!m_showDimensions)
        m_rememberedRect = m_scene->sceneRect();
    // An empty rectangle lets the scene size itself by its items again, so the old one has to be
    // read before this.
    m_scene->setSceneRect(QRectF());
    m_pieces.clear();
    m_marginItems.clear();
    m_marginBounds.clear();
}

void CuttingLayoutDrawingControl::RestoreRect() { m_scene->setSceneRect(m_rememberedRect); }

void CuttingLayoutDrawingControl::fitContentToView() { m_view->fitInView(m_scene->sceneRect(), Qt::KeepAspectRatio); }

// Only stores the flag; the drawn sheet stays as it is. When it is switched off before clear,
// clear remembers the rectangle of the sheet shown until then, and the next sheet is framed by it.
void CuttingLayoutDrawingControl::setShowDimLumber(bool show) { m_showDimensions = show; }

void CuttingLayoutDrawingControl::setShowHoles(bool show) { m_showHoles = show; }

void CuttingLayoutDrawingControl::setWireFrameMode(bool on)
{
    m_wireFrame = on;
    applyColours();
}

void CuttingLayoutDrawingControl::selectPiece(unsigned partNumber)
{
    // Blocks this widget's signals, not the scene's: onSelectionChanged still runs, but
    // selectedPieceChanged is not delivered, so a selection made by the program is not echoed to
    // the listeners.
    const QSignalBlocker blocker(this);
    const QString name = QString::number(partNumber);
    // Compares with the drawn name, so all pieces of that part number are selected, waste named
    // "W" never matches, and an unknown number clears the selection.
    for (BoardGraphicsItem* piece : m_pieces)
        piece->setSelected(piece->name() == name);
}

QPixmap CuttingLayoutDrawingControl::getCutLayoutPixmap() const
{
    // Takes the bounds of the items rather than the scene's rectangle, at one pixel per scene
    // unit, so the picture does not depend on the view's zoom or on a remembered rectangle.
    const QRectF r = m_scene->itemsBoundingRect();
    const QSize size(qRound(r.width()), qRound(r.height()));
    // An empty scene gives no size to paint on, and the caller gets a null pixmap.
    if (size.isEmpty())
        return QPixmap();
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setBackground(Qt::white);
    m_scene->render(&painter, QRectF(image.rect()), r, Qt::KeepAspectRatio);
    // Painting must be finished before the image is converted.
    painter.end();
    return QPixmap::fromImage(image);
}

QPen CuttingLayoutDrawingControl::pen(int penType) const
{
    // An unknown type yields a default pen instead of adding an entry to the map.
    const auto found = m_pens.find(penType);
    return found == m_pens.end() ? QPen() : found->second;
}

QBrush CuttingLayoutDrawingControl::brush(int brushType) const
{
    const auto found = m_brushes.find(brushType);
    return found == m_brushes.end() ? QBrush() : found->second;
}

QGraphicsScene* CuttingLayoutDrawingControl::scene() const { return m_scene; }

CuttingLayoutGraphicsView* CuttingLayoutDrawingControl::view() const { return m_view; }

double CuttingLayoutDrawingControl::scale() const { return m_scale; }

const std::vector<BoardGraphicsItem*>& CuttingLayoutDrawingControl::pieces() const { return m_pieces; }

void CuttingLayoutDrawingControl::onSelectionChanged()
{
    const QList<QGraphicsItem*> selected = m_scene->selectedItems();
    // Reports the first selected piece only. Dropping the selection sends nothing, so listeners
    // are not told that no piece is selected any more.
    if (!selected.isEmpty())
        emit selectedPieceChanged(selected.first()->data(BoardGraphicsItem::kIdentifierKey).value<ItemIdentifier>());
}
