/*
 * Builds the report form in one pass: a large grid with the column lists, sort slots, filter
 * builder and configuration controls, above a row with Cancel and Generate. File-local helpers
 * create each control with its parent, object name and optional role, while setupUi places it and
 * stores the pointers its owner works with. Lists and combos are left empty and no signal is
 * connected, so filling them, reacting to clicks and enabling the disabled controls fall to the
 * owner. The given widget owns all the controls, so the pointers are valid only as long as it
 * lives.
 */
#include "Reporting/ui/Ui_ReportDialog.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpacerItem>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

QString tr(const char* text) { return QCoreApplication::translate("ReportDialog", text); }

// Widget must be constructible from a parent alone. A null role leaves the accessible name unset,
// as for the lists and the expression editor.
template <typename Widget>
Widget* make(QWidget* parent, const QString& name, const char* role)
{
    auto* made = new Widget(parent);
    made->setObjectName(name);
    if (role)
        made->setAccessibleName(QLatin1String(role));
    return made;
}

QPushButton* button(QWidget* parent, const char* name, const QString& text, const char* role)
{
    auto* made = make<QPushButton>(parent, QLatin1String(name), role);
    made->setText(text);
    return made;
}

// With bottomLeft the text sits at the lower edge of its cell, close to the control in the row
// below.
QLabel* label(QWidget* parent, const char* name, const QString& text, const char* role, bool bottomLeft = false)
{
    auto* made = make<QLabel>(parent, QLatin1String(name), role);
    made->setText(text);
    if (bottomLeft)
        made->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    return made;
}

// In MultiSelection mode a click toggles one row and leaves the others selected, with no modifier
// key needed.
QListWidget* columnList(QWidget* parent, const char* name)
{
    auto* made = make<QListWidget>(parent, QLatin1String(name), nullptr);
    made->setFrameShape(QFrame::NoFrame);
    made->setSelectionMode(QAbstractItemView::MultiSelection);
    return made;
}

QComboBox* combo(QWidget* parent, const QString& name)
{
    return make<QComboBox>(parent, name, "styledCombo");
}

// Hands the two buttons back through the reference parameters, so one helper serves both lists.
// The row is created without a parent; the caller must add it to a layout, which then takes
// ownership.
QHBoxLayout* selectionLinks(QWidget* parent, QPushButton*& selectAll, QPushButton*& unselectAll,
                            const char* selectName, const char* unselectName, const char* barName)
{
    auto* row = new QHBoxLayout();
    selectAll = button(parent, selectName, tr("Select All"), "linkLikeButton");
    unselectAll = button(parent, unselectName, tr("Unselect All"), "linkLikeButton");
    row->addWidget(selectAll);
    row->addWidget(label(parent, barName, QStringLiteral("|"), "sectionHeaderLabel"));
    row->addWidget(unselectAll);
    row->addStretch();
    return row;
}

} // namespace

