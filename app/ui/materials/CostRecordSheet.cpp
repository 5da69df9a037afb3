/*
 * Runs an editable table of names and hourly costs whose storage is left to subclasses through
 * readRecords(), deleteRecord() and saveRecord(). Edits and removals stay in the dialog until OK,
 * when saveData() writes them in one transaction. A subclass has to call load() from its own
 * constructor, once its overrides are in effect.
 */
#include "ui/materials/CostRecordSheet.h"

#include "ui/materials/CostSheetRowDelegate.h"

#include "CDatabaseServiceManager.h"
#include "DalContext.h"
#include "Widgets/QTableWidgetUtility.h"
#include "commands/CController.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTableWidget>

namespace
{
// Item data role from which recordAt() reads a cell's value, apart from the text on display.
constexpr int kValueRole = Qt::UserRole + 1;
}

CostRecordSheet::CostRecordSheet(QWidget* parent, const Names& names)
    : QDialog(parent)
{
    buildForm(names);
    QTableWidgetUtility::setHeaderItem(m_table, 0, 150, tr("Name"));
    QTableWidgetUtility::setHeaderItem(m_table, 1, 225, tr("Hourly Cost"));
    m_table->setItemDelegate(new CostSheetRowDelegate(m_table));
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    connect(m_new, &QPushButton::pressed, this, &CostRecordSheet::AddNewItem);
    connect(m_delete, &QPushButton::pressed, this, &CostRecordSheet::DeleteItem);
    // accept() runs only after a successful save, so a failed one leaves the dialog open with the
    // edits still in the table.
    connect(m_ok, &QPushButton::clicked, this, [this] {
        if (onOK())
            accept();
    });
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void CostRecordSheet::buildForm(const Names& names)
{
    setObjectName(QLatin1String(names.form));
    setWindowTitle(tr(names.title));
    resize(401, 170);
    setMinimumWidth(401);
    auto* outer = new QGridLayout(this);
    outer->setObjectName(QStringLiteral("gridLayout_2"));
    auto* grid = new QGridLayout;
    grid->setObjectName(QStringLiteral("gridLayout"));
    m_table = new QTableWidget(0, 2, this);
    m_table->setObjectName(QLatin1String(names.table));
    m_table->setFrameShadow(QFrame::Sunken);
    grid->addWidget(m_table, 0, 0);
    auto* buttons = new QHBoxLayout;
    buttons->setObjectName(QStringLiteral("hboxLayout"));
    buttons->setContentsMargins(0, 0, 0, 0);
    m_new = new QPushButton(tr("New"), this);
    m_new->setObjectName(QStringLiteral("pushButtonNew"));
    m_delete = new QPushButton(tr("Delete"), this);
    m_delete->setObjectName(QStringLiteral("pushButtonDelete"));
    m_delete->setShortcut(QKeySequence(QStringLiteral("Del")));
    m_ok = new QPushButton(tr("OK"), this);
    m_ok->setObjectName(QStringLiteral("okButton"));
    m_cancel = new QPushButton(tr("Cancel"), this);
    m_cancel->setObjectName(QStringLiteral("cancelButton"));
    // Return ends a name's edit; it must not press a button of the dialog as well.
    for (QPushButton* button : {m_new, m_delete, m_ok, m_cancel})
        button->setAutoDefault(false);
    buttons->addWidget(m_new);
    buttons->addWidget(m_delete);
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    grid->addLayout(buttons, 1, 0);
    outer->addLayout(grid, 0, 0);
}

void CostRecordSheet::load()
{
    loadData(m_table);
}

// Empties the table before reading, so a failed read shows no rows rather than old ones.
void CostRecordSheet::loadData(QTableWidget* table)
{
    table->clearContents();
    table->setRowCount(0);
    std::vector<Record> records;
    if (!readRecords(records))
        return;
    for (const Record& record : records) {
        const int row = table->rowCount();
        table->insertRow(row);
        QTableWidgetUtility::setTextItem(table, row, 0, QString::fromStdString(record.name), record.id,
                                         QString::fromStdString(record.name), 0);
        // QString::number() keeps six significant digits, so 1234.567 is shown as 1234.57. The
        // full number is passed along too, so that saving need not depend on the shortened text.
        QTableWidgetUtility::setTextItem(table, row, 1, QString::number(record.hourlyCost), record.id,
                                         record.hourlyCost, 0);
    }
}

// The new row gets no items here, which is why recordAt() checks each cell for null.
void CostRecordSheet::AddNewItem()
{
    const int row = m_table->rowCount();
    m_table->insertRow(row);
    m_table->selectRow(row);
}

void CostRecordSheet::DeleteItem()
{
    // Gathers the removed ids in m_removed; the database is not touched until writeRows() goes
    // through them.
    QTableWidgetUtility::removeSelectedRows(m_table, m_removed);
}

bool CostRecordSheet::onOK()
{
    if (saveData())
        return true;
    CController::getController()->prompt().warn(
        windowTitle(), tr("The changes could not be saved; nothing was changed in the database."));
    return false;
}

bool CostRecordSheet::saveData()
{
    IDatabase& database = CDatabaseServiceManager::context()->database();
    if (!database.connect())
        return false;
    // The chain stops at the first failure, and the commit is reached only when every row was
    // written. If the third of five saves fails, the deletions and the two earlier saves are
    // rolled back.
    const bool saved = database.beginTransaction() && writeRows(database) && database.commitTransaction();
    if (!saved)
        database.rollbackTransaction();
    database.disconnect();
    return saved;
}

// Deletes the removed records first, then saves every row in the table, changed or not. It undoes
// nothing itself; false tells saveData() to roll back.
bool CostRecordSheet::writeRows(IDatabase& database)
{
    for (int id : m_removed.keys()) {
        if (!deleteRecord(database, id))
            return false;
    }
    for (int row = 0; row < m_table->rowCount(); ++row) {
        if (!saveRecord(database, recordAt(row)))
            return false;
    }
    return true;
}

// Missing cells leave the record's name or cost at its initial value.
CostRecordSheet::Record CostRecordSheet::recordAt(int row) const
{
    Record record;
    record.id = QTableWidgetUtility::getId(m_table, row, 0);
    if (const QTableWidgetItem* name = m_table->item(row, 0))
        record.name = name->data(kValueRole).toString().toStdString();
    if (const QTableWidgetItem* cost = m_table->item(row, 1))
        record.hourlyCost = cost->data(kValueRole).toDouble();
    return record;
}
