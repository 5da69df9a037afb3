/*
 * Builds eight render cells once and then shows one to four of them by rebuilding the Qt layout
 * for each requested count. Cells sit in a map ordered by number, and lookups, fallbacks and
 * broadcasts walk that order. setViewLayout hides all cells, places the chosen set in a new grid
 * and then finds the bottom-right cell, so the order of its steps matters. Repaint requests pass
 * through a small state machine that drops some of them while the state is Loading.
 */
#include "MainView/OgreViewLayout.h"

#include "MainView/RenderViewWidget.h"

#include "Engine/OgreEngine.h"
#include "Shell/Config.h"
#include "Views/OgreView.h"
#include "ui/breadcrumbs/BreadcrumbsController.h"
#include "ui/breadcrumbs/BreadcrumbsWidget.h"
#include "commands/CToggleExplodeModeCommand.h"
#include "commands/IController.h"

#include <QApplication>
#include <QGridLayout>
#include <QVBoxLayout>
#include <QtDebug>

#include <algorithm>

OgreViewLayout* OgreViewLayout::ms_pInstance = nullptr;

namespace {

constexpr int kGridSpacing = 2;
constexpr int kOuterMargin = 6;

// Wraps std::time, which takes an argument, in the argument-free form that the Clock pointer
// needs.
std::time_t systemTime()
{
    return std::time(nullptr);
}

} // namespace

// Cells are built before ms_pInstance is set, so code that runs during their construction does not
// find this layout there.
OgreViewLayout::OgreViewLayout(QWidget* parent, bool main) : render::ViewLayout(parent, false), m_clock(systemTime)
{
    initialize();
    if (main)
        ms_pInstance = this;
    m_repaintState = Free;
}

OgreViewLayout::~OgreViewLayout()
{
    // A main layout created later replaces the pointer, so it is cleared only if it still refers
    // to this object.
    if (ms_pInstance == this)
        ms_pInstance = nullptr;
}

void OgreViewLayout::initialize()
{
    auto* breadcrumbs = new BreadcrumbsController(this);
    m_breadcrumbWidget = breadcrumbs->createBreadcrumbWidget();
    m_breadcrumbWidget->setParent(this);
    if (render::OgreEngine* engine = render::OgreEngine::instance()) {
        engine->createScene(engine->mSceneManager);
        const QColor light = Config::instance()->m_lightColor;
        engine->setMainLightColor(Ogre::ColourValue(light.redF(), light.greenF(), light.blueF()));
    }
    // Ascending order matters: createCell appends to the dimension vectors, which are later
    // indexed by cell number minus one.
    for (int cell = 1; cell <= kCellCount; ++cell)
        createCell(cell);
    prepareLayoutSets();
}

void OgreViewLayout::createCell(int number)
{
    auto* cell = new RenderViewWidget(number, this);
    m_dimToolbars.push_back(cell->dimToolbar());
    m_dimCoordinators.push_back(cell->coordinator());
    addView(cell->view());
    m_cells[number] = cell;
    // Every layout shows cell 1: its window is made now, not while the first project opens.
    if (number == 1)
        cell->view()->showView(true);
    else
        cell->setViewCountVisible(false);
    connect(cell, &RenderViewWidget::windowsCountSelected, this, &OgreViewLayout::windowsCountSelected);
}

void OgreViewLayout::prepareLayoutSets()
{
    // The set for n views is at index n - 1, and each entry gives cell, row, column, row span and
    // column span. With three views, cell 1 fills both rows of column 1 while cells 4 and 6 stack
    // in column 0.
    m_layoutSets = {
        {{1, 0, 0, 1, 1}},
        {{1, 0, 0, 1, 1}, {4, 0, 1, 1, 1}},
        {{1, 0, 1, 2, 1}, {4, 0, 0, 1, 1}, {6, 1, 0, 1, 1}},
        {{1, 0, 0, 1, 1}, {4, 0, 1, 1, 1}, {6, 1, 1, 1, 1}, {7, 1, 0, 1, 1}},
    };
}

// Needs a count from 1 to 4, since the index is not range-checked; setViewLayout clamps the view
// count to this range.
const std::vector<OgreViewLayout::LayoutItem>& OgreViewLayout::layoutSet(int count) const
{
    return m_layoutSets[static_cast<size_t>(count - 1)];
}

