#pragma once

#include "Forms/ToolSetupWindow.h"

#include <QPointer>

class IShrinkStretchManager;
class MainViewProject;
class PV_V21;

// The tool setups' services of the workspace window with its 3D views: the item and hole
// previews of the central widget, selection in the views, the shrink/stretch switches of the
// main view form's tool and pictures of the project through the views layout. The workspace
// installs it once its central widget exists.
class WorkspaceToolSetupWindow : public ToolSetupWindow
{
public:
    WorkspaceToolSetupWindow(PV_V21& window, MainViewProject& views);

    PreviewLayout* getPreviewLayout() const override;
    void enterPreviewMode() override;
    void exitPreviewMode() override;
    Widgets::HolePreview* getHolePreview() const override;
    void enterHolePreviewMode() override;
    void exitHolePreviewMode() override;
    void setSelectionEnabled(bool on) override;
    // Null until the views carry a shape editor.
    OgreContourEditor* getTopLeftContourEditor() const override;
    // Without a shrink/stretch tool in the main view form, switching it on tells the user so.
    void toggleShrinkStretch(bool on) override;
    void toggleShrinkStretchAndBatchMove() override;
    QPixmap projectScreenshot(IEntity* project, const QSize& size) const override;

private:
    IShrinkStretchManager& shrinkStretch() const;

    PV_V21& m_window;
    QPointer<MainViewProject> m_views;
};
