#pragma once

#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGraphicsView>

class QPushButton;

// One image, fitted to the view (its longer side) or at 1:1, switched by a button that only
// shows when the fitted image overflows the view.
class ImageViewerWidget : public QGraphicsView
{
    Q_OBJECT
public:
    explicit ImageViewerWidget(QWidget* parent = nullptr);

    void setPixmap(const QPixmap& pixmap);
    void scaleToFit();
    // 1.0 before the first image, which has no size to fit.
    double scaleToFitValue() const;
    void scale(double factor);
    bool isFitting() const { return m_fit; }
    QPushButton* scaleButton() const { return m_scaleButton; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void onScaleClicked(bool checked);

    QGraphicsScene m_scene;
    QGraphicsPixmapItem m_item;
    QPushButton* m_scaleButton;
    bool m_fit = true;
};
