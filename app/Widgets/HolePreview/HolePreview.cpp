/*
 * Paints one face or edge of a board with the hole being edited, its clones and the fixed holes,
 * plus dimension lines and labels. The setters only store state and schedule no repaint. setBoard
 * and a resize mark the cached outline and scale as stale, and the next paintEvent rebuilds them
 * before drawing. Drawing uses a y axis that points up, with the lower left corner of the face at
 * (kHeader, kHeader). The wheel zoom is a separate transform laid over all of this.
 */
#include "Widgets/HolePreview/HolePreview.h"

#include "Tools/HoleViewSide.h"
#include "Widgets/FractionSpinBox.h"

#include "Model/CBoard.h"
#include "Model/CEdge.h"
#include "Model/CMaterial.h"
#include "Model/IModel.h"
#include "commands/IController.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPolygon>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <utility>

namespace Widgets {

namespace {

// Width of the band kept free around the face for arrows and labels, and also the offset of the
// face's origin while drawing. The literals 29, 30 and 59 in drawDimensions and drawHoleSize build
// on this value, so they have to change with it.
constexpr int kHeader = 30;
constexpr double kZoomStep = 0.1;
constexpr double kMaxZoom = 5.0;
// Slack for judging that an edge runs backwards: a component of -0.0004 left by rounding counts as
// zero, one of -0.002 as backwards.
constexpr double kDirectionTolerance = 0.001;
const QColor kBlue(27, 77, 167);
const QColor kGreen(79, 190, 55);
const QColor kFixedHoleFill(0xa0, 0xa0, 0xa4);

IModel* currentModel()
{
    // Null when there is no controller, so callers check the result before using it.
    IController* controller = GET_CONTROLLER();
    return controller ? controller->accessModel() : nullptr;
}

// The rectangle spanning x0..x1 and y0..y1, both ends included.
QRect span(int x0, int x1, int y0, int y1)
{
    return QRect(x0, y0, x1 - x0 + 1, y1 - y0 + 1);
}

void swapComponents(Ogre::Vector2& v)
{
    std::swap(v.x, v.y);
}

// Arrowheads with their apex on (x, y).
void arrowUp(QPainter& p, int x, int y) { p.drawPolygon(QPolygon({{x - 4, y - 8}, {x + 4, y - 8}, {x, y}})); }
// The y axis points up while these are drawn, so a base at y + 8 lies above the apex on screen and
// the arrow points down.
void arrowDown(QPainter& p, int x, int y) { p.drawPolygon(QPolygon({{x - 4, y + 8}, {x + 4, y + 8}, {x, y}})); }
void arrowRight(QPainter& p, int x, int y) { p.drawPolygon(QPolygon({{x - 8, y - 4}, {x, y}, {x - 8, y + 4}})); }
void arrowLeft(QPainter& p, int x, int y) { p.drawPolygon(QPolygon({{x + 8, y - 4}, {x, y}, {x + 8, y + 4}})); }

} // namespace

HolePreview::HolePreview(QWidget* parent) : QWidget(parent) {}

HolePreview::~HolePreview() = default;

int HolePreview::getHeaderSize()
{
    return kHeader;
}

QSize HolePreview::sizeHint() const
{
    return m_preferredSize;
}

void HolePreview::setSizeHint(int width, int height)
{
    m_preferredSize = QSize(width, height);
}

void HolePreview::reset()
{
    // Clearing this flag blanks the widget: resolveBoard then returns null and paintEvent stops
    // before it reaches the cached outline. The zoom and the preferred size are kept.
    m_hasBoard = false;
    m_board = ItemIdentifier();
    m_boardBrush = QBrush();
    m_hole = HoleParameters();
    m_selectedFaceIndex = 0;
    m_isEdge = false;
    m_fixedHoles.clear();
    m_clonedHolePositions.clear();
}

void HolePreview::setBoard(CBoard* board)
{
    // The board is kept by identifier and looked up again for each paint, so no pointer to it is
    // held between paints. If it gives no identifier, m_board is put back to a blank one.
    m_hasBoard = board && board->getIdentifier(&m_board);
    if (!m_hasBoard)
        m_board = ItemIdentifier();
    // Red stays as the fallback when the board has neither a colour material nor a texture image
    // that can be found.
    m_boardBrush = QBrush(Qt::red);
    if (board && board->hasColorMaterial()) {
        m_boardBrush = QBrush(board->getColor());
    } else if (board) {
        IModel* model = currentModel();
        const CMaterial* material = model ? model->getTexture(board->getTextureId()) : nullptr;
        const QImage image = material ? material->getFullImage() : QImage();
        if (!image.isNull())
            m_boardBrush = QBrush(QPixmap::fromImage(image));
    }
    m_needsUpdate = true;
}

void HolePreview::setHoleType(HoleType type, bool edge)
{
    m_hole.type = type;
    m_isEdge = edge;
}

void HolePreview::setSelectedFaceIndex(int index)
{
    m_selectedFaceIndex = index;
}

void HolePreview::setHolePositionAndDimensions(double coordinateA, double coordinateB, double width, double height)
{
    // A runs up the face and B runs across it. For a round hole the pair is the centre and width
    // is the diameter; for the other shapes it is the lower left corner.
    m_hole.coordinateA = coordinateA;
    m_hole.coordinateB = coordinateB;
    m_hole.width = width;
    m_hole.height = height;
}

void HolePreview::setClonedHolesPositions(const std::vector<QPointF>& positions)
{
    // Each point holds B in x and A in y; type and size are taken from the edited hole when
    // drawing.
    m_clonedHolePositions = positions;
}

void HolePreview::addFixedHole(HoleType type, double coordinateA, double coordinateB, double width, double height)
{
    // Fixed holes add up with each call until reset clears them.
    m_fixedHoles.push_back({type, coordinateA, coordinateB, width, height});
}

CBoard* HolePreview::resolveBoard() const
{
    IModel* model = m_hasBoard ? currentModel() : nullptr;
    // The cast gives null when the identifier leads to an entity that is not a board, and nothing
    // is painted then.
    return model ? dynamic_cast<CBoard*>(model->getEntityFromId(m_board)) : nullptr;
}

void HolePreview::updateFlipXY(const CBoard& board)
{
    // Decides how drawFace mirrors the outline for one of the two opposite faces: left to right
    // for index 1 when the thickness lies along width or depth, top to bottom for index 0 when it
    // lies along height. Edges are not mirrored, and hole coordinates are drawn as given.
    m_flipX = false;
    m_flipY = false;
    if (m_isEdge)
        return;
    const int t = board.getBoardThicknessDirection();
    if (t == eWidth || t == eDepth)
        m_flipX = m_selectedFaceIndex == 1;
    else if (t == eHeight)
        m_flipY = m_selectedFaceIndex == 0;
}

std::vector<QPointF> HolePreview::surfaceFace(const CBoard& board, double& width, double& height) const
{
    const geometry::Vec3& d = board.getDimensions();
    const int t = board.getBoardThicknessDirection();
    // Picks the two dimensions that span the face, leaving out the thickness axis. With d = (700,
    // 400, 18) and the thickness along depth, the face is 400 wide and 700 high.
    width = t == eHeight ? d.y : (t == eWidth ? d.z : d.y);
    height = t == eHeight ? d.z : d.x;
    std::vector<QPointF> outline;
    // With the thickness along eWidth the outline is turned by a quarter, so that p.x runs up the
    // face. With a width of 300, the point (100, 50) becomes (250, 100).
    for (const Ogre::Vector2& p : HoleViewSide::current().faceOutline(board))
        outline.push_back(t == eWidth ? QPointF(width - p.y, p.x) : QPointF(p.x, p.y));
    return outline;
}

std::vector<QPointF> HolePreview::edgeFace(const CBoard& board, double& width, double& height) const
{
    const int edges = board.edgeOrderCount();
    const int i = m_selectedFaceIndex;
    const CControlPoint* start = edges > 0 ? board.getContourPointByIndex(i) : nullptr;
    // The last edge closes the contour: of 4 edges, index 3 runs from point 3 to point 0. The test
    // for a positive count also keeps the modulo from dividing by zero.
    const CControlPoint* end = edges > 0 ? board.getContourPointByIndex((i + 1) % edges) : nullptr;
    width = height = 0.0;
    // Width and height stay zero here, so the scale worked out from them is not finite and
    // paintEvent draws nothing.
    if (!start || !end)
        return {};
    const double dx = end->getLocationX() - start->getLocationX();
    const double dy = end->getLocationY() - start->getLocationY();
    Ogre::Vector2 v(static_cast<float>(dx), static_cast<float>(dy));
    const double length = std::hypot(dx, dy);
    const geometry::Vec3& d = board.getDimensions();
    const int t = board.getBoardThicknessDirection();
    const double thickness = t == eHeight ? d.x : (t == eWidth ? d.y : d.z);
    const IHoleViewSide& side = HoleViewSide::current();
    Ogre::Vector2 prev = side.prevEdgeOffset(board, i);
    Ogre::Vector2 next = side.nextEdgeOffset(board, i);
    // Taken from the direction as it lies in the contour, so it must be read before v is changed
    // below.
    const int q = CEdge::getDirectionQuadrant(geometry::Vec2{v.x, v.y});
    width = length;
    height = thickness;
    if (t == eHeight) {
        // Without signs the edge cannot count as backwards, so prev stays at the near end.
        v = Ogre::Vector2(std::fabs(v.x), std::fabs(v.y));
    } else if (t == eWidth) {
        // The edge is shown upright here, with its length running up: 500 long and 18 thick
        // becomes 18 wide and 500 high. The offsets swap their components together with the sizes,
        // or they would shorten the wrong axis.
        swapComponents(prev);
        swapComponents(next);
        // Dropping the sign of y leaves x alone to decide whether the edge runs backwards.
        v.y = std::fabs(v.y);
        std::swap(width, height);
    } else if (q == 1 || q == 3) {
        swapComponents(prev);
        swapComponents(next);
        swapComponents(v);
        std::swap(width, height);
    } else if (q == 2) {
        swapComponents(v);
    }
    // The face is shortened at each end by the reach of the neighbouring edge's profile.
    const bool backwards = v.x < -kDirectionTolerance || v.y < -kDirectionTolerance;
    // A backwards edge has its end point at the origin side, so the neighbours trade places. With
    // width 500, prev.x = 2 and next.x = 3, a forward edge spans 2 to 497 and a backwards one 3 to
    // 498.
    const Ogre::Vector2 far = backwards ? prev : next;
    const Ogre::Vector2 near = backwards ? next : prev;
    return {QPointF(near.x, near.y), QPointF(width - far.x, near.y), QPointF(width - far.x, height - far.y),
            QPointF(near.x, height - far.y)};
}

void HolePreview::updateBoardPreview(const CBoard& board)
{
    m_outline.clear();
    updateFlipXY(board);
    double width = 0.0;
    double height = 0.0;
    const std::vector<QPointF> outline =
        m_isEdge ? edgeFace(board, width, height) : surfaceFace(board, width, height);
    const double margins = 2 * kHeader;
    // The smaller ratio fits both directions inside the bands. A 200 by 100 face in a 400 by 300
    // widget gives min(340 / 200, 240 / 100) = 1.7 and is drawn 340 by 170.
    m_scale = std::min((this->width() - margins) / width, (this->height() - margins) / height);
    m_drawnSize = QSizeF(width * m_scale, height * m_scale);
    // Kept in board units for the size labels, while m_drawnSize and m_outline are in pixels
    // before zoom.
    m_faceSize = QSizeF(width, height);
    for (const QPointF& p : outline)
        m_outline.push_back(p * m_scale);
}

void HolePreview::paintEvent(QPaintEvent*)
{
    const CBoard* board = resolveBoard();
    // A widget smaller than the two bands would give a negative scale.
    if (!board || width() < 2 * kHeader || height() < 2 * kHeader)
        return;
    // Rebuilt here rather than in the setters, because the scale depends on the widget's current
    // size.
    if (m_needsUpdate) {
        updateBoardPreview(*board);
        m_needsUpdate = false;
    }
    // Catches faces without a size, whose division by zero gives infinity or NaN, and a widget
    // exactly as large as the bands, which gives zero.
    if (!std::isfinite(m_scale) || m_scale <= 0.0)
        return;
    QPainter painter(this);
    drawPreview(painter);
}

void HolePreview::resizeEvent(QResizeEvent* event)
{
    m_needsUpdate = true;
    QWidget::resizeEvent(event);
}

void HolePreview::drawPreview(QPainter& painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setWorldTransform(m_zoomTransform);
    // Painter calls act on a point in reverse order: first the flip, then this shift, then the
    // zoom. The face is centred: at 340 by 170 in a 400 by 300 widget, local (30, 30) lands at x =
    // 30, y = 65 + 170 = 235, its lower left corner on screen.
    painter.translate((width() - m_drawnSize.width()) / 2 - kHeader,
                      (height() - m_drawnSize.height()) / 2 + m_drawnSize.height() + kHeader);
    painter.scale(1, -1);
    drawFace(painter);
    drawHoles(painter);
    drawDimensions(painter);
    drawHoleSize(painter);
}

void HolePreview::drawFace(QPainter& painter) const
{
    const int iW = static_cast<int>(m_drawnSize.width());
    const int iH = static_cast<int>(m_drawnSize.height());
    painter.save();
    painter.setPen(QPen(kBlue, 1));
    painter.setBrush(Qt::white);
    // The full rectangle goes down first, so the parts that the outline leaves out show as white.
    painter.drawRect(kHeader, kHeader, iW, iH);
    painter.restore();
    if (m_outline.empty())
        return;
    QPolygonF polygon;
    for (const QPointF& p : m_outline) {
        // Mirrors within the face: with a drawn width of 340, a point at 100 lands at 270 instead
        // of 130.
        const double x = m_flipX ? m_drawnSize.width() + kHeader - p.x() : p.x() + kHeader;
        const double y = m_flipY ? m_drawnSize.height() + kHeader - p.y() : p.y() + kHeader;
        polygon << QPointF(x, y);
    }
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_boardBrush);
    painter.drawPolygon(polygon);
    painter.restore();
}

