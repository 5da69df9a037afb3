#pragma once

#include "Model/ItemIdentifier.h"

#include <QBrush>
#include <QPen>
#include <QPixmap>
#include <QRectF>
#include <QWidget>

#include <map>
#include <vector>

class BoardGraphicsItem;
class COptimizedPiece;
class CuttingLayoutGraphicsView;
class IMaterial;
class OptimizationResults;
class QGraphicsItem;
class QGraphicsScene;
class QGraphicsSimpleTextItem;

// Draws one sheet of a run: the sheet with its material's texture, the pieces outlined and
// numbered (waste marked "W"), and on request coordinate labels with guide lines, holes and
// the sheet's dimension arrows. The long side always lies horizontal.
class CuttingLayoutDrawingControl : public QWidget
{
    Q_OBJECT
public:
    enum ePenType
    {
        ePiecePen = 0,
        eLabelPen = 1,
        eSupportingLinePen = 2,
        eDimensionArrowPen = 3,
        eHolePen = 4
    };
    enum eBrushType
    {
        eNormalBrush = 0,
        eSelectedBrush = 1
    };

    explicit CuttingLayoutDrawingControl(QWidget* parent = nullptr);
    ~CuttingLayoutDrawingControl() override;

    // The sheet index must be valid and the control cleared first.
    void loadSheet(const OptimizationResults& results, int sheet);
    // The sheet at its exact size; a missing material or image draws it white.
    void setMaterialSheet(double longSide, double shortSide, const IMaterial* material, bool rotateTexture);
    // Swap transposes a piece given in a sheet whose first side is the shorter.
    void addPiece(const COptimizedPiece& piece, bool swap);
    void clear();
    void RestoreRect();
    void fitContentToView();

    // These two act at the next loadSheet.
    void setShowDimLumber(bool show);
    void setShowHoles(bool show);
    // Pieces and sheets drawn afterwards follow it.
    void setWireFrameMode(bool on);
    // Selects every piece numbered so and deselects the others, without selectedPieceChanged.
    void selectPiece(unsigned partNumber);
    // The whole drawing on white; a null pixmap when nothing is drawn.
    QPixmap getCutLayoutPixmap() const;

    QPen pen(int penType) const;
    QBrush brush(int brushType) const;
    QGraphicsScene* scene() const;
    CuttingLayoutGraphicsView* view() const;
    // Scene units per sheet length unit of the current sheet.
    double scale() const;
    const std::vector<BoardGraphicsItem*>& pieces() const;

    // Texts as fractions; the owner sets it for imperial projects.
    bool imperialUnits = false;

signals:
    void selectedPieceChanged(const ItemIdentifier& identifier);

private:
    struct Extent
    {
        QRectF drawn;
        // Sheet units along the drawn horizontal and vertical axes.
        double ha, hb, va, vb;
    };

    void applyColours();
    void addSheetDimensions(double longSide, double shortSide);
    QGraphicsSimpleTextItem* makeLabel(const QString& text, QGraphicsItem* parent) const;
    bool collides(const QGraphicsItem* label) const;
    void addCoordinateLabels(BoardGraphicsItem* item, const Extent& extent);
    // The length a coordinate read back from the engine stands for, as its label shows it.
    double trueCoordinate(double value) const;
    void addLine(const QPointF& from, const QPointF& to, int penType, double z);
    void addMarginItem(const QGraphicsItem* item);
    void addHoles(BoardGraphicsItem* item, const COptimizedPiece& piece, const QRectF& drawn, bool swap);
    void onSelectionChanged();

    CuttingLayoutGraphicsView* m_view;
    QGraphicsScene* m_scene;
    std::map<int, QPen> m_pens;
    std::map<int, QBrush> m_brushes;
    QRectF m_rememberedRect;
    double m_scale = 1.0;
    std::vector<BoardGraphicsItem*> m_pieces;
    // What the scene holds beyond the sheet's edges (labels, guide and dimension lines, the
    // sheet's texts), which coordinate labels are checked against; the scene owns them. Their
    // scene bounds are kept beside them, as they never move.
    std::vector<const QGraphicsItem*> m_marginItems;
    std::vector<QRectF> m_marginBounds;
    int m_viewBoxWidth = 580;
    int m_viewBoxHeight = 335;
    bool m_showDimensions = false;
    bool m_showHoles = true;
    double m_sceneWidth = 0.0;
    double m_sceneHeight = 0.0;
    double m_arrowZ = -30.0;
    double m_sheetZ = -1000.0;
    double m_pieceZ = -100.0;
    bool m_wireFrame = false;
    // The engine's step of the sheet loaded, 0 when unknown, and how many floored sides a
    // coordinate on it may sum.
    double m_engineStep = 0.0;
    int m_flooredSides = 1;
};
