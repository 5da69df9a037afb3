#pragma once

#include <QSlider>

#include <memory>
#include <vector>

// A horizontal slider with labelled marks above and below its groove that only takes the
// values of its marks. Set the range through setMinimum and setMaximum of this class.
class RotationAnglesSlider : public QSlider
{
    Q_OBJECT
public:
    class Implementation;

    explicit RotationAnglesSlider(QWidget* parent = nullptr);
    RotationAnglesSlider(Qt::Orientation orientation, QWidget* parent = nullptr);
    ~RotationAnglesSlider() override;

    // Only values strictly inside the range and not yet present become marks.
    void addValueChoice(int value);
    void addValueChoices(const std::vector<int>& values);
    const std::vector<int>& valueChoices() const;
    void setMinimum(int value);
    void setMaximum(int value);
    // The slider never draws tick marks.
    void setTickPosition(QSlider::TickPosition position);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The mark whose label is drawn in the i-th place, in widget coordinates.
    QRect labelRect(int markIndex) const;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    std::unique_ptr<Implementation> m_impl;
};
