#pragma once

class CDimensionDrawing;
class QPixmap;

// Draws the preview picture of a dimension drawing off screen, through the views. The main
// views install one (CDimensionDrawing::setPreviewRenderer); without it previews stay as
// they are.
class IDimensionPreviewRenderer
{
public:
    virtual ~IDimensionPreviewRenderer() = default;
    // False when nothing could be drawn (no image view, or no target in the drawing's view);
    // the picture is then left alone.
    virtual bool renderPreview(CDimensionDrawing& drawing, int width, int height, QPixmap& picture) = 0;
};
