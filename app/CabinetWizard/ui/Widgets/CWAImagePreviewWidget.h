#pragma once

#include <QPixmap>
#include <QRect>
#include <QWidget>

class QToolButton;

namespace CabinetBuilder {

// The tile's picture with its rounded mask, selected state and remove button.
class CWAImagePreviewWidget : public QWidget
{
    Q_OBJECT
public:
    // The picture's side, in pixels.
    static constexpr int kImageSize = 100;

    CWAImagePreviewWidget(bool removable, QWidget* parent);
    void setPixmap(const QPixmap& pixmap);
    void setPixmap(const QString& path);
    void setRemovable(bool removable);
    bool selected() const { return m_selected; }
    void setSelected(bool selected);
    const QPixmap& pixmap() const { return m_pixmap; }

signals:
    void removeConfiguration();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void setupRemoveButton();

    QPixmap m_pixmap;
    QRect m_rect{0, 0, kImageSize, kImageSize};
    int m_radius = 8;
    bool m_selected = false;
    bool m_removable = false;
    QToolButton* m_removeButton = nullptr;
};

} // namespace CabinetBuilder
