/*
 * Turns an item and a column into a point on the tree's viewport and sends mouse events there, so
 * a test goes through the widget's own event handling instead of setting item data. The click
 * helpers share one cell rectangle, and the check box is located inside it by the style.
 */
#pragma once

// Real mouse clicks on the cells and check boxes of a tree widget.

#include <QHeaderView>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>
#include <QTreeWidget>

inline QRect cellRect(QTreeWidget* tree, QTreeWidgetItem* item, int column)
{
    // The item's row must be showing: under a collapsed parent it has no rectangle, and the click
    // would miss.
    const QRect row = tree->visualItemRect(item);
    return QRect(tree->header()->sectionViewportPosition(column), row.top(), tree->header()->sectionSize(column),
                 row.height());
}

inline void clickCell(QTreeWidget* tree, QTreeWidgetItem* item, int column)
{
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, cellRect(tree, item, column).center());
}

inline void doubleClickCell(QTreeWidget* tree, QTreeWidgetItem* item, int column)
{
    const QPoint at = cellRect(tree, item, column).center();
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, at);
}

// The check box of the cell, found where the style puts it.
inline void clickCheck(QTreeWidget* tree, QTreeWidgetItem* item, int column)
{
    // The style lays out a check box only if the option announces one, and places it from the
    // option's rectangle, text and font, so these are copied from the cell and the tree.
    QStyleOptionViewItem option;
    option.initFrom(tree->viewport());
    option.rect = cellRect(tree, item, column);
    option.features |= QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
    option.checkState = item->checkState(column);
    option.text = item->text(column);
    option.font = tree->font();
    option.fontMetrics = tree->fontMetrics();
    option.widget = tree;
    const QRect check = tree->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, tree);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, check.center());
}
