#pragma once

#include "ColorOutput.h"

#include <QImage>
#include <QPixmap>
#include <QPoint>
#include <QSize>

class QObject;

namespace render {

// The colour output of a render: the ray tracer's pixels go straight into an image (and one
// alpha byte each into a second one). With a render view, flushes post copies of the pixels to
// it as update events, so the view only ever sees them on its own thread.
class QtOutput : public raytracer::ColorOutput
{
public:
    // view may be null; it is not owned. borderStart offsets every pixel written.
    explicit QtOutput(QObject* view = nullptr, QPoint borderStart = QPoint());
    ~QtOutput() override;

    // Sizes both images (all 0) for the next render; not during one.
    void setRenderSize(const QSize& size);
    // Not during a render.
    void setBorderStart(QPoint start) { m_borderStart = start; }
    void clear();
    // GUI thread only.
    QPixmap getRenderedPixmap() const;
    QImage renderedColorImage() const { return m_colour; }
    QImage renderedAlphaImage() const { return m_alpha; }

    bool putPixel(int x, int y, const raytracer::Rgba& colour, bool alpha) override;
    void flush() override;
    void flushArea(int x0, int y0, int x1, int y1) override;

private:
    QObject* m_view;
    QPoint m_borderStart;
    QImage m_colour;
    QImage m_alpha;
};

} // namespace render
