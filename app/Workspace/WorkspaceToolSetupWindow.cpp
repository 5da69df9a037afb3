#include "Workspace/WorkspaceToolSetupWindow.h"

#include "Workspace/PV_V21.h"

#include "MainView/IShrinkStretchManager.h"
#include "MainView/MainViewProject.h"
#include "MainView/OgreForm.h"
#include "MainView/OgreViewLayout.h"
#include "MainView/ViewUtils.h"
#include "Utils/RequiredHost.h"

#include "OgreContourEditor.h"
#include "Views/OgreView.h"

WorkspaceToolSetupWindow::WorkspaceToolSetupWindow(PV_V21& window, MainViewProject& views)
    : m_window(window)
    , m_views(&views)
{
}

PreviewLayout* WorkspaceToolSetupWindow::getPreviewLayout() const
{
    return m_views ? m_views->getPreviewLayout() : nullptr;
}

void WorkspaceToolSetupWindow::enterPreviewMode()
{
    m_window.enterPreviewMode();
}

void WorkspaceToolSetupWindow::exitPreviewMode()
{
    m_window.exitPreviewMode();
}

Widgets::HolePreview* WorkspaceToolSetupWindow::getHolePreview() const
{
    return m_views ? m_views->getHolePreview() : nullptr;
}

void WorkspaceToolSetupWindow::enterHolePreviewMode()
{
    m_window.enterHolePreviewMode();
}

void WorkspaceToolSetupWindow::exitHolePreviewMode()
{
    m_window.exitHolePreviewMode();
}

void WorkspaceToolSetupWindow::setSelectionEnabled(bool on)
{
    if (m_views)
        m_views->setSelectionEnabled(on);
}

OgreContourEditor* WorkspaceToolSetupWindow::getTopLeftContourEditor() const
{
    render::OgreView* view = m_views ? m_views->mainViewForm()->layout()->firstOgreView() : nullptr;
    return view ? dynamic_cast<OgreContourEditor*>(view->contourEditor()) : nullptr;
}

void WorkspaceToolSetupWindow::toggleShrinkStretch(bool on)
{
    if (m_views)
        shrinkStretch().toggleShrinkStretch(on);
}

void WorkspaceToolSetupWindow::toggleShrinkStretchAndBatchMove()
{
    if (m_views)
        shrinkStretch().toggleShrinkStretchAndBatchMove();
}

QPixmap WorkspaceToolSetupWindow::projectScreenshot(IEntity* project, const QSize& size) const
{
    if (!m_views || !project)
        return QPixmap();
    return ViewUtils::getScreenshot(project, m_views->mainViewForm()->layout(), size);
}

IShrinkStretchManager& WorkspaceToolSetupWindow::shrinkStretch() const
{
    return requiredHost(m_views->mainViewForm()->shrinkStretchManager(), "The shrink/stretch tool");
}