void HolePreview::drawHoles(QPainter& painter) const
{
    const QRect clip(0, 0, static_cast<int>(m_drawnSize.width()), static_cast<int>(m_drawnSize.height()));
    const auto inFace = [&](const QPen& pen, const QBrush& brush, auto draw) {
        painter.save();
        // The shift comes before the clip because the clip rectangle is read in the current
        // coordinates; holes are cut off at the border of the face.
        painter.translate(kHeader, kHeader);
        painter.setClipRect(clip);
        painter.setPen(pen);
        painter.setBrush(brush);
        draw();
        painter.restore();
    };
    inFace(QPen(Qt::black, 1), QBrush(kFixedHoleFill), [&] {
        for (const HoleParameters& hole : m_fixedHoles)
            drawHole(painter, hole);
    });
    // Later calls paint over earlier ones, so the edited hole covers the fixed holes, and its
    // clones cover both.
    inFace(QPen(kBlue, 2), QBrush(Qt::white), [&] { drawHole(painter, m_hole); });
    if (m_clonedHolePositions.empty())
        return;
    inFace(QPen(kGreen, 2), QBrush(Qt::white), [&] {
        for (const QPointF& p : m_clonedHolePositions)
            drawHole(painter, {m_hole.type, p.y(), p.x(), m_hole.width, m_hole.height});
    });
}

