#pragma once

#include "Model/ItemIdentifier.h"

#include <QPointF>
#include <QRectF>

#include <string>
#include <vector>

class CAssembly;
class CBoard;
class CHole;

// One placed board or one waste piece on a sheet, in the sheet's frame: x along its first
// side, y along its second. Keeps raw pointers into the project that produced it.
class COptimizedPiece
{
public:
    // A hole of the board as seen on its up face, in piece coordinates.
    struct Hole
    {
        QRectF rect;
        // Drawn as the ellipse inscribed in rect, else as rect.
        bool elliptic = false;
    };

    // With a board, takes its face sides and identifier; a null board makes a waste piece's
    // data (the caller clears isBoard).
    explicit COptimizedPiece(CBoard* board = nullptr, CAssembly* assembly = nullptr,
                             bool rotated = false);

    std::string getBoardName() const;
    // The board's name after the names of the doors, drawers and hardware that hold it.
    std::string getFullBoardName() const;
    std::string getAssemblyName() const;
    std::string getContainerName() const;

    // Rebuilds holes from the board's two faces for the current surfaceIndex.
    void updateHoles();
    // False when the hole does not show on the up face. The hole is placed from the edges of
    // the cut outline (the face less its bands, plus joinery beyond the edge), as the up face
    // shows it from above, turned as the piece lies on the sheet.
    bool makeHolePiece(const CHole& hole, int upFace, Hole& piece) const;
    // Rebuilds outline from the board's cut outline for the current surfaceIndex; leaves it
    // empty for a rectangular board (and a slanted one), whose outline is rect.
    void updateOutline();

    QRectF rect;
    std::vector<Hole> holes;
    // The board's cut outline in piece coordinates, in outline order, a curved edge as the
    // points at sixteen even steps of its parameter; empty when the piece is its rectangle.
    std::vector<QPointF> outline;
    CAssembly* assembly = nullptr;
    CBoard* board = nullptr;
    ItemIdentifier identifier;
    // The engine turned the piece from the sides it was given.
    bool rotated = false;
    // The sides given to the engine put the face length across the sheet (along x).
    bool lengthAcross = true;
    bool isBoard = true;
    // Face side across the grain.
    double width2D = 0.0;
    // Face side along the grain.
    double length2D = 0.0;
    // Which of the board's two faces is up (0 or 1).
    int surfaceIndex = 0;
    unsigned partNumber = 0;

private:
    struct FacePlacement;
    static constexpr int kCurveSteps = 16;

    FacePlacement facePlacement(int upFace) const;
    static QPointF onPiece(const FacePlacement& placement, const QPointF& inPlane);
    static QRectF onPiece(const FacePlacement& placement, const QRectF& inPlane);
};
