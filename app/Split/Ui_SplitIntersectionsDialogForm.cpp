/*
 * Builds the widgets of the dialog that shares out crossed items and exposes them through the
 * form's public pointers. setupUi stacks a note, a row that alternates tables with pairs of move
 * buttons, and the closing buttons; the two helpers fill the form's members by reference. The
 * widgets are children of the dialog, which deletes them, so the pointers must not be used once it
 * is gone. No signal is connected here and the tables start empty.
 */
#include "Split/Ui_SplitIntersectionsDialogForm.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

constexpr int kMoveButtonWidth = 30;

void column(QHBoxLayout* row, QWidget* parent, QLabel*& label, const char* labelName, const QString& text,
                    QTableWidget*& table, const char* tableName)
{
    auto* layout = new QVBoxLayout;
    label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(labelName));
    // No rows and one column; with the headers hidden, stretching the last section makes that
    // single column fill the table's width.
    table = new QTableWidget(0, 1, parent);
    table->setObjectName(QString::fromLatin1(tableName));
    table->horizontalHeader()->hide();
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    layout->addWidget(label);
    layout->addWidget(table);
    row->addLayout(layout);
}

void moveButtons(QHBoxLayout* row, QWidget* parent, QPushButton*& upper, const char* upperName,
                 const QString& upperText, QPushButton*& lower, const char* lowerName, const QString& lowerText)
{
    auto* layout = new QVBoxLayout;
    // The stretches above and below keep the pair centred against the height of the tables.
    layout->addStretch();
    upper = new QPushButton(upperText, parent);
    upper->setObjectName(QString::fromLatin1(upperName));
    upper->setFixedWidth(kMoveButtonWidth);
    lower = new QPushButton(lowerText, parent);
    lower->setObjectName(QString::fromLatin1(lowerName));
    lower->setFixedWidth(kMoveButtonWidth);
    layout->addWidget(upper);
    layout->addWidget(lower);
    layout->addStretch();
    row->addLayout(layout);
}

} // namespace

void Ui_SplitIntersectionsDialogForm::setupUi(QDialog* dialog)
{
    dialog->setObjectName(QStringLiteral("SplitIntersectionsDialogForm"));
    dialog->setWindowTitle(QObject::tr("Split Assembly: Items on the Plane"));
    dialog->resize(415, 348);
    auto* outer = new QVBoxLayout(dialog);
    noteLabel = new QLabel(QObject::tr("The plane crosses these items. They are not cut: move each one, whole, "
                                       "to the assembly it is to belong to."),
                           dialog);
    noteLabel->setObjectName(QStringLiteral("noteLabel"));
    noteLabel->setWordWrap(true);
    outer->addWidget(noteLabel);
    auto* row = new QHBoxLayout;
    column(row, dialog, leftLabel, "leftLabel", QStringLiteral("Left Assembly"), leftTableWidget, "leftTableWidget");
    moveButtons(row, dialog, toLeftPushButton, "toLeftPushButton", QStringLiteral("<="), fromLeftPushButton,
                "fromLeftPushButton", QStringLiteral("=>"));
    column(row, dialog, centralLabel, "centralLabel", QObject::tr("Intersected"), centralTableWidget,
           "centralTableWidget");
    // The arrows are the reverse of the left pair's: on both sides the upper button points away
    // from the middle table and the lower one back towards it.
    moveButtons(row, dialog, toRightPushButton, "toRightPushButton", QStringLiteral("=>"), fromRightPushButton,
                "fromRightPushButton", QStringLiteral("<="));
    column(row, dialog, rightLabel, "rightLabel", QStringLiteral("Right Assembly"), rightTableWidget,
           "rightTableWidget");
    outer->addLayout(row);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    okButton = new QPushButton(QObject::tr("Ok"), dialog);
    okButton->setObjectName(QStringLiteral("okButton"));
    // Ok starts disabled, so the dialog cannot be accepted with it until the code using the form
    // enables it.
    okButton->setEnabled(false);
    cancelButton = new QPushButton(QObject::tr("Cancel"), dialog);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    outer->addLayout(buttons);
}
