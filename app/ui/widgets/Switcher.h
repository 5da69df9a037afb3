#pragma once

#include <QAbstractButton>
#include <QBrush>

class QPropertyAnimation;

// An animated two-state switch: a round thumb sliding in a rounded track; checked puts the
// thumb on the right.
class Switcher : public QAbstractButton
{
    Q_OBJECT
    Q_PROPERTY(int position READ getPosition WRITE setPosition)
public:
    enum Location { Left = 0, Right = 1 };
    enum MotionDirection { ToRight = 0, ToLeft = 1 };

    explicit Switcher(QWidget* parent = nullptr);

    int getPosition() const { return m_position; }
    void setPosition(int position);
    void enableAnimation(bool enable) { m_animationEnabled = enable; }
    bool animationEnabled() const { return m_animationEnabled; }
    int getThumbLocation() const;
    void setThumbLocation(int location);
    void toggle();
    void setHovered(bool hovered);

    QSize sizeHint() const override;
    QSize calculateWidgetSize() const;
    void setupDimensions();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void enterEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void onCheck();
    void onUncheck();
    void startAnimation(MotionDirection direction);
    int nearEnd() const;
    int farEnd() const;

    int m_position;
    int m_thumbCentreY;
    QPropertyAnimation* m_animation;
    QBrush m_thumbNormal;
    QBrush m_thumbHovered;
    QBrush m_thumbDisabled;
    QBrush m_thumbCurrent;
    QBrush m_trackNormal;
    QBrush m_trackHovered;
    QBrush m_trackDisabled;
    QBrush m_trackCurrent;
    bool m_animationEnabled = true;
    bool m_hovered = false;
    int m_radius;
};
