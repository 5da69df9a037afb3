/*
 * Builds the hidden-boards form: a text line, an empty table of two columns and a row with two
 * buttons. setupUi creates and connects the widgets, and leaves their texts to retranslateUi,
 * which it calls once they all exist. Rows are not added here; ShowBoardsDialog fills them in
 * after setupUi has returned.
 */
#include "MainView/Ui_ShowBoardsDialogClass.h"

#include <QCoreApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

constexpr int kSide = 300;
// Has to match the number of header labels in retranslateUi and the column indexes that
// ShowBoardsDialog uses.
constexpr int kColumns = 2;

void setupTable(QTableWidget* table)
{
    table->setColumnCount(kColumns);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    table->setAutoScroll(true);
    table->setAlternatingRowColors(false);
    table->setShowGrid(false);
    table->setWordWrap(true);
    table->setCornerButtonEnabled(true);
    QHeaderView* header = table->horizontalHeader();
    header->setVisible(true);
    header->setCascadingSectionResizes(true);
    header->setMinimumSectionSize(40);
    // ShowBoardsDialog replaces this width with 210 after setupUi, so a change here alone does not
    // show in that dialog.
    header->setDefaultSectionSize(220);
    header->setHighlightSections(true);
    header->setSortIndicatorShown(false);
    // The last column takes whatever width is left, so the table has no empty strip on its right.
    header->setStretchLastSection(true);
    table->verticalHeader()->setVisible(false);
}

} // namespace

void Ui_ShowBoardsDialogClass::setupUi(QDialog* dialog)
{
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("ShowBoardsDialogClass"));
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->setModal(true);
    dialog->resize(kSide, kSide);
    // The minimum equals the opening size, so the dialog can grow but not shrink.
    dialog->setMinimumSize(kSide, kSide);
    dialog->setFocusPolicy(Qt::StrongFocus);
    verticalLayout = new QVBoxLayout(dialog);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    lbl_text = new QLabel(dialog);
    lbl_text->setObjectName(QStringLiteral("lbl_text"));
    lbl_text->setMargin(5);
    verticalLayout->addWidget(lbl_text);
    tbl_hiddenBoards = new QTableWidget(dialog);
    tbl_hiddenBoards->setObjectName(QStringLiteral("tbl_hiddenBoards"));
    setupTable(tbl_hiddenBoards);
    verticalLayout->addWidget(tbl_hiddenBoards);
    hboxLayout = new QHBoxLayout();
    hboxLayout->setObjectName(QStringLiteral("hboxLayout"));
    hboxLayout->setContentsMargins(0, 0, 0, 0);
    // The expanding spacer takes the free width and pushes both buttons to the right edge.
    spacerItem = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    hboxLayout->addItem(spacerItem);
    btn_ok = new QPushButton(dialog);
    btn_ok->setObjectName(QStringLiteral("btn_ok"));
    hboxLayout->addWidget(btn_ok);
    btn_cancel = new QPushButton(dialog);
    btn_cancel->setObjectName(QStringLiteral("btn_cancel"));
    hboxLayout->addWidget(btn_cancel);
    verticalLayout->addLayout(hboxLayout);
    retranslateUi(dialog);
    QObject::connect(btn_ok, &QPushButton::clicked, dialog, &QDialog::accept);
    QObject::connect(btn_cancel, &QPushButton::clicked, dialog, &QDialog::reject);
}

// Uses the widgets without a null check, so it may run only after they are created; it sets
// nothing but texts and can be called again.
void Ui_ShowBoardsDialogClass::retranslateUi(QDialog* dialog)
{
    const auto tr = [](const char* text) { return QCoreApplication::translate("ShowBoardsDialogClass", text); };
    dialog->setWindowTitle(tr("Show Hidden Boards"));
    lbl_text->setText(tr("These boards are hidden:"));
    // Labels apply only to columns that exist, which is why setupTable sets the column count
    // first.
    tbl_hiddenBoards->setHorizontalHeaderLabels({tr("Name"), tr("Hidden")});
    btn_ok->setText(tr("OK"));
    btn_cancel->setText(tr("Cancel"));
}
