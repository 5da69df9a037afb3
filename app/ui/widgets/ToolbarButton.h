#pragma once

#include <QPushButton>

// The main tool bar's button: a fixed icon area followed by the text.
class ToolbarButton : public QPushButton
{
    Q_OBJECT
public:
    static constexpr int kIconAreaWidth = 48;
    static constexpr int kIconAreaHeight = 32;

    using QPushButton::QPushButton;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};
