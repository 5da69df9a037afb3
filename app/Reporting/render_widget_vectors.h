#pragma once

class QPainter;
class QPoint;
class QWidget;

namespace reporting {

// Paints the whole widget with its background and children at the offset from the painter's
// origin as drawing commands. QWidget::render alone turns a printer's page into a picture of
// pixels, so a PDF would lose its text.
void render_widget_vectors(QWidget& widget, QPainter& painter, const QPoint& offset);

} // namespace reporting
