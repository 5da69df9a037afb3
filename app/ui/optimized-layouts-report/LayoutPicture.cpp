/*
 * Sets the widget's wireframe and dimension modes before loading one sheet, then lets its drawing
 * control, when there is one, paint the pixmap; clearing the view first keeps an earlier sheet out
 * of the picture.
 */
#include "ui/optimized-layouts-report/LayoutPicture.h"

#include "optimizer/ui/CuttingGraphics/CuttingLayoutDrawingControl.h"
#include "optimizer/ui/CuttingLayoutWidget.h"

QPixmap renderLayoutPicture(CuttingLayoutWidget& widget, int sheet, bool wireframe, bool dimensions,
                            const QString& background)
{
    widget.clearView();
    widget.setLayoutWireFrameMode(wireframe);
    widget.setLayoutShowDimension(dimensions);
    widget.loadView(sheet, dimensions);
    QPixmap picture;
    if (CuttingLayoutDrawingControl* drawing = widget.getDrawingControl()) {
        drawing->setStyleSheet(background);
        picture = drawing->getCutLayoutPixmap();
    }
    widget.clearView();
    return picture;
}
