#pragma once

#include "Model/IDimensionPreviewRenderer.h"

#include "View.h"

#include <QColor>
#include <QPointF>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class OgreViewLayout;
namespace render {
class Object;
class OgreView;
class PictureScope;
} // namespace render

// Draws a drawing's picture through the layout's Image view: a copy of the drawing is opened
// there read-only, a target is rendered with it, and the copy goes again. A drawing marked for
// a silent update, and every printed one, opens and closes its copy directly on the model, so
// that the history stays as it was; otherwise through the controller, undone at once with no
// redo left.
class DimensionPreviewRenderer : public IDimensionPreviewRenderer
{
public:
    // A dimension label left out of a picture, for its painter to write as text: picture pixels,
    // origin top left; the angle in degrees clockwise, as QPainter turns.
    struct Label
    {
        QString text;
        QPointF centre;
        double angle = 0.0;
        // The height of a row of text.
        double rowHeight = 0.0;
        QColor colour;
    };

    // How one picture is taken.
    struct Picture
    {
        // Null: what the drawing's own view shows.
        render::Object* target = nullptr;
        QColor background = QColor::fromRgbF(0.8, 0.8, 1.0);
        bool wireframe = false;
        bool unitBoxes = true;
        // Printed: hints and dimension lines on, the view-dependent details shown, the view in
        // dimensioning mode with the label size, lines 1 px wide. Otherwise the small preview
        // style of the dimension element.
        bool printed = false;
        // Fractions in the labels; none: as the drawing's own view shows them.
        std::optional<bool> fractions;
        int fontSize = 16;
        // Frames the view once it has the picture's size and the drawing's lines; null: the
        // drawing's print rectangle, when it has one.
        std::function<void(render::OgreView& view)> frame;
        // When given, the labels take no glyph in the picture and are handed back here, one per row.
        std::vector<Label>* labels = nullptr;
    };

    explicit DimensionPreviewRenderer(OgreViewLayout& layout) : m_layout(layout) {}

    bool renderPreview(CDimensionDrawing& drawing, int width, int height, QPixmap& picture) override;
    // False when nothing could be drawn: no image view, no collection for the copy, no target.
    // The view's target, type, dimension style and the selection are as before afterwards.
    bool renderDrawing(CDimensionDrawing& drawing, const Picture& how, int width, int height, QPixmap& picture);

    // Between these, the image view stays at a drawing's type and target for the next drawing
    // of the same type, target and size, and turns back once, the scene shown as before the
    // list: at a drawing of another or at the close. A list takes no other pictures through the
    // image view while it is open.
    void openList();
    void closeList();
    // True while a picture is taken through the view: the picture frames it after opening and
    // before closing its drawing there, so that the opening and closing need not.
    bool framesItself(const render::OgreView& view) const;

private:
    // The image view as a list's last picture left it, and the scope that turns it back.
    struct Held
    {
        render::OgreView* image = nullptr;
        render::View::ViewType type = render::View::VT_NONE;
        render::Object* target = nullptr;
        int width = 0;
        int height = 0;
        std::shared_ptr<render::PictureScope> scene;
    };

    void release();

    OgreViewLayout& m_layout;
    render::OgreView* m_framing = nullptr;
    bool m_listOpen = false;
    std::optional<Held> m_held;
};
