#pragma once

#include "Model/IDimensionPreviewRenderer.h"

class OgreViewLayout;

// Draws a drawing's preview through the layout's Image view: a copy of the drawing is opened
// there read-only, the drawing view's target is rendered with it, and the copy goes again.
// A drawing marked for a silent update opens and closes its copy directly on the model, so
// that the history stays as it was; otherwise through the controller, undone at once with no
// redo left.
class DimensionPreviewRenderer : public IDimensionPreviewRenderer
{
public:
    explicit DimensionPreviewRenderer(OgreViewLayout& layout) : m_layout(layout) {}

    bool renderPreview(CDimensionDrawing& drawing, int width, int height, QPixmap& picture) override;

private:
    OgreViewLayout& m_layout;
};
