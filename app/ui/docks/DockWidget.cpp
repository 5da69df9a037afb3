#include "ui/docks/DockWidget.h"

#include "Utils/ResourceLoader.h"

namespace
{
void applyDockStyle(QDockWidget* dock)
{
    utilities::ResourceLoader::loadAndApplyStylesheet(dock, QStringLiteral(":/styles/dock-widget"));
}
}

DockWidget::DockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : QDockWidget(title, parent, flags)
{
    applyDockStyle(this);
}

DockWidget::DockWidget(QWidget* parent, Qt::WindowFlags flags)
    : QDockWidget(parent, flags)
{
    applyDockStyle(this);
}

void DockWidget::closeEvent(QCloseEvent* event)
{
    emit closed();
    QDockWidget::closeEvent(event);
}