void OgreViewLayout::setViewLayout(int count)
{
    if (count < 1)
        qWarning() << "invalid number of views:" << count;
    // QWidget ignores setLayout while it still has a layout, so the old one goes first. This also
    // deletes the nested grid, hence the reset of m_grid, but not the cells, which are widgets and
    // not owned by a layout.
    delete layout();
    m_grid = nullptr;
    // A count of 0 becomes 1 and 6 becomes 4. The count is stored before placeCells, which reads
    // it back to choose the set.
    setViewCount(count < 1 ? 1 : std::min(count, static_cast<int>(m_layoutSets.size())));
    hideAllCells();
    placeCells();
    auto* box = new QVBoxLayout;
    box->setSpacing(0);
    box->setContentsMargins(kOuterMargin, kOuterMargin, kOuterMargin, kOuterMargin);
    box->addWidget(m_breadcrumbWidget);
    box->addLayout(m_grid);
    setLayout(box);
    // Valid only after placeCells has filled the grid. With three views this is cell 1, whose span
    // reaches row 1, column 1; with four it is cell 6.
    RenderViewWidget* bottomRight = getBottomRightView();
    for (const auto& [number, cell] : m_cells) {
        cell->setViewCount(viewCount());
        cell->setHelpButtonVisible(cell == bottomRight);
    }
}

// Resets every cell, including maximized state, so that placeCells only has to switch the chosen
// ones back on.
void OgreViewLayout::hideAllCells()
{
    for (const auto& [number, cell] : m_cells) {
        cell->hide();
        cell->view()->showView(false);
        cell->view()->setMaximized(false);
        cell->setUpdatesEnabled(false);
    }
}

void OgreViewLayout::placeCells()
{
    // A fresh grid is needed because a QGridLayout does not reduce its row and column counts when
    // items leave, and getBottomRightView relies on those counts.
    m_grid = new QGridLayout;
    m_grid->setContentsMargins(0, 1, 0, 1);
    m_grid->setSpacing(kGridSpacing);
    for (const LayoutItem& item : layoutSet(viewCount())) {
        const auto found = m_cells.find(item.cell);
        if (found == m_cells.end())
            continue;
        RenderViewWidget* cell = found->second;
        cell->setUpdatesEnabled(true);
        cell->show();
        cell->view()->showView(true);
        m_grid->addWidget(cell, item.row, item.column, item.rowSpan, item.columnSpan);
    }
}

// Reads the layout set, not the grid: cell 1 for one, two or four views, cell 4 for three.
render::OgreView* OgreViewLayout::getTopLeftView() const
{
    if (viewCount() == 0)
        return nullptr;
    for (const LayoutItem& item : layoutSet(viewCount())) {
        if (item.row == 0 && item.column == 0)
            return getCell(item.cell) ? getCell(item.cell)->view() : nullptr;
    }
    return nullptr;
}

RenderViewWidget* OgreViewLayout::getBottomRightView() const
{
    if (!m_grid) {
        qWarning() << "OgreViewLayout is not a grid!";
        return nullptr;
    }
    const int row = m_grid->rowCount() - 1;
    const int column = m_grid->columnCount() - 1;
    QLayoutItem* item = m_grid->itemAtPosition(row, column);
    if (!item) {
        qWarning() << "no item at" << row << column;
        return nullptr;
    }
    return qobject_cast<RenderViewWidget*>(item->widget());
}

render::OgreView* OgreViewLayout::getView(render::View::ViewType type, bool fallback, bool visibleOnly) const
{
    for (const auto& [number, cell] : m_cells) {
        render::OgreView* view = cell->view();
        if (view->viewType() == type && (!visibleOnly || view->isVisible()))
            return view;
    }
    // The fallback is cell 1's view whatever its type, even if it is hidden and visibleOnly is
    // set.
    return fallback ? getOgreView(1) : nullptr;
}

// Picks the lowest-numbered cell whose view is a visible perspective.
render::OgreView* OgreViewLayout::getLastPerspective(bool fallback) const
{
    return getView(render::View::VT_PERSPECTIVE, fallback, true);
}

// Compares the view's own viewNumber, not the cell number that keys the map.
render::OgreView* OgreViewLayout::getViewBySelfNumber(int number, bool fallback, bool visibleOnly) const
{
    for (const auto& [cellNumber, cell] : m_cells) {
        render::OgreView* view = cell->view();
        if (view->viewNumber() == number && (!visibleOnly || view->isVisible()))
            return view;
    }
    return fallback ? getOgreView(1) : nullptr;
}

RenderViewWidget* OgreViewLayout::getCell(int cell) const
{
    const auto found = m_cells.find(cell);
    return found == m_cells.end() ? nullptr : found->second;
}

