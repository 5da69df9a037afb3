#pragma once

#include <QWidget>

class QStackedWidget;

// The one top-level window; it holds the application screens and never closes by itself:
// closing it asks the main window controller.
class MainWindow : public QWidget
{
    Q_OBJECT
public:
    MainWindow();

    // Appended when the index lies beyond the end; the window takes ownership.
    void addApplicationScreen(int index, QWidget* screen);
    // The parent of the screens: a screen built as its child from the start takes the window's
    // style once, where one built elsewhere is styled again, widget by widget, when it moves in.
    QWidget* screensParent() const;
    void showApplicationScreen(int index);
    QWidget* applicationScreenAtIndex(int index) const;
    int currentApplicationScreen() const;

signals:
    void askQuit(bool force);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QStackedWidget* m_screens = nullptr;
    bool m_forceQuit = false;
};
