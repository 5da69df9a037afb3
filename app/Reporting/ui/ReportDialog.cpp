/*
 * Lets the user compose a report: which columns it shows, how rows are sorted and which filter
 * applies, and keeps those choices as named configurations. setReport must come first: it runs the
 * report's information query, fills the column lists and the values offered for filtering, and
 * binds the configuration set for the report type. The selected-columns list is then the source
 * for the sort boxes, which form a chain where choosing one slot opens the next. Filter clauses
 * are assembled as text in the expressions editor. Generating or exporting reads columns, ordering
 * and filter back from the widgets, so they are the state and configurations are snapshots of it.
 */
#include "Reporting/ui/ReportDialog.h"

#include "Reporting/column.h"
#include "Reporting/compose_filter_clause.h"
#include "Reporting/configuration.h"
#include "Reporting/reporting_xml_tags.h"
#include "Reporting/reports_base.h"
#include "Reporting/wizard_reports_configuration.h"
#include "Reporting/xml_configuration.h"
#include "Reporting/ui/ReportVisualizerDialog.h"
#include "Reporting/ui/Ui_ReportDialog.h"
#include "Reporting/ui/report_type.h"
#include "Shell/Config.h"
#include "commands/CController.h"
#include "commands/IUserPrompt.h"
#include "commands/Utility.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QIcon>
#include <QItemSelectionModel>
#include <QListWidget>
#include <QPushButton>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStyle>
#include <QTextCursor>
#include <QTextEdit>
#include <QtDebug>

#include <set>

// Kept outside the namespaces because Q_INIT_RESOURCE declares an external function and fails to
// link when it is expanded inside one.
static void initReportDialogResources() { Q_INIT_RESOURCE(reportingui); }