// Call it once per widget, before any of the pointers is used. Grid rows: 0 captions, 1 to 4 lists
// and sort slots, 5 selection links, 7 to 11 filter, 13 and 14 configuration; rows 6 and 12 are
// gaps.
void Ui_ReportDialog::setupUi(QWidget* widget)
{
    widget->setObjectName(QStringLiteral("ReportDialog"));
    // Only a starting size; no maximum is set, so the layouts stretch the form with its window.
    widget->resize(521, 378);
    auto* outer = new QVBoxLayout(widget);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* grid = new QGridLayout();
    grid->setContentsMargins(0, 0, 0, 0);
    outer->addLayout(grid);

    grid->addWidget(label(widget, "label", tr("Choose your columns"), "lineEditTagLabel"), 0, 0, 1, 2);
    grid->addWidget(label(widget, "label_2", tr("Columns selected"), "lineEditTagLabel"), 0, 3);
    grid->addWidget(label(widget, "label_9", tr("Order by fields"), "lineEditTagLabel"), 0, 4);

    availableColumnsList = columnList(widget, "availableColumnsList");
    // The list spans rows 1 to 4 and columns 0 and 1, leaving column 2 for the two transfer
    // buttons in the middle rows.
    grid->addWidget(availableColumnsList, 1, 0, 4, 2);
    addSelectedButton = button(widget, "addSelectedButton", QStringLiteral(">"), "primaryButton");
    removeSelectedButton = button(widget, "removeSelectedButton", QStringLiteral("<"), "primaryButton");
    grid->addWidget(addSelectedButton, 2, 2);
    grid->addWidget(removeSelectedButton, 3, 2);
    selectedColumnsList = columnList(widget, "selectedColumnsList");
    selectedColumnsList->setDragEnabled(true);
    selectedColumnsList->setAcceptDrops(true);
    // InternalMove lets rows be dragged only within this list and moves them instead of copying,
    // so the user can reorder the selected columns.
    selectedColumnsList->setDragDropMode(QAbstractItemView::InternalMove);
    grid->addWidget(selectedColumnsList, 1, 3, 4, 1);

    auto* sorting = new QGridLayout();
    // Slot i takes row i, with its combo and button sharing the index, also in their object names
    // (sortFieldCbox0 to sortFieldCbox3).
    for (int i = 0; i < kSlots; ++i) {
        sortFieldCbox[i] = combo(widget, QStringLiteral("sortFieldCbox%1").arg(i));
        sortOrderButton[i] = make<QPushButton>(widget, QStringLiteral("sortOrderButton%1").arg(i), "secondaryButton");
        sortOrderButton[i]->setIcon(QIcon(QStringLiteral(":/icons/report-dialog/order-asc.svg")));
        sortOrderButton[i]->setToolTip(tr("Ascending order"));
        // Only the first slot starts enabled; the other three stay off until the owner enables
        // them.
        sortFieldCbox[i]->setEnabled(i == 0);
        sortOrderButton[i]->setEnabled(i == 0);
        sorting->addWidget(sortFieldCbox[i], i, 0);
        sorting->addWidget(sortOrderButton[i], i, 1);
    }
    // Row kSlots, here 4, is the first one below slot rows 0 to 3. The expanding spacer absorbs
    // the extra height there and keeps the slots together at the top.
    sorting->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), kSlots, 0);
    grid->addLayout(sorting, 1, 4, 4, 1);

    grid->addLayout(selectionLinks(widget, selectAllAvailableButton, unselectAllAvailableButton,
                                   "selectAllAvailableButton", "unselectAllAvailableButton", "label_3"),
                    5, 0, 1, 2);
    grid->addLayout(selectionLinks(widget, selectAllSelectedButton, unselectAllSelectedButton,
                                   "selectAllSelectedButton", "unselectAllSelectedButton", "label_4"),
                    5, 3);
    grid->addItem(new QSpacerItem(0, 10, QSizePolicy::Minimum, QSizePolicy::Fixed), 6, 2);

    grid->addWidget(label(widget, "label_5", tr("Add Filter"), "lineEditTagLabel", true), 7, 0, 1, 2);
    auto* connectors = new QHBoxLayout();
    connectors->addWidget(label(widget, "label_8", tr("Filters selected"), "lineEditTagLabel", true));
    connectors->addStretch();
    // The bracket and connector captions bypass tr, so they read the same in every interface
    // language.
    openBracketButton = button(widget, "openBracketButton", QStringLiteral("("), "tertiaryButton");
    closeBracketButton = button(widget, "closeBracketButton", QStringLiteral(")"), "tertiaryButton");
    logicalAndButton = button(widget, "logicalAndButton", QStringLiteral("and"), "tertiaryButton");
    logicalOrButton = button(widget, "logicalOrButton", QStringLiteral("or"), "tertiaryButton");
    clearExpression = button(widget, "clearExpression", QString(), "tertiaryButton");
    clearExpression->setIcon(QIcon(QStringLiteral(":/icons/common/delete-icon.svg")));
    clearExpression->setToolTip(tr("Clear expression"));
    for (QPushButton* each : {openBracketButton, closeBracketButton, logicalAndButton, logicalOrButton, clearExpression})
        connectors->addWidget(each);
    grid->addLayout(connectors, 7, 3, 1, 2);

    fieldBox = combo(widget, QStringLiteral("fieldBox"));
    grid->addWidget(fieldBox, 8, 0, 1, 2);
    expressionsEditor = make<QTextEdit>(widget, QStringLiteral("expressionsEditor"), nullptr);
    // Pasted text loses its formatting, so the expression stays plain text.
    expressionsEditor->setAcceptRichText(false);
    // Spans rows 8 to 11, beside the field box, the operator and value captions and their combos.
    grid->addWidget(expressionsEditor, 8, 3, 4, 2);
    grid->addWidget(label(widget, "label_6", tr("Operator"), "lineEditTagLabel", true), 9, 0);
    grid->addWidget(label(widget, "label_7", tr("Value"), "lineEditTagLabel", true), 9, 1);
    addExpressionButton = button(widget, "addExpressionButton", QStringLiteral(">"), "primaryButton");
    grid->addWidget(addExpressionButton, 9, 2);
    operatorBox = combo(widget, QStringLiteral("operatorBox"));
    valueBox = combo(widget, QStringLiteral("valueBox"));
    // The value can be typed freely, whereas the field and operator combos accept only listed
    // entries.
    valueBox->setEditable(true);
    grid->addWidget(operatorBox, 10, 0);
    grid->addWidget(valueBox, 10, 1);
    grid->addItem(new QSpacerItem(0, 10, QSizePolicy::Minimum, QSizePolicy::Fixed), 12, 2);

    grid->addWidget(label(widget, "label_10", tr("Configuration"), "lineEditTagLabel"), 13, 0, 1, 2);
    configurationChooser = combo(widget, QStringLiteral("configurationChooser"));
    // The chooser and the three buttons beside it start disabled; nothing here enables them.
    configurationChooser->setEnabled(false);
    grid->addWidget(configurationChooser, 14, 0, 1, 2);
    auto* configurationRow = new QHBoxLayout();
    saveConfiguration = button(widget, "saveConfiguration", tr("Save"), "secondaryButton");
    newConfiguration = button(widget, "newConfiguration", tr("New"), "secondaryButton");
    deleteConfiguration = button(widget, "deleteConfiguration", tr("Delete"), "secondaryButton");
    for (QPushButton* each : {saveConfiguration, newConfiguration, deleteConfiguration}) {
        each->setEnabled(false);
        configurationRow->addWidget(each);
    }
    configurationRow->addStretch();
    grid->addLayout(configurationRow, 14, 2, 1, 3);

    // Rows 1 and 4 share the extra height equally. They enclose rows 2 and 3, so the > and <
    // buttons stay in the vertical middle of the lists.
    grid->setRowStretch(1, 1);
    grid->setRowStretch(4, 1);
    // Columns 0 and 1 together weigh 1 + 9 = 10, the same as column 3, so both lists grow alike.
    // If these columns share 400 pixels and no minimum width interferes, they get 40, 360 and 400
    // parts of 800, that is 20, 180 and 200 pixels; the operator combo thus stays narrow beside
    // the value combo.
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 9);
    grid->setColumnStretch(3, 10);

    auto* buttons = new QHBoxLayout();
    // The leading stretch pushes both buttons to the right edge.
    buttons->addStretch();
    closeButton = button(widget, "closeButton", tr("Cancel"), "cancelButton");
    generateButton = button(widget, "generateButton", tr("Generate"), "primaryButton");
    buttons->addWidget(closeButton);
    buttons->addWidget(generateButton);
    outer->addLayout(buttons);
}