void HolePreview::drawDimensions(QPainter& painter) const
{
    // Position of the hole in drawing coordinates, cut to whole pixels: A = 40.5 at scale 1.5 is
    // 60.75, so 60 + 30 = 90. drawHoleSize computes the same values, which makes its lines meet
    // these.
    const int PA = static_cast<int>(m_hole.coordinateA * m_scale) + kHeader;
    const int PB = static_cast<int>(m_hole.coordinateB * m_scale) + kHeader;
    const double dW = m_drawnSize.width();
    const double dH = m_drawnSize.height();
    const int iW = static_cast<int>(dW);
    const int iH = static_cast<int>(dH);
    const QPen dimension(kBlue, 2);

    painter.save();
    painter.setPen(QPen(kBlue, 2, Qt::DashLine));
    painter.drawLine(kHeader, PA, PB, PA);
    painter.drawLine(PB, kHeader, PB, PA);
    painter.restore();

    painter.save();
    painter.setPen(dimension);
    // With y pointing up, dH + 30 is the top edge of the face, so these marks reach 20 pixels into
    // the bands above and to the right.
    painter.drawLine(kHeader, int(dH + 30), kHeader, int(dH + 50));
    painter.drawLine(int(dW + 30), int(dH + 30), int(dW + 30), int(dH + 50));
    painter.drawLine(int(dW + 30), int(dH + 30), int(dW + 50), int(dH + 30));
    painter.drawLine(int(dW + 30), kHeader, int(dW + 50), kHeader);
    painter.restore();

    const auto arrows = [&painter] {
        painter.setPen(QPen(kBlue, 1));
        painter.setBrush(kBlue);
    };
    const auto text = [&](int x, int y, const QString& label, const QRect& clip) {
        painter.save();
        painter.setClipRect(clip);
        painter.setPen(QPen(kBlue, 1));
        drawText(painter, x, y, label, 0.0, true);
        painter.restore();
    };

    painter.save();
    painter.setPen(dimension);
    painter.drawLine(kHeader, kHeader, kHeader, PA);
    arrows();
    arrowUp(painter, kHeader, PA);
    painter.restore();
    // Centred between the corner of the face and the hole, and clipped to the left band so that
    // the letter stays off the face.
    text(10, (PA + 30) / 2, QStringLiteral("A"), span(0, 29, 0, iH + 29));

    painter.save();
    painter.setPen(dimension);
    painter.drawLine(kHeader, kHeader, PB, kHeader);
    arrows();
    arrowRight(painter, PB, kHeader);
    painter.restore();
    text((PB + 30) / 2, 10, QStringLiteral("B"), span(0, iW + 29, 0, 29));

    IModel* model = currentModel();
    // Without a model the sizes are written in metric form.
    const bool imperial = model && model->getCurrentUnits() == 1;
    const int Y = int(dH + 40);
    painter.save();
    painter.setPen(dimension);
    painter.drawLine(kHeader, Y, iW + 30, Y);
    painter.drawLine(iW + 40, kHeader, iW + 40, iH + 30);
    painter.setPen(QPen(kBlue, 1));
    drawText(painter, int(dW * 0.5) + 30, Y + 10, FractionSpinBox::s_textFromValue(m_faceSize.width(), imperial), 0.0,
             true);
    drawText(painter, iW + 50, int(dH * 0.5) + 30, FractionSpinBox::s_textFromValue(m_faceSize.height(), imperial),
             0.0, true);
    painter.restore();
}