namespace reporting {
namespace {

// The row-number pseudo column. It is defined by hand rather than read from the query, so it can
// be selected for display but is kept out of the filter fields, the sort boxes and the column
// names used for querying.
const QString kNumbering = QStringLiteral("#");
const QString kAscendingIcon = QStringLiteral(":/icons/report-dialog/order-asc.svg");
const QString kDescendingIcon = QStringLiteral(":/icons/report-dialog/order-desc.svg");

IUserPrompt& prompt() { return CController::getController()->prompt(); }

// The values are positions in the button list on_save hands to the prompt, {Yes, No}, so the order
// here and there must agree.
enum YesNo
{
    Yes = 0,
    No = 1,
};

// Asked for on each use instead of being cached, so a path changed while the dialog is open is the
// one used for the next save or delete.
QString settings_path() { return Config::instance()->m_reportSettingsFilePath; }

// The columns a cut-list file holds, in its order.
const QStringList& selected_columns()
{
    static const QStringList columns = {QStringLiteral("Part Name"),    QStringLiteral("Cut Thickness"),
                                        QStringLiteral("Cut Width"),    QStringLiteral("Cut Length"),
                                        QStringLiteral("Material Type"), QStringLiteral("Material Name")};
    return columns;
}

// Accepts whole base-10 numbers that fit 64 bits; empty text, "12.5" and an overflowing number are
// all refused.
bool is_integer(const QString& text)
{
    bool ok = false;
    text.toLongLong(&ok, 10);
    return ok;
}

// Integers in numeric order when every value is a distinct integer; else the texts as stored.
QStringList value_offer(const std::set<QString>& values)
{
    // The incoming set is ordered by text, so 2, 9 and 10 arrive as "10", "2", "9"; collecting
    // them as numbers gives back 2, 9, 10.
    std::set<qlonglong> numbers;
    for (const QString& value : values) {
        // One text that is not an integer, or two spellings of the same number, ends the numeric
        // attempt. With "7" and "07" the second insert fails, and returning the stored texts keeps
        // both on offer.
        if (!is_integer(value) || !numbers.insert(value.toLongLong(nullptr, 10)).second) {
            QStringList texts;
            for (const QString& text : values)
                texts << text;
            return texts;
        }
    }
    QStringList texts;
    for (qlonglong number : numbers)
        texts << QString::number(number);
    return texts;
}

// SQLite names no type for a computed column whose first value is NULL (a container's row);
// the first value that is not NULL then tells it.
QVariant::Type field_type(QSqlQuery& query, int field)
{
    // Looking for a typed value moves the query's position, so the query must be able to go back
    // to its first row, and a caller has to position it again before reading rows.
    const QVariant::Type declared = query.record().field(field).type();
    if (declared != QVariant::Invalid || !query.first())
        return declared;
    do {
        const QVariant value = query.value(field);
        if (!value.isNull())
            return value.type();
    } while (query.next());
    // An empty result or a column of nothing but NULLs ends here with the type still Invalid.
    return declared;
}

} // namespace

// The chooser entry that starts a new configuration. It shares the list with real names, which is
// why on_save refuses it as a name.
const QString ReportDialog::NEW_CONFIGURATION_MARKER = QStringLiteral("--new configuration--");

// The widgets must exist before they are connected, and the update handlers are then called once
// by hand, since no signal has yet fired to bring the buttons in line with the empty lists.
ReportDialog::ReportDialog(QWidget* parent)
    : BaseDialog(QStringLiteral("purchaselistreport.html"), parent)
    , m_ui(std::make_unique<Ui_ReportDialog>())
{
    initReportDialogResources();
    qRegisterMetaType<OperatorType>();
    // true means ascending, the direction reset_group_by_boxes also goes back to.
    for (int slot = 0; slot < Ui_ReportDialog::kSlots; ++slot)
        m_directions[slot] = true;
    m_ui->setupUi(contentWidget());
    setupContentWidgetStyle(QStringLiteral(":/styles/report-dialog"));
    connect_controls();
    // Unpolishing and polishing makes the style work out the box's look again after the style
    // sheet has been applied.
    m_ui->valueBox->style()->unpolish(m_ui->valueBox);
    m_ui->valueBox->style()->polish(m_ui->valueBox);
    onAvailableColumnsListChanged();
    onAvailableColumnsSelectionChanged();
    onSelectedColumnsListChanged();
    onSelectedColumnsSelectionChanged();
    updateAddExpressionButton();
}

ReportDialog::~ReportDialog()
{
    // Tearing the lists down must not call back into this half-destroyed dialog.
    for (QListWidget* list : {m_ui->availableColumnsList, m_ui->selectedColumnsList}) {
        // The handlers read m_ui, which as a member is already destroyed by the time the base
        // class destructors run.
        list->model()->disconnect(this);
        list->selectionModel()->disconnect(this);
    }
}

// The choice of signal matters here. activated and textActivated fire only when the user picks an
// entry, so code that fills boxes or sets an index does not re-enter the handlers.
// currentTextChanged also fires on changes made by code, which the Add button needs.
void ReportDialog::connect_controls()
{
    Ui_ReportDialog& ui = *m_ui;
    for (int slot = 0; slot < Ui_ReportDialog::kSlots; ++slot) {
        // The lambda captures the slot by value, so one handler serves the whole row of sort
        // boxes.
        connect(ui.sortFieldCbox[slot], qOverload<int>(&QComboBox::activated), this,
                [this, slot](int) { on_sorting_box_item_chosen(slot); });
        connect(ui.sortOrderButton[slot], &QPushButton::clicked, this, [this, slot] { on_sorting_button_clicked(slot); });
    }
    connect(ui.addSelectedButton, &QPushButton::clicked, this, &ReportDialog::on_available_column_move);
    connect(ui.removeSelectedButton, &QPushButton::clicked, this, &ReportDialog::on_selected_column_remove);
    connect(ui.closeButton, &QPushButton::clicked, this, &ReportDialog::close);
    connect(ui.openBracketButton, &QPushButton::clicked, this, &ReportDialog::on_open_bracket_click);
    connect(ui.closeBracketButton, &QPushButton::clicked, this, &ReportDialog::on_close_bracket_click);
    connect(ui.logicalAndButton, &QPushButton::clicked, this, &ReportDialog::on_logical_and_click);
    connect(ui.logicalOrButton, &QPushButton::clicked, this, &ReportDialog::on_logical_or_click);
    connect(ui.addExpressionButton, &QPushButton::clicked, this, &ReportDialog::on_expression_add_click);
    connect(ui.generateButton, &QPushButton::clicked, this, &ReportDialog::on_generate_button_click);
    connect(ui.fieldBox, qOverload<const QString&>(&QComboBox::textActivated), this,
            &ReportDialog::on_field_box_value_chosen);
    connect(ui.newConfiguration, &QPushButton::clicked, this, &ReportDialog::on_new_configuration);
    connect(ui.saveConfiguration, &QPushButton::clicked, this, &ReportDialog::on_save);
    connect(ui.deleteConfiguration, &QPushButton::clicked, this, &ReportDialog::on_delete);
    connect(ui.configurationChooser, qOverload<const QString&>(&QComboBox::textActivated), this,
            &ReportDialog::on_configuration_choose);
    connect(ui.clearExpression, &QPushButton::clicked, ui.expressionsEditor, &QTextEdit::clear);
    connect_list(ui.availableColumnsList, &ReportDialog::onAvailableColumnsListChanged,
                 &ReportDialog::onAvailableColumnsSelectionChanged);
    connect_list(ui.selectedColumnsList, &ReportDialog::onSelectedColumnsListChanged,
                 &ReportDialog::onSelectedColumnsSelectionChanged);
    connect(ui.selectAllAvailableButton, &QPushButton::clicked, ui.availableColumnsList, &QListWidget::selectAll);
    connect(ui.unselectAllAvailableButton, &QPushButton::clicked, ui.availableColumnsList,
            &QListWidget::clearSelection);
    connect(ui.selectAllSelectedButton, &QPushButton::clicked, ui.selectedColumnsList, &QListWidget::selectAll);
    connect(ui.unselectAllSelectedButton, &QPushButton::clicked, ui.selectedColumnsList, &QListWidget::clearSelection);
    // Clearing or refilling one of these boxes in code must also re-evaluate the Add button, hence
    // the signal that reports text changes from either source.
    for (QComboBox* box : {ui.fieldBox, ui.operatorBox, ui.valueBox})
        connect(box, &QComboBox::currentTextChanged, this, &ReportDialog::updateAddExpressionButton);
}

// Ties a list to two handlers, one for its contents and one for its selection, so both lists share
// the same wiring.
void ReportDialog::connect_list(QListWidget* list, void (ReportDialog::*changed)(), void (ReportDialog::*selection)())
{
    QAbstractItemModel* model = list->model();
    connect(model, &QAbstractItemModel::rowsInserted, this, changed);
    connect(model, &QAbstractItemModel::rowsRemoved, this, changed);
    connect(model, &QAbstractItemModel::modelReset, this, changed);
    // QListWidget::clear resets the model, and a selection model drops its selection on reset
    // without emitting selectionChanged. Without this connection the move button could stay
    // enabled over an empty list.
    connect(model, &QAbstractItemModel::modelReset, this, selection);
    connect(list->selectionModel(), &QItemSelectionModel::selectionChanged, this, selection);
}

void ReportDialog::onAvailableColumnsListChanged()
{
    const bool any = m_ui->availableColumnsList->count() > 0;
    m_ui->selectAllAvailableButton->setEnabled(any);
    m_ui->unselectAllAvailableButton->setEnabled(any);
}

void ReportDialog::onAvailableColumnsSelectionChanged()
{
    m_ui->addSelectedButton->setEnabled(!m_ui->availableColumnsList->selectedItems().isEmpty());
}

// Generate follows this list as well: a report needs at least one selected column.
void ReportDialog::onSelectedColumnsListChanged()
{
    const bool any = m_ui->selectedColumnsList->count() > 0;
    m_ui->selectAllSelectedButton->setEnabled(any);
    m_ui->unselectAllSelectedButton->setEnabled(any);
    m_ui->generateButton->setEnabled(any);
}

void ReportDialog::onSelectedColumnsSelectionChanged()
{
    m_ui->removeSelectedButton->setEnabled(!m_ui->selectedColumnsList->selectedItems().isEmpty());
}

// Binds the dialog to a report and rebuilds its contents; a null report leaves the dialog as it
// was. The pointer is kept without being owned and is used again by generating and exporting, so
// the report must outlive that use.
void ReportDialog::setReport(reports_base* report, int reportType)
{
    if (!report) {
        qWarning() << "report is null";
        return;
    }
    // Defaults come first, so a type without its own help page, such as edge banding, does not
    // keep the page of the previous report.
    setWindowTitle(tr("Report"));
    setHelpUrl(QString());
    switch (reportType) {
    case parts_list_report_type:
        setWindowTitle(tr("Parts List Report"));
        setHelpUrl(QStringLiteral("partslistreport.html"));
        break;
    case purchase_list_report_type:
        setWindowTitle(tr("Purchase List Report"));
        setHelpUrl(QStringLiteral("purchaselistreport.html"));
        break;
    case edge_banding_report_type:
        setWindowTitle(tr("Edge Banding Report"));
        break;
    default:
        break;
    }
    m_report = report;
    m_reportType = reportType;
    initialize_columns(report);
    // While Save is disabled no configuration is being edited, so the chooser is made read-only
    // with only New on offer. If Save is enabled, the button states are left alone.
    if (!m_ui->saveConfiguration->isEnabled()) {
        m_ui->configurationChooser->setEnabled(true);
        set_configuration_states(false, false, true, false);
    }
    initialize_configurations_chooser(reportType);
}

// Empties the dialog before running the query, so a failing query leaves empty lists and a warning
// instead of the columns of an earlier report.
void ReportDialog::initialize_columns(reports_base* report)
{
    if (!report) {
        qWarning() << "report is null!";
        return;
    }
    m_ui->availableColumnsList->clear();
    m_ui->selectedColumnsList->clear();
    m_ui->expressionsEditor->clear();
    m_ui->fieldBox->clear();
    m_ui->valueBox->clear();
    clear_group_by_boxes();
    m_columns.clear();

    QString error;
    QSqlQuery query = report->execute_information_query(&error);
    // The query's own error counts as much as the report's: a missing table is one.
    if (error.isEmpty() && query.lastError().isValid())
        error = query.lastError().text();
    if (!error.isEmpty()) {
        prompt().warn(tr("Execution error"),
                      tr("Couldn't initialize report: ") + report->get_report_name() + QStringLiteral("\n ") + error);
        return;
    }
    // Defined first, so the row-number column heads the available list.
    defineColumn(kNumbering, QVariant(QVariant::Int));
    const QSqlRecord record = query.record();
    for (int i = 0; i < record.count(); ++i)
        defineColumn(record.fieldName(i), QVariant(field_type(query, i)));
    m_columns.at(kNumbering)->add_available_value(kNumbering);
    // last() also repositions the query, which field_type may have left on another row. An empty
    // result stops here with the columns defined but no query values to offer.
    if (!query.last())
        return;
    do {
        for (int i = 0; i < record.count(); ++i) {
            const auto found = m_columns.find(record.fieldName(i));
            // NULL turns into empty text, so NULL and blank values are both left out of the filter
            // offer.
            const QString text = query.value(i).toString();
            if (found != m_columns.end() && !text.trimmed().isEmpty())
                found->second->add_available_value(text);
        }
    } while (query.previous());
}

// Registers a column in m_columns and offers it in the lists; "Part Count" is dropped entirely, so
// later lookups of that name in m_columns find nothing.
void ReportDialog::defineColumn(const QString& name, const QVariant& type)
{
    if (name == QLatin1String("Part Count"))
        return;
    m_columns[name] = std::make_unique<column>(name, type);
    m_ui->availableColumnsList->addItem(name);
    if (name.trimmed() == kNumbering)
        return;
    m_ui->fieldBox->addItem(name);
    m_ui->fieldBox->model()->sort(0, Qt::AscendingOrder);
    // Adding to an empty combo box selects its first item; going back to -1 keeps the field
    // unchosen until the user picks one.
    m_ui->fieldBox->setCurrentIndex(-1);
}

// Moves entries by text: a new item is added at the end of the target and the old one is deleted.
// The boxes are refreshed only if something moved.
void ReportDialog::move_items(QListWidget* source, QListWidget* target, bool all)
{
    // The items are gathered before any is taken out, because each removal shifts the rows behind
    // it.
    QList<QListWidgetItem*> items;
    if (all) {
        for (int row = 0; row < source->count(); ++row)
            items << source->item(row);
    } else {
        items = source->selectedItems();
    }
    for (QListWidgetItem* item : items) {
        target->addItem(item->text());
        // takeItem hands ownership to the caller, so the item has to be deleted here or it would
        // leak.
        delete source->takeItem(source->row(item));
    }
    if (!items.isEmpty())
        refresh_box_items();
}

void ReportDialog::on_available_column_move()
{
    move_items(m_ui->availableColumnsList, m_ui->selectedColumnsList, false);
}

void ReportDialog::on_selected_column_remove()
{
    move_items(m_ui->selectedColumnsList, m_ui->availableColumnsList, false);
    // Has to follow the move, because it compares the sort boxes with what is still selected; the
    // refresh done inside move_items only adds names.
    synchronize_order_by_fields();
}

void ReportDialog::on_all_available_columns_move()
{
    move_items(m_ui->availableColumnsList, m_ui->selectedColumnsList, true);
}

void ReportDialog::on_all_selected_columns_remove()
{
    move_items(m_ui->selectedColumnsList, m_ui->availableColumnsList, true);
    synchronize_order_by_fields();
}

// Adds what is missing and removes nothing. New names go to the end, so a remembered index still
// points at the same entry.
void ReportDialog::refresh_box_items()
{
    for (QComboBox* box : m_ui->sortFieldCbox) {
        const int current = box->currentIndex();
        // The blank entry is how the user takes a sort field back out.
        if (box->findText(QString(), Qt::MatchExactly | Qt::MatchCaseSensitive) < 0)
            box->addItem(QString());
        for (int row = 0; row < m_ui->selectedColumnsList->count(); ++row) {
            const QString name = m_ui->selectedColumnsList->item(row)->text();
            if (name.trimmed() != kNumbering && box->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0)
                box->addItem(name);
        }
        // Filling an empty box selects its first item on its own; restoring the index, -1
        // included, undoes that.
        box->setCurrentIndex(current);
    }
}

// Removes names that are no longer selected from the sort boxes and resets the chain from a slot
// that was sorting by one of them.
void ReportDialog::synchronize_order_by_fields()
{
    QStringList selected;
    for (int row = 0; row < m_ui->selectedColumnsList->count(); ++row)
        selected << m_ui->selectedColumnsList->item(row)->text();
    QStringList stale;
    // The first box can speak for the rest, since names are added to and removed from all boxes
    // together.
    QComboBox* first = m_ui->sortFieldCbox[0];
    for (int i = 0; i < first->count(); ++i) {
        const QString name = first->itemText(i);
        if (!name.trimmed().isEmpty() && !selected.contains(name))
            stale << name;
    }
    for (int slot = 0; slot < Ui_ReportDialog::kSlots; ++slot) {
        QComboBox* box = m_ui->sortFieldCbox[slot];
        // Read before the removal, which changes the box's current text.
        const bool wasCurrent = stale.contains(box->currentText()) && box->currentIndex() >= 0;
        for (const QString& name : stale) {
            const int index = box->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
            if (index >= 0)
                box->removeItem(index);
        }
        // If slots 0 and 1 sort by A and B and A is deselected, slot 0 becomes empty but stays
        // enabled, and slot 1 is emptied and disabled even though B is still selected.
        if (wasCurrent)
            reset_group_by_boxes(slot, false);
    }
}

// Empties the slots from first to the end and sets them to ascending. Later slots are disabled;
// first itself is disabled only on request.
void ReportDialog::reset_group_by_boxes(int first, bool disableFirst)
{
    for (int slot = first; slot < Ui_ReportDialog::kSlots; ++slot) {
        // Slot 0 is never disabled, as the chain could not be started again without it.
        if (slot > 0 && (slot > first || disableFirst))
            enable_slot(slot, false);
        set_direction(slot, true);
        m_ui->sortFieldCbox[slot]->setCurrentIndex(-1);
    }
}

void ReportDialog::clear_group_by_boxes()
{
    for (int slot = 0; slot < Ui_ReportDialog::kSlots; ++slot) {
        m_ui->sortFieldCbox[slot]->clear();
        if (slot > 0)
            enable_slot(slot, false);
    }
}

// Box and direction button are switched together. An enabled box also marks the slot as taking
// part: get_columns_ordering and on_save skip disabled ones.
void ReportDialog::enable_slot(int slot, bool enabled)
{
    m_ui->sortFieldCbox[slot]->setEnabled(enabled);
    m_ui->sortOrderButton[slot]->setEnabled(enabled);
}

// Keeps the stored direction and the icon in step; changing m_directions alone would show the
// wrong arrow.
void ReportDialog::set_direction(int slot, bool ascending)
{
    m_directions[slot] = ascending;
    m_ui->sortOrderButton[slot]->setIcon(QIcon(ascending ? kAscendingIcon : kDescendingIcon));
}

// A chosen field opens the next slot; the blank entry resets this slot and those after it, so a
// later sort key does not outlive the one before it.
void ReportDialog::on_sorting_box_item_chosen(int slot)
{
    if (slot < 0 || slot >= Ui_ReportDialog::kSlots)
        return;
    refresh_box_items();
    if (!m_ui->sortFieldCbox[slot]->currentText().isEmpty()) {
        if (slot + 1 < Ui_ReportDialog::kSlots)
            enable_slot(slot + 1, true);
    } else {
        reset_group_by_boxes(slot, true);
    }
}

void ReportDialog::on_sorting_button_clicked(int slot)
{
    if (slot >= 0 && slot < Ui_ReportDialog::kSlots)
        set_direction(slot, !m_directions[slot]);
}

// The order of the result is the sort priority: slot 0 first. Slots that are disabled or blank are
// passed over.
std::vector<field_ordering> ReportDialog::get_columns_ordering() const
{
    std::vector<field_ordering> orderings;
    for (int slot = 0; slot < Ui_ReportDialog::kSlots; ++slot) {
        const QComboBox* box = m_ui->sortFieldCbox[slot];
        if (box->isEnabled() && !box->currentText().isEmpty())
            orderings.emplace_back(box->currentText(), m_directions.at(slot));
    }
    return orderings;
}

// The list order is the column order. Pass false for names meant for the query and true for names
// to display, as "#" is no field of the query.
QStringList ReportDialog::get_selected_column_names(bool withNumbering) const
{
    QStringList names;
    for (int row = 0; row < m_ui->selectedColumnsList->count(); ++row) {
        const QString name = m_ui->selectedColumnsList->item(row)->text();
        if (withNumbering || name.trimmed() != kNumbering)
            names << name;
    }
    return names;
}

void ReportDialog::on_generate_button_click()
{
    if (!m_report || (m_ui->availableColumnsList->count() == 0 && m_ui->selectedColumnsList->count() == 0))
        return;
    ReportVisualizerDialog::visualize_data(m_reportType, m_report, this, get_selected_column_names(false),
                                           get_selected_column_names(true), get_columns_ordering(),
                                           m_ui->expressionsEditor->toPlainText());
}

void ReportDialog::on_field_box_value_chosen(const QString& name)
{
    // Cleared before the lookup, so values of the previous field do not remain when the name is
    // unknown.
    m_ui->valueBox->clear();
    m_ui->valueBox->setCurrentIndex(-1);
    const auto found = m_columns.find(name);
    if (found == m_columns.end())
        return;
    const column& chosen = *found->second;
    // The two tests are independent. A plain text column gets 2 + 3 = 5 operators, a numeric one
    // 6, and a String column whose determined type is numeric gets 6 + 3 = 9.
    QList<OperatorType> offer = {OperatorType::Equal, OperatorType::NotEqual};
    if (chosen.is_determined_type_numeric())
        offer = {OperatorType::Equal,    OperatorType::Greater,     OperatorType::GreaterOrEqual,
                 OperatorType::Less,     OperatorType::LessOrEqual, OperatorType::NotEqual};
    if (chosen.get_type().type() == QVariant::String)
        offer << OperatorType::StartsWith << OperatorType::Contains << OperatorType::DoesNotContain;
    m_ui->operatorBox->clear();
    // The text is for the user; the enum travels as item data and is what on_expression_add_click
    // reads back.
    for (OperatorType type : offer)
        m_ui->operatorBox->addItem(operator_text(type), QVariant::fromValue(type));
    m_ui->operatorBox->setCurrentIndex(0);
    setMinimumDropdownWidth(m_ui->operatorBox);
    m_ui->valueBox->addItems(value_offer(chosen.get_available_values()));
    // No value is preselected, which keeps the Add button disabled until one is given.
    m_ui->valueBox->setCurrentIndex(-1);
}

void ReportDialog::updateAddExpressionButton()
{
    m_ui->addExpressionButton->setEnabled(!m_ui->fieldBox->currentText().isEmpty() &&
                                          !m_ui->operatorBox->currentText().isEmpty() &&
                                          !m_ui->valueBox->currentText().isEmpty());
}

void ReportDialog::on_expression_add_click()
{
    const QString field = m_ui->fieldBox->currentText();
    const OperatorType type = m_ui->operatorBox->currentData().value<OperatorType>();
    const QString value = m_ui->valueBox->currentText();
    if (field.isEmpty()) {
        prompt().inform(tr("Missing field"), tr("Field name should be specified"));
        return;
    }
    // An empty box has no item data and yields a default-constructed OperatorType, so the text is
    // tested besides the value.
    if (m_ui->operatorBox->currentText().isEmpty() || type == OperatorType::None) {
        prompt().inform(tr("Missing field"), tr("Operator should be specified"));
        return;
    }
    if (value.isEmpty()) {
        prompt().inform(tr("Missing field"), tr("Value should be chosen/specified"));
        return;
    }
    const auto found = m_columns.find(field);
    if (found == m_columns.end())
        return;
    insert_expression(compose_filter_clause(field, type, value, found->second->is_determined_type_numeric()));
}

// Inserts at the caret and replaces any selected text. textCursor() returns a copy, so it is set
// back to leave the caret behind the insertion, ready for the next piece.
void ReportDialog::insert_expression(const QString& text)
{
    QTextCursor cursor = m_ui->expressionsEditor->textCursor();
    cursor.insertText(text);
    m_ui->expressionsEditor->setTextCursor(cursor);
}

void ReportDialog::on_open_bracket_click() { insert_expression(QStringLiteral("(")); }

void ReportDialog::on_close_bracket_click() { insert_expression(QStringLiteral(")")); }

// The spaces keep the operator apart from the clauses on either side; the brackets need none.
void ReportDialog::on_logical_and_click() { insert_expression(QStringLiteral(" and ")); }

void ReportDialog::on_logical_or_click() { insert_expression(QStringLiteral(" or ")); }

// Points m_configurations at the set for the report type. The pointer does not own: the set
// belongs either to the shared store or to m_ownConfigurations.
void ReportDialog::initialize_configurations_chooser(int reportType)
{
    xml_configuration* store = xml_configuration::get_instance();
    m_configurations = nullptr;
    if (!store) {
        qWarning() << "configuration not available!";
    } else if (reportType == parts_list_report_type) {
        m_configurations = store->parts_list_reports.get();
    } else if (reportType == purchase_list_report_type) {
        m_configurations = store->purchase_list_reports.get();
    } else if (reportType == edge_banding_report_type) {
        m_configurations = store->edge_banding_reports.get();
    } else {
        qWarning() << "unknown report type:" << reportType;
    }
    // Reached when there is no store, no set for this type yet, or the type is unknown. An empty
    // set of the dialog's own takes its place, so configurations can still be created;
    // store_configurations hands it to the store later.
    if (!m_configurations) {
        m_ownConfigurations = std::make_unique<wizard_reports_configuration>();
        m_configurations = m_ownConfigurations.get();
    }
    QComboBox* chooser = m_ui->configurationChooser;
    chooser->clear();
    chooser->addItem(NEW_CONFIGURATION_MARKER);
    chooser->addItems(m_configurations->get_configuration_names());
    // Adding the marker to the empty chooser selected it; -1 shows that no configuration has been
    // chosen.
    chooser->setCurrentIndex(-1);
}

void ReportDialog::set_configuration_states(bool editable, bool save, bool create, bool remove)
{
    m_ui->configurationChooser->setEditable(editable);
    m_ui->saveConfiguration->setEnabled(save);
    m_ui->newConfiguration->setEnabled(create);
    m_ui->deleteConfiguration->setEnabled(remove);
}

void ReportDialog::on_configuration_choose(const QString& name)
{
    if (!m_configurations)
        return;
    QComboBox* chooser = m_ui->configurationChooser;
    if (name == NEW_CONFIGURATION_MARKER) {
        // The chooser must be editable before its text is set, because setEditText has no effect
        // without a line edit.
        set_configuration_states(true, true, false, false);
        chooser->setCurrentIndex(-1);
        chooser->setEditText(QString());
        return;
    }
    set_configuration_states(false, true, true, true);
    // load_configuration takes columns only from the available list, so the selected ones go back
    // first; this also clears the sort slots that used them.
    on_all_selected_columns_remove();
    if (const configuration* chosen = m_configurations->get_configuration(name))
        load_configuration(chosen);
}

// Same path as picking the marker entry. Columns, sorting and filter on screen are untouched, so
// they can be saved under the new name.
void ReportDialog::on_new_configuration()
{
    m_ui->configurationChooser->setEditText(QString());
    on_configuration_choose(NEW_CONFIGURATION_MARKER);
}

// Expects the selected list to be empty. Columns are added in the stored order, and stored names
// this report does not offer are skipped.
void ReportDialog::load_configuration(const configuration* config)
{
    if (!config) {
        qWarning() << "config is null!";
        return;
    }
    QListWidget* available = m_ui->availableColumnsList;
    for (const QString& name : config->fields) {
        const QList<QListWidgetItem*> found = available->findItems(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (found.isEmpty())
            continue;
        m_ui->selectedColumnsList->addItem(name);
        delete available->takeItem(available->row(found.first()));
    }
    // The sort boxes must know the columns just selected before findText can look them up.
    refresh_box_items();
    // Stored orderings beyond the number of slots are ignored.
    const std::size_t count = std::min<std::size_t>(config->order_by.size(), Ui_ReportDialog::kSlots);
    for (std::size_t i = 0; i < count; ++i) {
        const int slot = static_cast<int>(i);
        QComboBox* box = m_ui->sortFieldCbox[slot];
        const int index = box->findText(config->order_by[i].name, Qt::MatchExactly | Qt::MatchCaseSensitive);
        // A sort field that was not selected leaves its slot as it is, and later entries keep
        // their own positions: with A, X, C and X unknown, entries 0 and 2 are applied and
        // get_columns_ordering yields A, C.
        if (index < 0)
            continue;
        enable_slot(slot, true);
        box->setCurrentIndex(index);
        set_direction(slot, config->order_by[i].ascending);
    }
    m_ui->expressionsEditor->setPlainText(config->where);
}

// Null means that the report type has no section in the settings file. on_save then skips writing
// the file, and on_delete removes the entry only from the set in memory.
const char* ReportDialog::settings_section() const
{
    if (m_reportType == parts_list_report_type)
        return TAG_PARTS_LIST;
    if (m_reportType == purchase_list_report_type)
        return TAG_PURCHASE_LIST;
    return nullptr;
}

void ReportDialog::on_save()
{
    if (!m_configurations)
        return;
    QComboBox* chooser = m_ui->configurationChooser;
    const QString name = chooser->currentText();
    // The marker could never be loaded again: choosing it starts a new configuration.
    if (name.isEmpty() || name == NEW_CONFIGURATION_MARKER) {
        prompt().warn(tr("Configuration name is blank"), tr("Configuration name can not be blank"));
        return;
    }
    // An existing entry is rewritten in place, after the user agrees; any answer but Yes leaves it
    // unchanged.
    configuration* entry = m_configurations->get_configuration(name);
    if (entry) {
        if (prompt().ask(tr("Overwrite configuration?"), tr("Do you want to overwrite ") + name + tr(" configuration?"),
                         {tr("Yes"), tr("No")}, No, No) != Yes)
            return;
    } else {
        entry = new configuration;
        entry->name = name;
        // The set receives the object before it is filled, and the code below goes on writing
        // through the same pointer, so the set has to keep this very object.
        m_configurations->set_configuration(entry);
        chooser->setEditable(false);
        chooser->addItem(name);
        // Selecting the entry in code does not emit textActivated, so the configuration is not
        // loaded back over the selection being saved.
        chooser->setCurrentIndex(chooser->count() - 1);
    }
    set_configuration_states(false, true, true, true);
    entry->where = m_ui->expressionsEditor->toPlainText();
    entry->fields.clear();
    for (int row = 0; row < m_ui->selectedColumnsList->count(); ++row)
        entry->fields.push_back(m_ui->selectedColumnsList->item(row)->text());
    entry->order_by.clear();
    for (int slot = 0; slot < Ui_ReportDialog::kSlots; ++slot) {
        // A slot that is enabled but blank is stored with an empty name, unlike in
        // get_columns_ordering, which skips it.
        if (m_ui->sortFieldCbox[slot]->isEnabled())
            entry->order_by.push_back({m_ui->sortFieldCbox[slot]->currentText(), m_directions[slot]});
    }
    if (settings_section() && !store_configurations())
        return;
    prompt().inform(tr("Configuration saved"), tr("Configuration ") + name + tr(" successfully saved"));
}

bool ReportDialog::store_configurations()
{
    xml_configuration* store = xml_configuration::get_instance();
    if (!store)
        return false;
    // Moving the unique_ptr keeps the set's address, so m_configurations stays valid while
    // ownership passes to the store. Two targets are enough, since on_save calls this only for
    // types that have a settings section.
    if (m_ownConfigurations) {
        std::unique_ptr<wizard_reports_configuration>& set =
            m_reportType == parts_list_report_type ? store->parts_list_reports : store->purchase_list_reports;
        set = std::move(m_ownConfigurations);
    }
    if (store->store(settings_path()))
        return true;
    prompt().warn(tr("Configuration not saved"),
                  tr("The report settings file %1 could not be written; the configuration is kept until the "
                     "program ends.")
                      .arg(settings_path()));
    return false;
}

void ReportDialog::on_delete()
{
    QComboBox* chooser = m_ui->configurationChooser;
    const QString name = chooser->currentText();
    if (name.isEmpty() || !m_configurations)
        return;
    if (const char* section = settings_section()) {
        xml_configuration* store = xml_configuration::get_instance();
        const QString path = settings_path();
        // A failed removal is reported only if the file exists; without a file there was nothing
        // on disk to delete.
        if (store && !store->remove_configuration(QLatin1String(section), name, path) && QFileInfo::exists(path))
            prompt().warn(tr("Configuration not deleted"),
                          tr("The report settings file %1 could not be written; the configuration is gone until "
                             "the program ends.")
                              .arg(path));
    } else {
        m_configurations->remove_configuration(name);
    }
    const int index = chooser->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0)
        chooser->removeItem(index);
}

// Exports the fixed cut-list columns whatever columns the user selected, while sorting and filter
// are taken from the dialog.
void ReportDialog::exportCutlistReport()
{
    if (!m_report)
        return;
    const std::vector<field_ordering> ordering = get_columns_ordering();
    QString error;
    QSqlQuery query = m_report->execute_query(selected_columns(), ordering, m_ui->expressionsEditor->toPlainText(),
                                              &error);
    if (error.isEmpty() && query.lastError().isValid())
        error = query.lastError().text();
    if (!error.isEmpty()) {
        prompt().inform(tr("Unable to generate report"),
                        tr("Error occurred while trying to generate the report: ") + error);
        return;
    }
    // Checked up front so that an empty result gives a message and no export is started.
    if (!query.first()) {
        prompt().inform(tr("Empty result"), tr("No results are returned by the last query"));
        return;
    }
    const bool numbering = get_selected_column_names(true).contains(kNumbering);
    // The selected columns are passed as the hierarchy only for a parts list with no sort field;
    // once a sort is chosen, or for another report type, the list is empty.
    const QStringList hierarchy = m_reportType == parts_list_report_type && ordering.empty()
        ? get_selected_column_names(false)
        : QStringList();
    // The visualizer is a local object that is not executed as a dialog here; it only carries the
    // result to the file export, which is skipped if the hierarchical view was cancelled.
    ReportVisualizerDialog result(m_reportType, m_report, query, this, numbering, hierarchy, true);
    if (!result.hierarchicalViewCancelled())
        result.export_report_file();
}

} // namespace reporting