// Throws std::out_of_range for an unknown cell, where getCell returns null.
render::OgreView* OgreViewLayout::getOgreView(int cell) const
{
    return m_cells.at(cell)->view();
}

IDimensioningToolbar* OgreViewLayout::getDimToolbar(int cell) const
{
    // Cell 1 is at index 0. A cell of 0 wraps to a huge index, so at() throws.
    return m_dimToolbars.at(static_cast<size_t>(cell - 1));
}

render::IDimensioningCoordinator* OgreViewLayout::getDimCoordinator(int cell) const
{
    return m_dimCoordinators.at(static_cast<size_t>(cell - 1));
}

// Visits cells from 8 down to 1, so cell 1 is handled last.
template <class Call>
void OgreViewLayout::forCellsDownward(Call call)
{
    for (auto it = m_cells.rbegin(); it != m_cells.rend(); ++it)
        call(it->second->view());
}

void OgreViewLayout::zoomToFit()
{
    for (const auto& [number, cell] : m_cells)
        cell->view()->fitToObject();
}

void OgreViewLayout::reloadExplodeMode()
{
    forCellsDownward([](render::OgreView* view) { view->reloadExplodeMode(); });
}

void OgreViewLayout::onExplodeModeToggled(bool on)
{
    // Qt stacks override cursors, so this call must be matched by the restore below.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    GET_CONTROLLER()->executeCommand(CToggleExplodeModeCommand::create(on), nullptr);
    QApplication::restoreOverrideCursor();
}

void OgreViewLayout::onAbsoluteCoordSysChangedToggled(bool on)
{
    forCellsDownward([on](render::OgreView* view) { view->enterAbsoluteCoordSysMode(on); });
}

void OgreViewLayout::pauseRendering(bool pause)
{
    forCellsDownward([pause](render::OgreView* view) { view->pauseRendering(pause); });
}

// After ModelCleared the first request paints and enters Loading, where requests within the
// interval are dropped, not queued. LoadFinished paints once regardless of the timer and returns
// to Free, where every request paints.
void OgreViewLayout::repaint(bool unused)
{
    switch (m_repaintState) {
    case ModelCleared:
        m_repaintState = Loading;
        _repaint(unused);
        // Stamped after painting here, so the time this first paint takes does not count towards
        // the interval.
        resetRepaintTimer();
        break;
    case LoadFinished:
        m_repaintState = Free;
        _repaint(unused);
        break;
    case Loading:
        if (updateRepaintTimer()) {
            resetRepaintTimer();
            _repaint(unused);
        }
        break;
    default: _repaint(unused); break;
    }
}

void OgreViewLayout::_repaint(bool)
{
    for (render::View* view : views())
        view->requestUpdate();
    // Qualified because this class's own repaint(bool) hides the QWidget overloads.
    QWidget::repaint();
}

void OgreViewLayout::resetRepaintTimer()
{
    m_lastThrottledRepaint = m_clock();
}

bool OgreViewLayout::updateRepaintTimer() const
{
    // With a stamp of 100, a request at 102 is refused and one at 103 passes. Since seconds are
    // whole, the real gap can be little more than two seconds.
    return m_clock() - m_lastThrottledRepaint >= kThrottleSeconds;
}

void OgreViewLayout::setMaxViewsCount(int count)
{
    for (const auto& [number, cell] : m_cells)
        cell->setMaxViewsCount(count);
}

void OgreViewLayout::setViewCountVisible(bool visible)
{
    // Cell 1 alone is switched: it is in every layout set, and createCell turned the count off in
    // the others.
    m_cells.at(1)->setViewCountVisible(visible);
}

void OgreViewLayout::setViewCountEnabled(bool enabled)
{
    m_cells.at(1)->setViewCountEnabled(enabled);
}

void OgreViewLayout::setViewsToolbarEnabled(bool enabled, bool countButton, bool viewButton, bool zoomButton)
{
    const int flags = (countButton ? RenderViewWidget::kWindowsButton : 0)
                      | (viewButton ? RenderViewWidget::kViewsButton : 0)
                      | (zoomButton ? RenderViewWidget::kZoomButton : 0);
    for (const auto& [number, cell] : m_cells) {
        cell->setToolbarEnabled(enabled, flags);
        // With viewButton false, the perspective view is switched separately; otherwise this call
        // is skipped.
        if (!viewButton)
            cell->setPerspectiveViewEnabled(enabled);
    }
}
