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
