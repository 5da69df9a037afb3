/*
 * Records the widget into a QPicture first and replays that on the target painter.
 */
#include "Reporting/render_widget_vectors.h"

#include <QPainter>
#include <QPicture>
#include <QPoint>
#include <QRegion>
#include <QWidget>

namespace reporting {

void render_widget_vectors(QWidget& widget, QPainter& painter, const QPoint& offset)
{
    QPicture recording;
    {
        // The inner scope ends the recorder, which completes the picture before it is played back.
        QPainter recorder(&recording);
        widget.render(&recorder, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    }
    painter.drawPicture(offset, recording);
}

} // namespace reporting
