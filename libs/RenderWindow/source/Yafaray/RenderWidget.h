#pragma once

#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPoint>

class QPrinter;

namespace render {

// The image of a render view: takes the output's update events, paints the picture while it
// grows (black with "<no image data>" before the first pixels), prints and saves it.
class RenderWidget : public QLabel
{
    Q_OBJECT

public:
    explicit RenderWidget(QWidget* parent = nullptr);

    bool event(QEvent* e) override;

    void setRendering(bool rendering) { m_rendering = rendering; }
    bool isRendering() const { return m_rendering; }
    void setBorderStart(QPoint start) { m_borderStart = start; }
    QPoint borderStart() const { return m_borderStart; }
    const QImage& colorImage() const { return m_colour; }
    const QImage& alphaImage() const { return m_alpha; }
    const QPixmap& renderedPixmap() const { return m_pixmap; }

    // Picks a printer in the print dialog and prints there.
    void printImage();
    // The picture on one page, scaled to fit with its aspect ratio.
    void printImage(QPrinter& printer) const;
    // The format follows the name; with alpha the alpha image becomes the transparency.
    bool saveImage(const QString& fileName, bool withAlpha) const;
    // The label shows the finished picture.
    void finishedRender();

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QImage m_colour;
    QImage m_alpha;
    QPixmap m_pixmap;
    QPoint m_borderStart;
    bool m_rendering = true;
};

} // namespace render