void HolePreview::drawHoleSize(QPainter& painter) const
{
    const int PA = static_cast<int>(m_hole.coordinateA * m_scale) + kHeader;
    const int PB = static_cast<int>(m_hole.coordinateB * m_scale) + kHeader;
    const int iW = static_cast<int>(m_drawnSize.width());
    const int iH = static_cast<int>(m_drawnSize.height());
    const auto line = [&painter](const QRect& clip, int x0, int y0, int x1, int y1) {
        painter.save();
        painter.setClipRect(clip);
        painter.setPen(QPen(kBlue, 2));
        painter.drawLine(x0, y0, x1, y1);
        painter.restore();
    };
    const auto withArrows = [&painter](const QRect& clip, auto draw) {
        painter.save();
        painter.setClipRect(clip);
        painter.setPen(QPen(kBlue, 1));
        painter.setBrush(kBlue);
        draw();
        painter.restore();
    };
    const auto label = [&](const QRect& clip, int x, int y, const char* text) {
        painter.save();
        painter.setClipRect(clip);
        painter.setPen(QPen(kBlue, 1));
        drawText(painter, x, y, QString::fromLatin1(text), 0.0, true);
        painter.restore();
    };

    if (m_hole.type == eRoundHole) {
        if (m_hole.width <= 0.0)
            return;
        const double D = m_hole.width * m_scale;
        // PB is the centre here, so the dimension starts half a diameter to its left. With PB =
        // 100 and D = 41, left is 80 and right is 122.
        const int left = PB - int(D / 2);
        const int right = left + int(D) + 1;
        const QRect extension = span(30, iW + 29, 30, iH + 59);
        line(extension, left, PA, left, int(PA + D / 2 + 20));
        line(extension, right, PA, right, int(PA + D / 2 + 20));
        // Runs about 10 pixels above the circle, and the extension lines reach about 10 pixels
        // further.
        const int y = PA + int((D + 20) / 2);
        const QRect dimension = span(std::max(left, 30), std::min(right, iW + 30), 0, iH + 59);
        line(dimension, left, y, right, y);
        withArrows(dimension, [&] {
            arrowRight(painter, right, y);
            arrowLeft(painter, left, y);
        });
        label(dimension, (left + right) / 2, y + 10, "D");
        return;
    }
    // Width and height are dimensioned independently, so a hole with only one of them set still
    // shows that one.
    if (m_hole.width > 0.0) {
        const int right = PB + int(m_hole.width * m_scale);
        // Only the far side needs an extension line: the dashed guides from drawDimensions already
        // pass through the hole's lower left corner.
        line(span(30, iW + 29, 0, iH + 29), right, PA, right, PA - 16);
        const QRect dimension = span(std::max(PB, 30), std::min(right, iW + 30), 0, iH + 59);
        line(dimension, PB, PA - 8, right, PA - 8);
        withArrows(dimension, [&] {
            arrowRight(painter, right, PA - 8);
            arrowLeft(painter, PB, PA - 8);
        });
        label(span(30, iW + 29, 0, iH + 29), (PB + right) / 2, PA - 18, "W");
    }
    if (m_hole.height > 0.0) {
        const int top = PA + int(m_hole.height * m_scale);
        line(span(0, iW + 29, 30, iH + 29), PB, top, PB - 16, top);
        const QRect dimension = span(0, iW + 59, std::max(PA, 30), std::min(top, iH + 30));
        line(dimension, PB - 8, PA, PB - 8, top);
        withArrows(dimension, [&] {
            arrowUp(painter, PB - 8, top);
            arrowDown(painter, PB - 8, PA);
        });
        label(span(0, iW + 29, 30, iH + 29), PB - 18, (PA + top) / 2, "H");
    }
}

