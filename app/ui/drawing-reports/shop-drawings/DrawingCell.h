#pragma once

#include "Drawings/DrawingScale.h"

#include <QRectF>
#include <QString>

#include <optional>

class CDimensionDrawing;
class QPainter;
namespace render {
class Object;
}

// One printed cell of a saved drawing: a grey title bar, the container's picture with the
// drawing's lines framed by the scale mode, and the scale label at the bottom left. The
// picture goes through the main layout's Image view, which is left as it was.
class DrawingCell
{
public:
    struct Options
    {
        DrawingScale::Mode mode = DrawingScale::Mode::Automatic;
        double manualScale = 1;
        // The project's units: the scale's factor and the label's unit and number form.
        bool imperial = false;
        // Reserve the label's bar and print the label when the scale is named.
        bool labelled = true;
        // Fractions in the dimension labels; none: as the drawing's own view shows them.
        std::optional<bool> fractions;
        bool wireframe = true;
        bool unitBoxes = true;
        int fontSize = 16;
    };

    // The names of the cell titles by view type; empty for the perspective and any other type.
    static QString viewName(int viewType);
    // Paints the cell; without an Image view, only its outline and title.
    static void paint(QPainter& painter, const QRectF& cell, const QString& title, CDimensionDrawing& drawing,
                      render::Object* object, const Options& options, double millimetresPerDot);
    // The label of a scale, "Scale in mm 1:0.422" or with inches and a fraction.
    static QString scaleLabel(double scale, bool imperial);
};
