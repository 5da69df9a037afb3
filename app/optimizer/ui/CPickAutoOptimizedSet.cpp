/*
 * Builds a two-column table dialog in which the user picks one row, and hands back the id stored
 * in that row. The caller adds rows one at a time, runs the dialog and then asks for the chosen
 * id. The table itself is the only state: the id travels inside the cells, so no separate list has
 * to be kept in step with the rows.
 */
#include "optimizer/ui/CPickAutoOptimizedSet.h"

#include "Widgets/QTableWidgetUtility.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

CPickAutoOptimizedSet::CPickAutoOptimizedSet(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("CPickAutoOptimizerSetClass"));
    resize(400, 300);
    setWindowTitle(tr("Automatic Material Picker"));
    auto* layout = new QVBoxLayout(this);
    m_table = new QTableWidget(0, 2, this);
    m_table->setObjectName(QStringLiteral("tableWidget"));
    m_table->setHorizontalHeaderLabels({tr("Materials used"), tr("Value of Waste")});
    m_table->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    layout->addWidget(m_table);
    auto* buttons = new QHBoxLayout;
    buttons->setObjectName(QStringLiteral("hboxLayout"));
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->addStretch();
    m_ok = new QPushButton(tr("Select cutting variant"), this);
    m_ok->setObjectName(QStringLiteral("okButton"));
    auto* cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    buttons->addWidget(m_ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // The resize above makes width() 400 here, so the first column gets 200 and the stretched last
    // section takes the rest.
    m_table->setColumnWidth(0, width() / 2);
}

void CPickAutoOptimizedSet::addGroupResults(const QString& sizeText, const QString& wasteText, int sizeId)
{
    const int row = m_table->rowCount();
    m_table->insertRow(row);
    // Both cells of the row carry sizeId, so getChosenMatSize finds it whichever column is
    // current.
    QTableWidgetUtility::setTextItemReadonly(m_table, row, 0, sizeText, sizeId, 0.0)
        ->setTextAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    QTableWidgetUtility::setTextItemReadonly(m_table, row, 1, wasteText, sizeId, 0.0)
        ->setTextAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    // Selecting the row also makes it current, which getChosenMatSize relies on: the row added
    // last is the default choice.
    m_table->selectRow(row);
}

int CPickAutoOptimizedSet::getChosenMatSize() const
{
    // Cancel leaves the current row as it is, so an id comes back after a rejected dialog too; the
    // dialog's result has to be checked first.
    const QTableWidgetItem* current = m_table->currentItem();
    return current ? QTableWidgetUtility::getId(current) : -1;
}
