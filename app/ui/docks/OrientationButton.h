#pragma once

#include <QPushButton>

// A push button that can stand on its side: vertical buttons draw their text running downwards
// and report a transposed size hint. Tells when the mouse enters and leaves it.
class OrientationButton : public QPushButton
{
    Q_OBJECT
public:
    explicit OrientationButton(QWidget* parent = nullptr);
    OrientationButton(const QString& text, QWidget* parent = nullptr);
    OrientationButton(const QIcon& icon, const QString& text, QWidget* parent = nullptr);

    Qt::Orientation orientation() const { return m_orientation; }
    void setOrientation(Qt::Orientation orientation);
    QSize sizeHint() const override;

signals:
    void hoverStart();
    void hoverEnd();

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void init();

    Qt::Orientation m_orientation = Qt::Horizontal;
};
