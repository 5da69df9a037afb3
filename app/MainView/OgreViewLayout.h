#pragma once

#include "View.h"
#include "Views/ViewLayout.h"

#include <ctime>
#include <map>
#include <vector>

class BreadcrumbsController;
class IDimensioningToolbar;
class QGridLayout;
class RenderViewWidget;

namespace render {
class IDimensioningCoordinator;
class OgreView;
} // namespace render

// The views of the main view form: eight view cells, one per view type, of which one to four
// are shown in a grid chosen from four fixed layout sets, under the project breadcrumb bar.
// Dialogs, reports and previews reach the main views through ms_pInstance. Cell 8 (Image) is
// never placed and serves off-screen pictures. While a project loads, repaints are throttled.
class OgreViewLayout : public render::ViewLayout
{
    Q_OBJECT

public:
    // One cell's place in a layout set.
    struct LayoutItem
    {
        int cell;
        int row;
        int column;
        int rowSpan;
        int columnSpan;
    };

    // States of the repaint throttle; the main view form sets ModelCleared and LoadFinished.
    enum RepaintState
    {
        ModelCleared = 0,
        LoadFinished = 1,
        Loading = 2,
        Free = 3
    };

    static constexpr int kCellCount = 8;
    // Whole seconds between throttled repaints while a project loads.
    static constexpr std::time_t kThrottleSeconds = 3;

    // The main layout, or null; cleared when that layout is destroyed.
    static OgreViewLayout* ms_pInstance;

    // The main flag makes this layout ms_pInstance.
    OgreViewLayout(QWidget* parent, bool main);
    ~OgreViewLayout() override;

    void initialize() override;
    void onExplodeModeToggled(bool on) override;
    void onAbsoluteCoordSysChangedToggled(bool on) override;
    // Below 1 is logged and shows one view; above 4 shows four.
    void setViewLayout(int count) override;
    void setViewNum(int count) { setViewLayout(count); }

    // Null before the first setViewLayout.
    render::OgreView* getTopLeftView() const;
    // The cell at the grid's last row and column (a spanning cell too); null, after a
    // warning, without a grid or a cell there.
    RenderViewWidget* getBottomRightView() const;
    // The first view in cell order of the type (shown unless visibleOnly is false); else
    // cell 1's view with fallback, or null.
    render::OgreView* getView(render::View::ViewType type, bool fallback, bool visibleOnly) const;
    render::OgreView* getLastPerspective(bool fallback) const;
    render::OgreView* getViewBySelfNumber(int number, bool fallback, bool visibleOnly) const;
    // cell in 1..8.
    render::OgreView* getOgreView(int cell) const;
    IDimensioningToolbar* getDimToolbar(int cell) const;
    render::IDimensioningCoordinator* getDimCoordinator(int cell) const;
    RenderViewWidget* getCell(int cell) const;
    const std::vector<LayoutItem>& layoutSet(int count) const;

    void zoomToFit();
    void reloadExplodeMode();
    void pauseRendering(bool pause);

    // The throttled repaint; the argument is not used.
    void repaint(bool unused);
    // Marks every view for redraw and repaints the widget at once; the argument is not used.
    void _repaint(bool unused);
    int repaintState() const { return m_repaintState; }
    void setRepaintState(int state) { m_repaintState = state; }
    void resetRepaintTimer();
    // True when at least kThrottleSeconds whole seconds passed since resetRepaintTimer.
    bool updateRepaintTimer() const;
    // The throttle's clock, whole seconds; the C library's time unless a test sets another.
    using Clock = std::time_t (*)();
    void setClock(Clock clock) { m_clock = clock; }

    // The cells' tool bar switches.
    void setMaxViewsCount(int count);
    void setViewCountVisible(bool visible);
    void setViewCountEnabled(bool enabled);
    void setViewsToolbarEnabled(bool enabled, bool countButton, bool viewButton, bool zoomButton);

signals:
    void windowsCountSelected(int count);

private:
    void prepareLayoutSets();
    void createCell(int number);
    void hideAllCells();
    void placeCells();
    template <class Call>
    void forCellsDownward(Call call);

    std::map<int, RenderViewWidget*> m_cells;
    std::vector<std::vector<LayoutItem>> m_layoutSets;
    int m_repaintState = Free;
    std::time_t m_lastThrottledRepaint = 0;
    std::vector<IDimensioningToolbar*> m_dimToolbars;
    std::vector<render::IDimensioningCoordinator*> m_dimCoordinators;
    QWidget* m_breadcrumbWidget = nullptr;
    QGridLayout* m_grid = nullptr;
    Clock m_clock;
};
