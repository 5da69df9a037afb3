#pragma once

#include <QPixmap>

class CuttingLayoutWidget;
class QString;

// One sheet's layout drawn by the widget's drawing control at its full size, on the given
// background style; null when nothing could be drawn. The widget's view is left cleared.
QPixmap renderLayoutPicture(CuttingLayoutWidget& widget, int sheet, bool wireframe, bool dimensions,
                            const QString& background);
