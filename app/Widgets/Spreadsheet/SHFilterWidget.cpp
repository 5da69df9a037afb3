#include "Widgets/Spreadsheet/SHFilterWidget.h"

#include "ui_SHFilterWidget.h"

#include "Model/SHFilter.h"
#include "Widgets/Spreadsheet/SHModel.h"
#include "commands/CApplyFilterCommand.h"
#include "commands/IController.h"

#include <QEvent>
#include <QEventLoop>
#include <QSignalBlocker>

SHFilterWidget::SHFilterWidget(SHFilter* filter, QWidget* parent, Qt::WindowFlags flags, SHModel* model)
    : QWidget(parent, flags), m_ui(std::make_unique<Ui_SHFilterWidget>()), m_filter(filter), m_model(model)
{
    m_ui->setupUi(this);
    setFixedSize(240, 320);
    m_ui->stackedWidget->setCurrentWidget(m_ui->firstPane);
    connect(m_ui->applyButton, &QPushButton::clicked, this, &SHFilterWidget::onApply);
    connect(m_ui->cancelButton, &QPushButton::clicked, this, &SHFilterWidget::onCancel);
    connect(m_ui->filterValuesList, &QListWidget::itemChanged, this, &SHFilterWidget::onItemChanged);
}

SHFilterWidget::~SHFilterWidget() = default;

int SHFilterWidget::showModal()
{
    m_result = eOpen;
    initFilterValuesList();
    show();
    if (m_result == eOpen) {
        QEventLoop wait;
        m_wait = &wait;
        wait.exec();
        m_wait = nullptr;
    }
    close();
    return m_result;
}

void SHFilterWidget::finish(int result)
{
    if (m_result != eOpen)
        return;
    m_result = result;
    if (m_wait)
        m_wait->quit();
}

bool SHFilterWidget::event(QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::Hide || type == QEvent::Close || type == QEvent::WindowDeactivate)
        finish(eCancelled);
    return QWidget::event(event);
}

QListWidgetItem* SHFilterWidget::addEntry(const QString& text, int type, bool checkable, bool checked)
{
    auto* entry = new QListWidgetItem(text, m_ui->filterValuesList, type);
    if (checkable) {
        entry->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
        entry->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    } else {
        entry->setFlags(Qt::ItemIsEnabled);
    }
    return entry;
}

void SHFilterWidget::initFilterValuesList()
{
    if (!m_filter)
        return;
    const QSignalBlocker blocker(m_ui->filterValuesList);
    m_ui->filterValuesList->clear();
    addEntry(tr("(Select All)"), kSelectAllEntry, true, !m_filter->isColumnFiltered(m_filter->currentColumn()));
    addEntry(tr("---  Values:"), kSeparatorEntry, false, false);
    for (const QString& value : qAsConst(m_values))
        addEntry(value, kValueEntry, true, !m_filter->isValueFiltered(value));
}

void SHFilterWidget::onItemChanged(QListWidgetItem* item)
{
    QListWidget* list = m_ui->filterValuesList;
    const QSignalBlocker blocker(list);
    QListWidgetItem* selectAll = nullptr;
    bool allChecked = true;
    for (int row = 0; row < list->count(); ++row) {
        QListWidgetItem* entry = list->item(row);
        if (entry->type() == kSelectAllEntry)
            selectAll = entry;
        else if (entry->type() == kValueEntry && item->type() == kSelectAllEntry)
            entry->setCheckState(item->checkState());
        else if (entry->type() == kValueEntry)
            allChecked = allChecked && entry->checkState() == Qt::Checked;
    }
    if (item->type() == kValueEntry && selectAll)
        selectAll->setCheckState(allChecked ? Qt::Checked : Qt::Unchecked);
}

void SHFilterWidget::onApply() { onApplyFilterClicked(); }

void SHFilterWidget::onApplyFilterClicked()
{
    QStringList filteredOut;
    QListWidget* list = m_ui->filterValuesList;
    for (int row = 0; row < list->count(); ++row) {
        const QListWidgetItem* entry = list->item(row);
        if (entry->type() == kValueEntry && entry->checkState() != Qt::Checked)
            filteredOut.append(entry->text());
    }
    if (m_filter && m_model) {
        auto* command = new CApplyFilterCommand;
        command->m_commadCuase = eSpreadsheetFilter;
        command->values = filteredOut;
        command->column = m_filter->currentColumn();
        command->spreadsheetKind = m_model->spreadsheetType();
        GET_CONTROLLER()->executeCommand(command, nullptr);
    }
    finish(eApplied);
}

void SHFilterWidget::onCancel() { finish(eCancelled); }
