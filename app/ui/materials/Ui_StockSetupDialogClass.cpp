/*
 * Builds the stock sizes form in one pass: a hint and the type filter on top, the table in the
 * middle, two message labels below it and the buttons at the bottom. The widgets are children of
 * the form or of the type group, so Qt deletes them with the form and the public pointers own
 * nothing. Columns, rows and signal connections are not set here.
 */
#include "ui/materials/Ui_StockSetupDialogClass.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace
{
// The form class is no QObject and has no tr of its own; this one looks texts up under a fixed
// context, which translations must use too.
QString tr(const char* text)
{
    return QCoreApplication::translate("StockSetupDialogClass", text);
}

// The group must have its layout already, since layout() would otherwise be null here. Sharing the
// group as parent is also what makes the buttons exclude one another.
QRadioButton* radio(QGroupBox* group, const char* name, const char* text)
{
    auto* button = new QRadioButton(tr(text), group);
    button->setObjectName(QLatin1String(name));
    group->layout()->addWidget(button);
    return button;
}
} // namespace

void Ui_StockSetupDialogClass::setupUi(QWidget* form)
{
    form->setObjectName(QStringLiteral("StockSetupDialogClass"));
    form->setWindowTitle(tr("Dialog"));
    auto* layout = new QVBoxLayout(form);

    auto* top = new QHBoxLayout;
    hintLabel = new QLabel(tr("Right Click column header to filter list."), form);
    top->addWidget(hintLabel);
    typesGroup = new QGroupBox(tr("Material Types"), form);
    typesGroup->setFixedWidth(500);
    // Has to come before the first radio call, which adds to this layout.
    typesGroup->setLayout(new QHBoxLayout);
    matRadioSheet = radio(typesGroup, "matRadioSheet", "Sheet Goods");
    matRadioLumber = radio(typesGroup, "matRadioLumber", "Solid Lumber");
    matRadioOther = radio(typesGroup, "matRadioOther", "Other");
    matRadioObjects = radio(typesGroup, "matRadioObjects", "Objects");
    matRadioAll = radio(typesGroup, "matRadioAll", "All");
    // Matches the dialog's initial type filter, kAllTypes.
    matRadioAll->setChecked(true);
    top->addWidget(typesGroup);
    layout->addLayout(top);

    materialDimsTable = new QTableWidget(form);
    materialDimsTable->setObjectName(QStringLiteral("materialDimsTable"));
    materialDimsTable->setAccessibleName(QStringLiteral("styledTable"));
    materialDimsTable->setAlternatingRowColors(true);
    materialDimsTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    materialDimsTable->setAutoScroll(true);
    materialDimsTable->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    materialDimsTable->horizontalHeader()->setSortIndicatorShown(true);
    materialDimsTable->horizontalHeader()->setDefaultSectionSize(70);
    layout->addWidget(materialDimsTable);

    labelDuplicatesInfo = new QLabel(tr("Information about duplicates"), form);
    labelDuplicatesInfo->setObjectName(QStringLiteral("labelDuplicatesInfo"));
    labelDuplicatesInfo->setStyleSheet(
        QStringLiteral("color: rgb(170, 0, 0);\nfont-weight: bold;\nfont-size: 12px;"));
    layout->addWidget(labelDuplicatesInfo);

    // Starts without text, unlike the duplicates label; the wrapping lets a long note grow
    // downwards.
    labelOtherUnitsInfo = new QLabel(form);
    labelOtherUnitsInfo->setObjectName(QStringLiteral("labelOtherUnitsInfo"));
    labelOtherUnitsInfo->setWordWrap(true);
    layout->addWidget(labelOtherUnitsInfo);

    auto* bottom = new QHBoxLayout;
    btnBackups = new QPushButton(tr("Material Backups..."), form);
    btnBackups->setObjectName(QStringLiteral("btnBackups"));
    btnBackups->setAccessibleName(QStringLiteral("secondaryButton"));
    bottom->addWidget(btnBackups);
    bottom->addStretch();
    btnOk = new QPushButton(tr("OK"), form);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnOk->setAccessibleName(QStringLiteral("primaryButton"));
    bottom->addWidget(btnOk);
    layout->addLayout(bottom);
}
