/*
 * Builds the preview table and turns its rows into comma-separated lines. The populate methods
 * write the labels first through set_column_label, which cuts the table down to row 0, and then
 * add data through set_cell_value, which grows it; the reverse order would lose the data. Label
 * cells carry a key for the totals to look up, while get_row and numberingColumn go by the label's
 * text. Style changes and style queries share cells_or_all, so an empty selection stands for the
 * whole table.
 */
#include "Reporting/reporting_table_widget.h"

#include "Reporting/CReportTableProvider.h"

#include "Widgets/Spreadsheet/SHCell.h"
#include "Widgets/Spreadsheet/SHItem.h"
#include "Widgets/Spreadsheet/SHModel.h"
#include "Widgets/Spreadsheet/SHNotes.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QRegularExpression>
#include <QSet>
#include <QStandardItem>
#include <QTableView>
#include <QTreeView>
#include <QTreeWidgetItem>

#include <map>
#include <optional>

namespace reporting {
namespace {

constexpr int kLabelWeight = 75;
// Percentage that dominant compares against; a share of exactly 80 is not enough.
constexpr double kDominantShare = 80.0;
const QString kNumberingLabel = QStringLiteral("#");

QString tr(const char* text) { return QCoreApplication::translate("reporting_table_widget", text); }

QStringList spreadsheet_labels()
{
    return {tr("Item Name"), tr("Left"), tr("Width"), tr("Right"), tr("Bottom"), tr("Height"),
            tr("Top"), tr("Front"), tr("Depth"), tr("Back"), tr("Notes")};
}

QTableWidgetItem* label_cell(const QString& text)
{
    auto* cell = new QTableWidgetItem(text);
    QFont font = cell->font();
    font.setWeight(kLabelWeight);
    cell->setFont(font);
    cell->setTextAlignment(Qt::AlignCenter);
    cell->setBackground(QColor(Qt::lightGray));
    // Enabled only: a label can be neither edited nor selected.
    cell->setFlags(Qt::ItemIsEnabled);
    return cell;
}

QTableWidgetItem* data_cell(const QString& text, bool editable)
{
    auto* cell = new QTableWidgetItem(text);
    cell->setBackground(QBrush(Qt::white));
    // setFlags replaces the default flags, so both variants lose ItemIsSelectable as well.
    cell->setFlags(editable ? Qt::ItemIsEnabled | Qt::ItemIsEditable : Qt::ItemIsEnabled);
    return cell;
}

// The size labels of the spreadsheets and the hole sheet that the report columns do not name.
bool is_size_label(const QString& label)
{
    static const QSet<QString> more = {"Right", "Top", "Depth", "Back", "Diameter", "A", "B"};
    return CReportTableProvider::isSizeColumn(label) || more.contains(label);
}

// A spreadsheet runs a cell that starts so as a formula; a number (a negative one) is left be.
bool reads_as_formula(const QString& text)
{
    static const QString starts = QStringLiteral("=+-@\t\r");
    if (text.isEmpty() || !starts.contains(text.front()))
        return false;
    // "-12.5" starts with a listed character but parses as a number and is kept, while "-A1" or
    // "=A1+2" counts as a formula.
    bool number = false;
    text.toDouble(&number);
    return !number;
}

// The text as it stands, blanks at either end too: a part's name is the user's. A spreadsheet
// would run a formula and read a bare fraction as a date; a cutting program reads the cut list's
// lengths as the program writes them.
QString csv_field(QString text, bool sizeColumn, bool spreadsheet)
{
    // The apostrophe comes before the quoting so that it ends up inside the quotes: the text
    // =SUM(A1,B1) becomes "'=SUM(A1,B1)".
    if (spreadsheet && reads_as_formula(text))
        text.prepend(QLatin1Char('\''));
    // Quotes are doubled and the field is wrapped, so 5" pipe is written as "5"" pipe". This
    // branch also covers texts that hold commas or line breaks besides the quote.
    if (text.contains(QLatin1Char('"'))) {
        QString doubled = text;
        doubled.replace(QLatin1String("\""), QLatin1String("\"\""));
        return QLatin1Char('"') + doubled + QLatin1Char('"');
    }
    if (text.contains(QLatin1Char(',')) || text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r')))
        return QLatin1Char('"') + text + QLatin1Char('"');
    // A bare fraction consists of digits and one slash, so no earlier branch can have caught it.
    if (spreadsheet && sizeColumn && reporting_table_widget::isBareFraction(text))
        return QStringLiteral("0 ") + text;
    return text;
}

// The first key whose count, as a share of the number of distinct keys, exceeds the limit.
template <class Key>
std::optional<Key> dominant(const std::map<Key, int>& counts)
{
    // With no counts the loop never runs, so nothing is divided by zero and the caller gets
    // nullopt for its own default.
    const double distinct = static_cast<double>(counts.size());
    for (const auto& entry : counts) {
        if (entry.second * 100.0 / distinct > kDominantShare)
            return entry.first;
    }
    return std::nullopt;
}

void add_points(QFont& font, int points)
{
    const int size = font.pointSize() + points;
    if (size > 0)
        font.setPointSize(size);
}

bool has_collapsed_ancestor(const QTreeView& view, const SHModel& model, const ISHItem& row)
{
    // Checks the whole chain and not just the parent: a view remembers that a parent is expanded
    // even while the grandparent above it is closed. The row's own state is not looked at.
    for (const ISHItem* ancestor = row.parent(); ancestor; ancestor = ancestor->parent()) {
        if (!view.isExpanded(model.indexFromItem(ancestor)))
            return true;
    }
    return false;
}

} // namespace

reporting_table_widget::reporting_table_widget(QWidget* parent)
    : QTableWidget(parent)
{
}

void reporting_table_widget::set_columns_count(int count) { setColumnCount(count); }

// Columns outside the current count are ignored, so set_columns_count has to come first.
void reporting_table_widget::set_column_label(int column, const QString& text, const QString& key)
{
    if (column < 0 || column >= columnCount())
        return;
    // The header shows the column's number, counted from 1; the label itself is an ordinary cell
    // in row 0.
    setHorizontalHeaderItem(column, new QTableWidgetItem(QString::number(column + 1)));
    // Creates row 0 in an empty table and removes the data rows from a filled one.
    setRowCount(1);
    QTableWidgetItem* label = label_cell(text);
    label->setData(kColumnKeyRole, key.isEmpty() ? text : key);
    setItem(0, column, label);
}

// Works on any model, not just this widget's own. A label cell without a key answers with its
// shown text.
QString reporting_table_widget::column_key(const QAbstractItemModel* model, int column)
{
    const QModelIndex label = model->index(0, column);
    const QVariant key = label.data(kColumnKeyRole);
    return key.isValid() ? key.toString() : label.data(Qt::DisplayRole).toString();
}

void reporting_table_widget::set_column_labels(const QStringList& texts)
{
    for (int column = 0; column < texts.size(); ++column)
        set_column_label(column, texts.at(column));
}

void reporting_table_widget::set_cell_value(int row, int column, const QString& text, bool editable)
{
    // Writing row 5 of a two-row table makes six rows; the rows between have no items, so item()
    // returns null for them.
    if (rowCount() < row + 1)
        setRowCount(row + 1);
    // The new item replaces the old one together with its font and colour, so styling has to
    // follow this call.
    setItem(row, column, data_cell(text, editable));
}

QString reporting_table_widget::get_row(int row, int dropLast, RowFile file) const
{
    QStringList fields;
    for (int column = 0; column < columnCount() - dropLast; ++column) {
        const QTableWidgetItem* cell = item(row, column);
        const QTableWidgetItem* label = item(0, column);
        // Row 0 is excluded because it holds the labels themselves.
        const bool sizeColumn = row > 0 && label && is_size_label(label->text());
        // A missing cell still gives an empty field, which keeps the later columns in place.
        fields << csv_field(cell ? cell->text() : QString(), sizeColumn, file == RowFile::Csv);
    }
    return fields.join(QLatin1Char(','));
}

QString reporting_table_widget::grand_total_row(int dropLast) const
{
    QStringList fields;
    for (const QString& cell : grand_total_cells(dropLast))
        fields << csv_field(cell, false, true);
    return fields.join(QLatin1Char(','));
}

QStringList reporting_table_widget::grand_total_cells(int dropLast) const
{
    // Matched against the column keys, so a column whose label says more than its name is still
    // summed.
    static const QSet<QString> summed = {QStringLiteral("Total cost per unit"), QStringLiteral("Total cost per vol")};
    constexpr int kMoneyDecimals = 2;
    const int columns = columnCount() - dropLast;
    QStringList cells;
    bool anySum = false;
    for (int column = 0; column < columns; ++column) {
        const QString key = column_key(model(), column);
        QString cell;
        if (summed.contains(key)) {
            double sum = 0.0;
            // Starts below the labels. Text that is not a number adds 0, so cells "54.99", "" and
            // "10.5" give "65.49".
            for (int row = 1; row < rowCount(); ++row)
                if (const QTableWidgetItem* item = this->item(row, column))
                    sum += item->text().toDouble();
            cell = QString::number(sum, 'f', kMoneyDecimals);
            anySum = true;
        } else if (key == QLatin1String("Currency")) {
            // A blank cell counts as a currency of its own: "EUR" in one row and an empty text in
            // another make two entries, and the total names none.
            QSet<QString> currencies;
            for (int row = 1; row < rowCount(); ++row)
                if (const QTableWidgetItem* item = this->item(row, column))
                    currencies.insert(item->text().trimmed());
            // Sums of several currencies have no one currency to name.
            if (currencies.size() == 1)
                cell = *currencies.begin();
        } else if (column == 0) {
            // Written only when the first column is neither a sum nor the currency, which take
            // precedence.
            cell = tr("Grand total");
        }
        cells << cell;
    }
    // Without a summed column the caption and currency are dropped too, so callers can test for an
    // empty list.
    return anySum ? cells : QStringList();
}

bool reporting_table_widget::isImperialValue(const QString& text)
{
    static const QRegularExpression allowed(QStringLiteral("^[0-9/ ]*$"));
    // "1 3/4" and "3/4" pass; "12" has no slash and "3/4 in" has letters.
    return text.contains(QLatin1Char('/')) && allowed.match(text).hasMatch();
}

bool reporting_table_widget::isBareFraction(const QString& text)
{
    // "3/4" matches but "1 3/4" does not, so csv_field never puts a second whole part in front.
    static const QRegularExpression fraction(QStringLiteral("^[0-9]+/[0-9]+$"));
    return fraction.match(text).hasMatch();
}

QList<QTableWidgetItem*> reporting_table_widget::to_items_list(const QModelIndexList& indexes) const
{
    QList<QTableWidgetItem*> cells;
    for (const QModelIndex& index : indexes) {
        // The headers translate a position on screen into the item's own row and column, which
        // differ once sections have been moved. A position outside the table maps to -1, for which
        // item() returns null.
        const int row = verticalHeader()->logicalIndex(index.row());
        const int column = horizontalHeader()->logicalIndex(index.column());
        if (QTableWidgetItem* cell = item(row, column))
            cells << cell;
    }
    return cells;
}

// Falls back also when indexes were given but none of them has a cell. The fallback includes the
// labels in row 0.
QList<QTableWidgetItem*> reporting_table_widget::cells_or_all(const QModelIndexList& indexes) const
{
    QList<QTableWidgetItem*> cells = to_items_list(indexes);
    if (!cells.isEmpty())
        return cells;
    for (int row = 0; row < rowCount(); ++row) {
        for (int column = 0; column < columnCount(); ++column) {
            if (QTableWidgetItem* cell = item(row, column))
                cells << cell;
        }
    }
    return cells;
}

void reporting_table_widget::set_items_style(const QModelIndexList& indexes, const QColor& color)
{
    for (QTableWidgetItem* cell : cells_or_all(indexes))
        cell->setForeground(QBrush(color));
}

void reporting_table_widget::setItemsFont(const QModelIndexList& indexes, const QFont& font)
{
    for (QTableWidgetItem* cell : cells_or_all(indexes))
        cell->setFont(font);
}

QColor reporting_table_widget::get_most_used_color(const QModelIndexList& indexes) const
{
    std::map<QString, int> counts;
    for (const QTableWidgetItem* cell : cells_or_all(indexes)) {
        // A cell that was never given a foreground counts as black.
        const QVariant foreground = cell->data(Qt::ForegroundRole);
        const QColor color = foreground.isValid() ? cell->foreground().color() : QColor(Qt::black);
        // Counted by the "#rrggbb" name, since QColor has no ordering for a map key; the alpha
        // value plays no part.
        ++counts[color.name()];
    }
    const std::optional<QString> name = dominant(counts);
    return name ? QColor(*name) : QColor(Qt::black);
}

QFont reporting_table_widget::get_most_used_font(const QModelIndexList& indexes) const
{
    std::map<QFont, int> counts;
    for (const QTableWidgetItem* cell : cells_or_all(indexes))
        ++counts[cell->font()];
    // Without a dominant font the application's default font is used.
    return dominant(counts).value_or(QFont());
}

// Covers positions without a cell too; to_items_list leaves those out later.
QModelIndexList reporting_table_widget::getAllIndices() const
{
    QModelIndexList indexes;
    for (int row = 0; row < rowCount(); ++row) {
        for (int column = 0; column < columnCount(); ++column)
            indexes << model()->index(row, column);
    }
    return indexes;
}

void reporting_table_widget::zoom_by(int points)
{
    // An empty index list selects every cell. Header items are not part of the cells and are
    // gathered separately below, where a section may have none.
    QList<QTableWidgetItem*> zoomed = cells_or_all({});
    for (int column = 0; column < columnCount(); ++column) {
        if (QTableWidgetItem* header = horizontalHeaderItem(column))
            zoomed << header;
    }
    for (int row = 0; row < rowCount(); ++row) {
        if (QTableWidgetItem* header = verticalHeaderItem(row))
            zoomed << header;
    }
    for (QTableWidgetItem* cell : zoomed) {
        QFont font = cell->font();
        add_points(font, points);
        cell->setFont(font);
    }
    resizeColumnsToContents();
}

void reporting_table_widget::populate(const QList<QTreeWidgetItem*>& treeItems, const QTreeWidgetItem* headerItem,
                                      bool all)
{
    // The indexes point into the rows about to be removed, so they are dropped first.
    collapsed_row_indexes.clear();
    // Font and colour are read before the table is emptied, which lets the look survive the
    // rebuild.
    const QModelIndexList indexes = all ? getAllIndices() : selectedIndexes();
    const QColor color = get_most_used_color(indexes);
    const QFont font = get_most_used_font(indexes);
    setRowCount(0);
    setColumnCount(0);
    // Without a header the table stays empty.
    if (!headerItem)
        return;
    setColumnCount(headerItem->columnCount());
    for (int column = 0; column < headerItem->columnCount(); ++column) {
        set_column_label(column, headerItem->text(column));
        item(0, column)->setForeground(QBrush(color));
        item(0, column)->setFont(font);
    }
    // Looked up after the labels are written, because it searches row 0 for "#".
    const int numbering = numberingColumn();
    for (int j = 0; j < treeItems.size(); ++j) {
        const QTreeWidgetItem* row = treeItems.at(j);
        // set_cell_value adds rows but no columns, so a row must not have more columns than
        // headerItem; otherwise item() below would return null.
        for (int k = 0; k < row->columnCount(); ++k) {
            set_cell_value(j + 1, k, row->text(k), false);
            item(j + 1, k)->setForeground(QBrush(color));
            item(j + 1, k)->setFont(font);
        }
        // A leaf has nothing to expand, so only a closed group stands for hidden rows.
        if (numbering >= 0 && row->childCount() > 0 && !row->isExpanded())
            collapsed_row_indexes << model()->index(j + 1, numbering);
    }
    resizeColumnsToContents();
}

void reporting_table_widget::write_spreadsheet_labels()
{
    const QStringList labels = spreadsheet_labels();
    // The count comes first, as set_column_label ignores columns beyond it.
    setColumnCount(labels.size());
    for (int column = 0; column < labels.size(); ++column)
        populateRow(0, column, labels.at(column), QFont(), QColor(Qt::black));
}

void reporting_table_widget::populate(const QTreeView* treeView)
{
    // A null view or another kind of model returns here before the table is touched.
    const auto* sheet = treeView ? qobject_cast<const SHModel*>(treeView->model()) : nullptr;
    if (!sheet)
        return;
    write_spreadsheet_labels();
    // Advances only for rows that are written, so skipped rows leave no gaps in the table.
    int counter = 1;
    for (QStandardItem* item : getAllItems(sheet->invisibleRootItem())) {
        const auto* row = dynamic_cast<const SHItem*>(item);
        if (!row || has_collapsed_ancestor(*treeView, *sheet, *row))
            continue;
        populateRow(counter, 0, QString::fromStdString(row->getName()), QFont(), QColor(Qt::black));
        // A closed row is itself listed and recorded; its descendants are the ones
        // has_collapsed_ancestor filters out.
        if (row->hasChildren() && !treeView->isExpanded(sheet->indexFromItem(row)))
            collapsed_row_indexes << model()->index(counter, 0);
        // The name takes column 0, the cells columns 1 to kCellCount and the notes the one after.
        for (int i = 0; i < SHCell::kCellCount; ++i)
            populateRow(counter, i + 1, row->cells().at(i)->text(), QFont(), QColor(Qt::black));
        populateRow(counter, SHCell::kCellCount + 1, row->notesCell() ? row->notesCell()->text() : QString(),
                    QFont(), QColor(Qt::black));
        ++counter;
    }
    resizeColumnsToContents();
}

void reporting_table_widget::populate(const QTableView* tableView)
{
    // The hole sheet's model lives above this module; it is known by its class name.
    if (tableView && tableView->model() && tableView->model()->inherits("HSModel")) {
        populateHoles(*tableView->model());
        return;
    }
    const auto* sheet = tableView ? qobject_cast<const SHModel*>(tableView->model()) : nullptr;
    if (!sheet)
        return;
    write_spreadsheet_labels();
    for (int r = 0; r < sheet->rowCount(); ++r) {
        const auto* row = dynamic_cast<const SHItem*>(sheet->item(r, 0));
        if (!row)
            continue;
        // The table row follows the sheet's row number, so sheet row 4 lands in row 5 even if an
        // earlier row was skipped.
        populateRow(r + 1, 0, QString::fromStdString(row->getName()), QFont(), QColor(Qt::black));
        for (int i = 0; i < SHCell::kCellCount; ++i)
            populateRow(r + 1, i + 1, row->cells().at(i)->text(), QFont(), QColor(Qt::black));
        populateRow(r + 1, SHCell::kCellCount + 1, row->notesCell() ? row->notesCell()->text() : QString(), QFont(),
                    QColor(Qt::black));
    }
    resizeColumnsToContents();
}

void reporting_table_widget::populateHoles(const QAbstractItemModel& holes)
{
    const QStringList labels{tr("Name"),   tr("Depth"),        tr("Diameter"), tr("B"),    tr("Width"),
                             tr("A"),      tr("Height"),       tr("Surface/Edge"), tr("Notes"), tr("Units")};
    setColumnCount(labels.size());
    for (int column = 0; column < labels.size(); ++column)
        populateRow(0, column, labels.at(column), QFont(), QColor(Qt::black));
    // Nine of the ten labels have data. The last column gets no cells, which get_row writes as
    // empty fields.
    const int holeColumns = labels.size() - 1;
    for (int r = 0; r < holes.rowCount(); ++r) {
        for (int column = 0; column < holeColumns; ++column)
            populateRow(r + 1, column, holes.index(r, column).data().toString(), QFont(), QColor(Qt::black));
    }
    resizeColumnsToContents();
}

// Row 0 goes through set_column_label and must therefore be written before any data row. The
// column has to be below columnCount(), since the styling reads back the item just set.
void reporting_table_widget::populateRow(int row, int column, const QString& text, const QFont& font,
                                         const QColor& color)
{
    if (row == 0)
        set_column_label(column, text);
    else
        set_cell_value(row, column, text, false);
    item(row, column)->setForeground(QBrush(color));
    item(row, column)->setFont(font);
}

int reporting_table_widget::numberingColumn() const
{
    for (int column = 0; column < columnCount(); ++column) {
        const QTableWidgetItem* label = item(0, column);
        if (label && label->text().trimmed() == kNumberingLabel)
            return column;
    }
    return -1;
}

void reporting_table_widget::refreshIndexes()
{
    const int numbering = numberingColumn();
    if (numbering < 0)
        return;
    for (int row = 1; row < rowCount(); ++row) {
        // An existing cell only changes its text and so keeps its font and colour; a missing one
        // is created. Row 0 holds the labels, so the row index is already the number counted from
        // 1.
        if (QTableWidgetItem* cell = item(row, numbering))
            cell->setText(QString::number(row));
        else
            set_cell_value(row, numbering, QString::number(row), false);
    }
    resizeColumnsToContents();
}

QList<QStandardItem*> getAllItems(QStandardItem* item)
{
    QList<QStandardItem*> items;
    if (!item)
        return items;
    // Ends at the first row without a child in column 0. For an item with children B and D, where
    // B holds C, the result is B, C, D; the item itself is not included.
    for (int row = 0; QStandardItem* child = item->child(row, 0); ++row) {
        items << child;
        items << getAllItems(child);
    }
    return items;
}

} // namespace reporting
