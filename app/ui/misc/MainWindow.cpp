#include "ui/misc/MainWindow.h"

#include "Utils/macOSHelpers.h"

#include <QCloseEvent>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace
{
constexpr int kScreenMargin = 6;
}

MainWindow::MainWindow()
    : m_screens(new QStackedWidget(this))
{
    setObjectName(QStringLiteral("mainWindowObject"));
    macOSHelpers::applyDefaultColorSpace(winId());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kScreenMargin, kScreenMargin, kScreenMargin, kScreenMargin);
    layout->addWidget(m_screens);
    setStyleSheet(QStringLiteral(
        "#mainWindowObject { background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #194fb4, "
        "stop: 1 #123f91); }QTabBar{ background-color: white; }QStackedWidget { background-color: transparent; }"));
}

void MainWindow::addApplicationScreen(int index, QWidget* screen)
{
    m_screens->insertWidget(index, screen);
}

void MainWindow::showApplicationScreen(int index)
{
    m_screens->setCurrentIndex(index);
}

QWidget* MainWindow::applicationScreenAtIndex(int index) const
{
    return m_screens->widget(index);
}

int MainWindow::currentApplicationScreen() const
{
    return m_screens->currentIndex();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    emit askQuit(m_forceQuit);
    event->ignore();
}
