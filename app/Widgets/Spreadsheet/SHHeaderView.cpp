#include "Widgets/Spreadsheet/SHHeaderView.h"

#include "Model/CProject.h"
#include "Widgets/FractionSpinBox.h"
#include "Model/SHFilter.h"
#include "Widgets/Spreadsheet/SHFilterWidget.h"
#include "Widgets/Spreadsheet/SHModel.h"
#include "Widgets/Spreadsheet/SpreadsheetRoles.h"

#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QStandardItem>

#include <algorithm>

namespace {

constexpr int kHiddenColumn = 10;
constexpr int kFirstValueColumn = 1;
constexpr int kLastValueColumn = 9;
constexpr int kBoldWeight = 75;
constexpr int kTitlePadding = 20;

// Children before their row, at every depth, hidden and filtered rows included.
void collect(const QStandardItem* parent, int column, QStringList& texts)
{
    for (int row = 0; row < parent->rowCount(); ++row) {
        if (const QStandardItem* child = parent->child(row, 0))
            collect(child, column, texts);
        const QStandardItem* cell = parent->child(row, column);
        if (!cell)
            continue;
        if (column == kHiddenColumn)
            texts.append(cell->checkState() == Qt::Checked ? "Hidden" : "Shown");
        else
            texts.append(cell->data(Qt::DisplayRole).toString());
    }
}

bool isProjectImperial()
{
    const CProject* project = CProject::getCurrentProject();
    return project && project->getUnits() == eUnits::eImperial;
}

} // namespace

SHHeaderView::SHHeaderView(Qt::Orientation orientation, QWidget* parent, SHModel* model)
    : QHeaderView(orientation, parent), m_model(model)
{
    setSectionResizeMode(QHeaderView::ResizeToContents);
}

void SHHeaderView::contextMenuEvent(QContextMenuEvent* event)
{
    SHFilter* filter = m_model ? m_model->filter() : nullptr;
    if (!CProject::getCurrentProject() || !filter)
        return;
    const int column = logicalIndexAt(orientation() == Qt::Horizontal ? event->pos().x() : event->pos().y());
    if (column < 0)
        return;
    filter->setCurrentColumn(column);
    if (!m_popup)
        m_popup = new SHFilterWidget(filter, this, Qt::Popup, m_model);
    m_popup->setFilter(filter);
    m_popup->setFilterValues(columnValues(column));
    placePopup(event->globalPos());
    if (m_popup->showModal() == SHFilterWidget::eApplied)
        emit filtersChanged();
    markColumn(column);
}

QStringList SHHeaderView::columnValues(int column) const
{
    QStringList texts;
    collect(m_model->invisibleRootItem(), column, texts);
    texts.removeDuplicates();
    if (column >= kFirstValueColumn && column <= kLastValueColumn) {
        const bool imperial = isProjectImperial();
        std::stable_sort(texts.begin(), texts.end(), [imperial](const QString& a, const QString& b) {
            return FractionSpinBox::s_valueFromText(a, imperial) < FractionSpinBox::s_valueFromText(b, imperial);
        });
    } else {
        std::sort(texts.begin(), texts.end());
    }
    return texts;
}

// Below the mouse, or above it when the popup would leave the screen under the mouse.
void SHHeaderView::placePopup(const QPoint& mouse)
{
    const QScreen* screen = QGuiApplication::screenAt(mouse);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    QPoint at = mouse;
    const QRect area = screen->geometry();
    if (mouse.y() + m_popup->height() > area.y() + area.height())
        at.setY(mouse.y() - m_popup->height());
    m_popup->move(at);
}

void SHHeaderView::markColumn(int column)
{
    const SHFilter* filter = m_model->filter();
    if (filter && filter->isColumnFiltered(column)) {
        m_model->setHeaderData(column, Qt::Horizontal, QFont("Verdana", 14, 1, true), Qt::FontRole);
        m_filteredColumns.insert(column);
    } else {
        m_filteredColumns.erase(column);
    }
}

void SHHeaderView::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    painter->save();
    QStyleOptionHeader option;
    initStyleOption(&option);
    option.rect = rect;
    option.section = logicalIndex;
    option.state |= QStyle::State_Horizontal;
    if (logicalIndex == 0)
        option.position = QStyleOptionHeader::Beginning;
    else if (logicalIndex == count() - 1)
        option.position = QStyleOptionHeader::End;
    else
        option.position = QStyleOptionHeader::Middle;
    style()->drawControl(QStyle::CE_HeaderSection, &option, painter, this);
    if (m_model && m_model->headerData(logicalIndex, Qt::Horizontal, kHeaderHighlightRole).toBool())
        painter->fillRect(rect, QColor(144, 238, 144, 128));
    QFont titleFont = font();
    if (isColumnMarked(logicalIndex))
        titleFont.setWeight(kBoldWeight);
    painter->setFont(titleFont);
    const QString title = m_model ? m_model->headerData(logicalIndex, Qt::Horizontal).toString() : QString();
    painter->drawText(rect, Qt::AlignCenter, title);
    painter->restore();
}

QSize SHHeaderView::sectionSizeFromContents(int logicalIndex) const
{
    QSize size = QHeaderView::sectionSizeFromContents(logicalIndex);
    const QString title = m_model ? m_model->headerData(logicalIndex, Qt::Horizontal).toString() : QString();
    size.setWidth(fontMetrics().boundingRect(title).width() + kTitlePadding);
    return size;
}
