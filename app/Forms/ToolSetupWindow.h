#pragma once

#include <QPixmap>
#include <QSize>

#include <vector>

namespace Widgets {
class HolePreview;
} // namespace Widgets
class IEntity;
class OgreContourEditor;
class PreviewLayout;

// What the tool setups of the dock use of the main window and its 3D views. This base stands
// for a window without 3D views: no previews and no contour editor, modes that do nothing,
// and the board edges selected in the engine's selection manager. The workspace installs
// the window's own services once its 3D views exist.
class ToolSetupWindow
{
public:
    virtual ~ToolSetupWindow() = default;

    virtual PreviewLayout* getPreviewLayout() const { return nullptr; }
    virtual void enterPreviewMode() {}
    virtual void exitPreviewMode() {}
    virtual Widgets::HolePreview* getHolePreview() const { return nullptr; }
    virtual void enterHolePreviewMode() {}
    virtual void exitHolePreviewMode() {}
    virtual void setSelectionEnabled(bool) {}
    // The contour editor of the top-left view; null without views.
    virtual OgreContourEditor* getTopLeftContourEditor() const { return nullptr; }
    virtual void toggleShrinkStretch(bool) {}
    virtual void toggleShrinkStretchAndBatchMove() {}
    // The edge indices of the selected board edges, in selection order.
    virtual std::vector<int> selectedEdgeIndices() const;
    // A square picture of the project in the main view; null without views.
    virtual QPixmap projectScreenshot(IEntity* project, const QSize& size) const;
};
