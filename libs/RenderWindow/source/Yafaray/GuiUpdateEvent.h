#pragma once

#include <QEvent>
#include <QImage>
#include <QRect>

namespace render {

// Pixels of a render on their way to the render view on the GUI thread: a full update carries
// copies of the colour and alpha images, an area update a copy of the area's colour pixels.
class GuiUpdateEvent : public QEvent
{
public:
    static constexpr QEvent::Type kType = static_cast<QEvent::Type>(1000);

    GuiUpdateEvent(const QRect& rect, const QImage& image, bool full, const QImage& alpha = QImage())
        : QEvent(kType), m_rect(rect), m_image(image), m_alpha(alpha), m_full(full)
    {
    }

    const QRect& rect() const { return m_rect; }
    const QImage& image() const { return m_image; }
    const QImage& alpha() const { return m_alpha; }
    bool isFull() const { return m_full; }

private:
    QRect m_rect;
    QImage m_image;
    QImage m_alpha;
    bool m_full;
};

} // namespace render
