/*
 * Arranges model tiles in a scrolling flow layout, gives each an id and keeps track of the current
 * one. Tiles report clicks, double clicks and removal by signal, and the handlers find the tile
 * through sender(), so they work only when called by a tile's signal. All three handlers share
 * m_current, and they deselect the former tile with its signals blocked so that the selection
 * handler isn't entered again.
 */
#include "CabinetWizard/ui/Widgets/CWAConfigPreviewArea.h"

#include "CabinetWizard/ui/Widgets/CWAConfigPreviewWidget.h"
#include "Widgets/FlowLayout.h"

#include <QFile>

namespace CabinetBuilder {

namespace {
// Shared by every area of the process, so that ids are never reused.
int s_lastId = 0;
} // namespace

CWAConfigPreviewArea::CWAConfigPreviewArea(QWidget* parent) : QScrollArea(parent)
{
    // Lets the contents follow the width of the viewport, so that the tiles can wrap anew when the
    // area is resized.
    setWidgetResizable(true);
    auto* contents = new QWidget;
    m_layout = new FlowLayout(contents, -1, -1, -1);
    m_layout->setContentsMargins(0, 12, 0, 0);
    setWidget(contents);
}

int CWAConfigPreviewArea::addWidget(CWAConfigPreviewWidget* tile)
{
    m_layout->addWidget(tile);
    m_layout->setAlignment(tile, Qt::AlignCenter);
    moveStaticTilesLast();
    connect(tile, &CWAConfigPreviewWidget::selectionChanged, this,
            &CWAConfigPreviewArea::onPreviewWidgetSelectionChanged);
    connect(tile, &CWAConfigPreviewWidget::doubleClicked, this, &CWAConfigPreviewArea::onPreviewDoubleClicked);
    connect(tile, &CWAConfigPreviewWidget::removeConfiguration, this, &CWAConfigPreviewArea::onRemove);
    // The counter is raised first, so ids start at 1 and -1 stays free to mean "no tile".
    tile->setId(++s_lastId);
    return tile->id();
}

int CWAConfigPreviewArea::addStaticWidget(CWAConfigPreviewWidget* tile)
{
    // Listed before it is added, so that the reordering inside addWidget already covers this tile.
    m_staticTiles.append(tile);
    return addWidget(tile);
}

// Moves each static tile to the end in list order, which keeps their order among themselves: A,
// S1, S2, B becomes A, S2, B, S1 and then A, B, S1, S2. The layout item is moved whole, and with
// it the alignment set in addWidget.
void CWAConfigPreviewArea::moveStaticTilesLast()
{
    for (CWAConfigPreviewWidget* tile : qAsConst(m_staticTiles)) {
        const int index = m_layout->indexOf(tile);
        if (index < 0)
            continue;
        QLayoutItem* item = m_layout->takeAt(index);
        m_layout->addItem(item);
    }
}

// Returns the tiles in layout order, so the static ones come last.
QList<CWAConfigPreviewWidget*> CWAConfigPreviewArea::tiles() const
{
    QList<CWAConfigPreviewWidget*> found;
    for (int i = 0; i < m_layout->count(); ++i)
        if (auto* tile = qobject_cast<CWAConfigPreviewWidget*>(m_layout->itemAt(i)->widget()))
            found.append(tile);
    return found;
}

CWAConfigPreviewWidget* CWAConfigPreviewArea::getPreviewById(int id) const
{
    for (CWAConfigPreviewWidget* tile : tiles())
        if (tile->id() == id)
            return tile;
    return nullptr;
}

int CWAConfigPreviewArea::currentPreviewId() const
{
    return m_current ? m_current->id() : -1;
}

// Restores the earlier blocking state instead of simply unblocking, so a tile whose signals were
// already blocked stays that way.
void CWAConfigPreviewArea::setSelectedQuietly(CWAConfigPreviewWidget* tile, bool selected)
{
    const bool blocked = tile->blockSignals(true);
    tile->setSelected(selected);
    tile->blockSignals(blocked);
}

void CWAConfigPreviewArea::onPreviewWidgetSelectionChanged(bool selected)
{
    auto* sender = qobject_cast<CWAConfigPreviewWidget*>(QObject::sender());
    if (!sender)
        return;
    if (selected) {
        // With A current, selecting B clears A's mark first, then makes B current and announces
        // B's id.
        if (m_current && m_current != sender)
            setSelectedQuietly(m_current, false);
        m_current = sender;
        emit previewSelected(sender->id());
    } else if (sender == m_current) {
        // A click on the current tile keeps it current and announces it again.
        setSelectedQuietly(sender, true);
        emit previewSelected(sender->id());
    } else {
        m_current = nullptr;
    }
}

void CWAConfigPreviewArea::onPreviewDoubleClicked()
{
    auto* sender = qobject_cast<CWAConfigPreviewWidget*>(QObject::sender());
    if (!sender)
        return;
    // A double click makes the tile current but emits previewEntered, not previewSelected.
    if (m_current && m_current != sender)
        setSelectedQuietly(m_current, false);
    m_current = sender;
    emit previewEntered(sender->id());
}

void CWAConfigPreviewArea::onRemove()
{
    auto* sender = qobject_cast<CWAConfigPreviewWidget*>(QObject::sender());
    if (!sender)
        return;
    // The file goes first: if it can't be deleted, the tile stays and the failure is reported. A
    // file that is already gone counts as removed.
    if (QFile::exists(sender->configPath()) && !QFile::remove(sender->configPath())) {
        emit removeFailed(sender->configPath());
        return;
    }
    // A successor is sought only when the removed tile was selected. It is the first other tile in
    // layout order, so a static tile is taken only when no ordinary one is left.
    CWAConfigPreviewWidget* next = nullptr;
    if (sender->selected())
        for (CWAConfigPreviewWidget* tile : tiles())
            if (tile != sender) {
                next = tile;
                break;
            }
    // Cleared before the successor is selected, or the selection handler would still treat the
    // removed tile as the current one.
    if (m_current == sender)
        m_current = nullptr;
    m_layout->removeWidget(sender);
    // The tile is still emitting the signal being handled, so it is deleted later from the event
    // loop and hidden until then.
    sender->deleteLater();
    sender->hide();
    if (!next)
        return;
    // The flag is up only during this call, and so covers whatever the selection triggers
    // directly.
    m_selectingAfterRemoval = true;
    next->setSelected(true);
    m_selectingAfterRemoval = false;
}

} // namespace CabinetBuilder
