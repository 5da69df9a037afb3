#pragma once

#include "ui/dockable-tool-panel/CAbstractForm.h"
#include "MainView/Ui_MainViewProjectClass.h"
#include "MainView/IMainViewProject.h"

#include <QHash>
#include <QMenu>

#include <deque>
#include <memory>

class OgreForm;
class RegistryHoleViewSide;
class RegistryRenderSides;

namespace render {
class OgreView;
}

// The central widget of the workspace: a stack of the main views, an item preview and a hole
// preview, shown by a stack of display modes so that a preview entered over another returns
// to it. While it lives the model's render sides and the hole tools' view side work on the
// main registry. It switches tool bar buttons off while the surface-edit and shrink-stretch
// tools are on.
class MainViewProject : public CAbstractForm, public IMainViewProject
{
    Q_OBJECT

public:
    enum DisplayMode { None = 0, Views = 1, ItemPreview = 2, HolePreview = 3 };

    explicit MainViewProject(QWidget* parent);
    ~MainViewProject() override;

    // Views when no mode was entered.
    DisplayMode getDisplayMode() const;
    // The current mode again is ignored.
    void pushDisplayMode(DisplayMode mode);
    // Only the mode on top is left; None leaves whatever is on top.
    void popDisplayMode(DisplayMode mode);

    OgreForm* mainViewForm() const { return m_ui.widgetViews; }
    PreviewLayout* getPreviewLayout() const { return m_ui.previewView; }
    Widgets::HolePreview* getHolePreview() const { return m_ui.holePreviewWidget; }
    int currentPage() const;

    int numberOfViews() const override;
    void setViewNum(int views) override;

public slots:
    void setSelectionEnabled(bool on);
    void onModelChanged(const std::vector<CActionInfo>& records);

signals:
    void showPhotoRender(render::OgreView* view);
    void showCoordinateSystem(bool on);
    // A main view's context menu, before it opens: the window adds its item entries.
    void viewContextMenuCall(render::OgreView* view, QMenu* menu);
    void rotateAroundCornerRequest(int corner);

protected:
    ICommand* RealApply() override { return nullptr; }
    void RealUpdate(IModel* model, eElementChangeSource source, ActionDetails* details) override;
    bool RealVerify() override { return true; }
    bool FilterUpdateSources(eElementChangeSource) const override { return false; }

private:
    void setupPreviewLayout();
    void updateDisplayMode();
    void forwardViewSignals();

    std::unique_ptr<RegistryRenderSides> m_renderSides;
    std::unique_ptr<RegistryHoleViewSide> m_holeSide;
    Ui_MainViewProjectClass m_ui;
    std::deque<DisplayMode> m_modes;
    QHash<int, int> m_pages;
};