void HolePreview::drawHole(QPainter& painter, const HoleParameters& hole) const
{
    const double s = m_scale;
    // B and A give the corner with the smallest coordinates, which is the lower left one on screen
    // because y points up.
    const QRectF box(hole.coordinateB * s, hole.coordinateA * s, hole.width * s, hole.height * s);
    switch (hole.type) {
    case eRectangularHole: painter.drawRect(box); break;
    case eOvalHole: painter.drawEllipse(box); break;
    case eRoundHole: {
        const double radius = hole.width * s / 2;
        painter.drawEllipse(QPointF(hole.coordinateB * s, hole.coordinateA * s), radius, radius);
        break;
    }
    default: break;
    }
}

void HolePreview::drawHole(QPainter& painter, const HoleParameters& hole, const QPen& pen, const QBrush& brush) const
{
    painter.save();
    painter.setPen(pen);
    painter.setBrush(brush);
    drawHole(painter, hole);
    painter.restore();
}

void HolePreview::drawText(QPainter& painter, int x, int y, const QString& text, double angle, bool flip) const
{
    const QRect bounds = painter.fontMetrics().boundingRect(QRect(), Qt::AlignCenter, text);
    painter.save();
    painter.translate(x, y);
    if (flip) {
        // Undoes the flipped axis so that the letters are not upside down. The angle changes sign
        // with it, which keeps the turn the same as in the flipped system.
        painter.scale(1, -1);
        angle = -angle;
    }
    painter.rotate(angle);
    // A box centred on the origin puts the middle of the text on (x, y).
    painter.drawText(QRect(-bounds.width() / 2, -bounds.height() / 2, bounds.width(), bounds.height()),
                     Qt::AlignCenter, text);
    painter.restore();
}

