#pragma once

#include <QWidget>

class QLabel;
class Switcher;

// A switcher between two labelled alternatives; the active side's label is highlighted.
class SwitchWidget : public QWidget
{
    Q_OBJECT
public:
    explicit SwitchWidget(QWidget* parent = nullptr);

    void setLeftLabel(const QString& text);
    void setRightLabel(const QString& text);
    void activateLeft(bool animated);
    void activateRight(bool animated);
    bool leftChecked() const;

signals:
    void activatedLeft();
    void activatedRight();

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void activate(QLabel* active, QLabel* other, int location, bool animated);
    void setHover(bool hover);

    Switcher* m_switcher;
    QLabel* m_leftLabel;
    QLabel* m_rightLabel;
};
