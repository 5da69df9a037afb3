#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

// A choice between two alternatives: a label on each side of a two-state switch. Clicking the
// switch moves to the other side.
class SwitchWidget : public QWidget
{
    Q_OBJECT
public:
    explicit SwitchWidget(QWidget* parent = nullptr);

    void setLeftLabel(const QString& text);
    void setRightLabel(const QString& text);
    // The animation flag is accepted for callers; the switch moves at once.
    void activateLeft(bool animated);
    void activateRight(bool animated);
    bool leftChecked() const;

signals:
    void activatedLeft();
    void activatedRight();

private:
    void activate(bool left);

    QPushButton* m_switcher = nullptr;
    QLabel* m_leftLabel = nullptr;
    QLabel* m_rightLabel = nullptr;
};