void HolePreview::wheelEvent(QWheelEvent* event)
{
    const double z = m_zoom;
    const double n = event->angleDelta().y() > 0 ? z + kZoomStep : z - kZoomStep;
    // At either limit the event goes to QWidget, which ignores it, so a parent can scroll instead.
    // Comparing exactly works because both limits are reached by assigning the constant itself,
    // not by adding steps.
    if ((n < 1.0 && z == 1.0) || (n > kMaxZoom && z == kMaxZoom)) {
        QWidget::wheelEvent(event);
        return;
    }
    if (n <= 1.0) {
        // Starting again from identity drops the shifts left by zooming about different points, so
        // the face is centred again at zoom 1.
        m_zoomTransform = QTransform();
        m_zoom = 1.0;
    } else {
        zoomTo(std::min(n, kMaxZoom), event->position());
    }
    event->accept();
    update();
}

void HolePreview::zoomTo(double target, const QPointF& about)
{
    const QPointF at(std::round(about.x()), std::round(about.y()));
    // The step is relative to the zoom already applied: going from 2.0 to 2.1 scales by 1.05.
    const double factor = target / m_zoom;
    QTransform step;
    // Moves the point to the origin, scales, and moves it back, so what lies under the cursor
    // stays there.
    step.translate(at.x(), at.y());
    step.scale(factor, factor);
    step.translate(-at.x(), -at.y());
    // QTransform applies the left operand first. The cursor position is in widget pixels, which is
    // the space after the earlier zoom, so the new step has to come last.
    m_zoomTransform = m_zoomTransform * step;
    m_zoom = target;
}

} // namespace Widgets
