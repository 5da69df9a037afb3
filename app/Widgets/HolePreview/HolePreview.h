#pragma once

#include "Model/HoleType.h"
#include "Model/ItemIdentifier.h"

#include <QBrush>
#include <QPointF>
#include <QSize>
#include <QTransform>
#include <QWidget>

#include <vector>

class CBoard;
class QPainter;
class QPen;

namespace Widgets {

// The dimensioned 2D drawing of one board face or edge face: its outline filled with the
// board's material, the holes already on it, the edited hole with its copies, and dimension
// lines for the face size and the edited hole's position and size. Face values: A from the
// face's bottom edge, B from its left edge, width along B (the diameter of a round hole),
// height along A. The wheel zooms about the cursor. The board is kept by its identifier and
// looked up at every paint; a board that is gone, or a widget under 60 pixels, paints nothing.
class HolePreview : public QWidget
{
public:
    struct HoleParameters
    {
        HoleType type = eUndefinedHole;
        double coordinateA = 0.0;
        double coordinateB = 0.0;
        double width = 0.0;
        double height = 0.0;
    };

    explicit HolePreview(QWidget* parent = nullptr);
    ~HolePreview() override;

    // The margin kept on each side of the face.
    static int getHeaderSize();
    QSize sizeHint() const override;
    void setSizeHint(int width, int height);

    // Forgets the board, the holes and the face; the zoom and the size hint stay.
    void reset();
    void setBoard(CBoard* board);
    void setHoleType(HoleType type, bool edge);
    void setSelectedFaceIndex(int index);
    void setHolePositionAndDimensions(double coordinateA, double coordinateB, double width, double height);
    // x = coordinate B, y = coordinate A of each copy.
    void setClonedHolesPositions(const std::vector<QPointF>& positions);
    void addFixedHole(HoleType type, double coordinateA, double coordinateB, double width, double height);

protected:
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    CBoard* resolveBoard() const;
    void updateBoardPreview(const CBoard& board);
    void updateFlipXY(const CBoard& board);
    // The face's outline in project units, with the face's width and height.
    std::vector<QPointF> surfaceFace(const CBoard& board, double& width, double& height) const;
    std::vector<QPointF> edgeFace(const CBoard& board, double& width, double& height) const;
    void drawPreview(QPainter& painter);
    void drawFace(QPainter& painter) const;
    void drawHoles(QPainter& painter) const;
    void drawDimensions(QPainter& painter) const;
    void drawHoleSize(QPainter& painter) const;
    void drawHole(QPainter& painter, const HoleParameters& hole) const;
    void drawHole(QPainter& painter, const HoleParameters& hole, const QPen& pen, const QBrush& brush) const;
    void drawText(QPainter& painter, int x, int y, const QString& text, double angle, bool flip) const;
    void zoomTo(double target, const QPointF& about);

    QSize m_preferredSize{120, 120};
    ItemIdentifier m_board;
    bool m_hasBoard = false;
    std::vector<HoleParameters> m_fixedHoles;
    QSizeF m_drawnSize;
    QSizeF m_faceSize;
    std::vector<QPointF> m_outline;
    QBrush m_boardBrush;
    int m_selectedFaceIndex = 0;
    double m_scale = 1.0;
    bool m_flipX = false;
    bool m_flipY = false;
    bool m_needsUpdate = false;
    HoleParameters m_hole;
    bool m_isEdge = false;
    std::vector<QPointF> m_clonedHolePositions;
    double m_zoom = 1.0;
    QTransform m_zoomTransform;
};

} // namespace Widgets
