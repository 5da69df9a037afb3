/*
 * Shows the holes of a sheet model as a table and turns the user's clicks and menu choices into
 * signals; it edits no hole itself. The queries start from castedModel and rowAt, so a view
 * without an HSModel, without rows or without a current cell answers null or false. Whether a hole
 * is legal is asked of HoleUtils at the time of the call, not read from the row's colour.
 */
#include "ui/holes/HoleSheet/HSView.h"

#include "ui/holes/HoleSheet/HSItem.h"
#include "ui/holes/HoleSheet/HSModel.h"

#include "Reporting/ui/ReportVisualizerDialog.h"
#include "Tools/HoleUtils.h"

#include "Model/CBoard.h"
#include "Model/IModel.h"
#include "commands/IController.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QMenu>

#include <algorithm>

HSView::HSView(QWidget* parent) : QTableView(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    verticalHeader()->hide();
    horizontalHeader()->setStretchLastSection(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setCornerButtonEnabled(false);
}

QSize HSView::viewportSizeHint() const
{
    constexpr int kShownRows = 5;
    QSize hint = QTableView::viewportSizeHint();
    const int header = horizontalHeader()->isHidden() ? 0 : horizontalHeader()->height();
    // With a header of 30 and default rows of 24 the height is at least 30 + 5 * 24 = 150; a
    // larger hint from the base class wins.
    hint.setHeight(std::max(hint.height(), header + kShownRows * verticalHeader()->defaultSectionSize()));
    return hint;
}

HSModel* HSView::castedModel() const
{
    return qobject_cast<HSModel*>(model());
}

HSItem* HSView::rowAt(const QModelIndex& index) const
{
    HSModel* sheet = castedModel();
    IHSItem* item = sheet && index.isValid() ? sheet->itemFromIndex(index) : nullptr;
    // The index may belong to any cell, so the way to the row's item goes through root(); a row
    // item made without a root is its own root.
    return item ? dynamic_cast<HSItem*>(item->root()) : nullptr;
}

bool HSView::InvalideHoleSelected() const
{
    HSModel* sheet = castedModel();
    if (!sheet || sheet->rowCount() == 0)
        return false;
    HSItem* row = rowAt(currentIndex());
    return row && !HoleUtils::verifyHole(row->holeIdentifier(), nullptr);
}

bool HSView::hasIllegalHoles() const
{
    HSModel* sheet = castedModel();
    if (!sheet || sheet->rowCount() == 0)
        return false;
    IController* controller = GET_CONTROLLER();
    IModel* model = controller ? controller->accessModel() : nullptr;
    HSItem* first = sheet->rowItem(0);
    // The board is found through the first row's hole, so the answer covers one board and relies
    // on the rows sharing it.
    const auto* board =
        model ? dynamic_cast<const CBoard*>(model->getEntityFromId(FaceIdentifier(first->holeIdentifier()).parentItemIdentifier()))
              : nullptr;
    return board && !HoleUtils::illegalHoles(*board).empty();
}

void HSView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    emit onItemSelectionChanged(rowAt(current), rowAt(previous));
}

void HSView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && InvalideHoleSelected())
        emit onEditHole();
}

void HSView::contextMenuEvent(QContextMenuEvent* event)
{
    HSModel* sheet = castedModel();
    if (!sheet || sheet->rowCount() == 0 || !currentIndex().isValid())
        return;
    // popup returns at once, so the menu has to outlive this call. The previous menu is deleted
    // here, and the QPointer turns null if the menu dies elsewhere.
    delete m_menu;
    m_menu = new QMenu(this);
    if (!InvalideHoleSelected())
        m_menu->addAction(QStringLiteral("Clone&&Space"), this, &HSView::onCloneAndSpaceHole);
    m_menu->addAction(QStringLiteral("Edit"), this, &HSView::onEditHole);
    m_menu->addAction(QStringLiteral("Delete"), this, &HSView::onDeleteHole);
    m_menu->addSeparator();
    m_menu->addAction(QStringLiteral("Export"), this, &HSView::onExportAction);
    m_menu->popup(event->globalPos());
}

void HSView::onExportAction()
{
    reporting::ReportVisualizerDialog dialog(static_cast<const QTableView*>(this), this);
    dialog.exec();
}
