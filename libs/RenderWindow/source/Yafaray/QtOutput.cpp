/*
 * Collects the ray tracer's pixels in a colour and an alpha image of the same size and posts
 * copies of them to the view. setRenderSize has to come before a render, since putPixel turns down
 * every pixel while the images are empty. Pixels are written without a lock, so the images must
 * not be replaced meanwhile.
 */
#include "Yafaray/QtOutput.h"

#include "Yafaray/GuiUpdateEvent.h"

#include <QCoreApplication>
#include <QWidget>

#include <cmath>

namespace render {

namespace {

// Cuts instead of rounding: 0.5 gives 127.5 and so 127.
int colourByte(float v)
{
    if (!(v >= 0.0f))   // also a value that is not a number
        return 0;
    if (v >= 1.0f)
        return 255;
    return static_cast<int>(v * 255.0f);
}

int alphaByte(float a)
{
    if (!(a >= 0.0f))
        return 0;
    const float v = a * 255.0f;
    return v >= 255.0f ? 255 : static_cast<int>(v);
}

} // namespace

QtOutput::QtOutput(QObject* view, QPoint borderStart) : m_view(view), m_borderStart(borderStart) {}

QtOutput::~QtOutput()
{
    clear();
}

void QtOutput::setRenderSize(const QSize& size)
{
    m_colour = QImage(size, QImage::Format_ARGB32);
    m_colour.fill(0);
    // Converting the cleared colours gives an alpha image of equal size with every byte 0, so one
    // bounds test in putPixel serves both.
    m_alpha = m_colour.convertToFormat(QImage::Format_Alpha8);
    if (auto* widget = qobject_cast<QWidget*>(m_view)) {
        widget->resize(size);
        QPalette palette = widget->palette();
        palette.setBrush(QPalette::All, QPalette::Window, QColor(20, 20, 20));
        widget->setPalette(palette);
    }
    flush();
}

void QtOutput::clear()
{
    m_colour = QImage();
    m_alpha = QImage();
    flush();
}

QPixmap QtOutput::getRenderedPixmap() const
{
    return QPixmap::fromImage(m_colour);
}

bool QtOutput::putPixel(int x, int y, const raytracer::Rgba& c, bool alpha)
{
    const int px = x + m_borderStart.x();
    const int py = y + m_borderStart.y();
    if (px < 0 || py < 0 || px >= m_colour.width() || py >= m_colour.height())
        return false;
    // Write in place: scanLine on a shared image would detach it from under the other threads.
    auto* row = reinterpret_cast<QRgb*>(m_colour.bits() + py * m_colour.bytesPerLine());
    // The colour pixel is always opaque; the real alpha goes only into the second image, or 255
    // when the caller wants none.
    row[px] = qRgba(colourByte(c.r), colourByte(c.g), colourByte(c.b), 255);
    m_alpha.bits()[py * m_alpha.bytesPerLine() + px] = static_cast<uchar>(alpha ? alphaByte(c.a) : 255);
    return true;
}

void QtOutput::flush()
{
    // The event queue owns the event, and copy() detaches its pixels from the images that are
    // still being written.
    if (m_view)
        QCoreApplication::postEvent(m_view, new GuiUpdateEvent(QRect(), m_colour.copy(), true, m_alpha.copy()));
}

void QtOutput::flushArea(int x0, int y0, int x1, int y1)
{
    if (!m_view)
        return;
    // x1 and y1 lie just outside the area, while a QRect made from two points includes both, hence
    // the - 1: x0 = 0 and x1 = 32 cover columns 0 to 31.
    const QRect area(QPoint(x0 + m_borderStart.x(), y0 + m_borderStart.y()),
                     QPoint(x1 - 1 + m_borderStart.x(), y1 - 1 + m_borderStart.y()));
    QCoreApplication::postEvent(m_view, new GuiUpdateEvent(area, m_colour.copy(area), false));
}

} // namespace render
