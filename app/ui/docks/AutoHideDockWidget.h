#pragma once

#include <QDockWidget>

class DockTitleBarWidget;
class OrientationButton;
class QFrame;

// A dock that is auto-hidden behind a tab button at the window's edge (it pops up on hover or
// click), docked, or floating. Window layouts store and restore its state.
class AutoHideDockWidget : public QDockWidget
{
    Q_OBJECT
public:
    enum StateType : int { AutoHidden = 1, Docked = 2, Floating = 3 };

    // The tab button stays the owner's (it lives in the bar at the window's edge).
    AutoHideDockWidget(OrientationButton* tabButton, QWidget* parent = nullptr);

    void setDockWidget(QWidget* content);
    // Other values are stored and change nothing else.
    void setState(int state);
    int state() const { return m_state; }
    bool isPinned() const;
    void setOpen(bool open);
    int popupWidth() const { return m_popupWidth; }

signals:
    void openChanged(bool open);

public slots:
    void onControlClicked();
    void onControlHoverStart();
    void onControlHoverEnd();
    void onTopLevelChanged(bool floating);
    void onPinToggled(bool pinned);
    void onClose();

protected:
    void timerEvent(QTimerEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void stopHideTimer();
    void placeBesideTabBar();

    OrientationButton* m_tabButton;
    DockTitleBarWidget* m_titleBar;
    QFrame* m_contentFrame;
    int m_state = AutoHidden;
    bool m_buttonHovered = false;
    bool m_dockHovered = false;
    bool m_timerRunning = false;
    int m_popupWidth = 150;
    int m_timerId = 0;
};
