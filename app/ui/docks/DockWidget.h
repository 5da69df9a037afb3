#pragma once

#include <QDockWidget>

// A dock with the application's dock style that tells its owner when the user closes it.
class DockWidget : public QDockWidget
{
    Q_OBJECT
public:
    DockWidget(const QString& title, QWidget* parent = nullptr, Qt::WindowFlags flags = {});
    explicit DockWidget(QWidget* parent = nullptr, Qt::WindowFlags flags = {});

signals:
    // Before the dock hides.
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;
};
