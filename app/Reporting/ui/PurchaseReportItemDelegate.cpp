/*
 * Edits the cells of the purchase report table: costs in a number field, suppliers in a stock size
 * combo when its hooks are installed, and other cells in Qt's standard editor. createEditor(),
 * setEditorData() and setModelData() each choose by column title, and their choices must agree for
 * an editor to be filled and read correctly. A size picked in the combo reaches setModelData()
 * through updateEditor(); it stores the size id and supplier, and then the costs, currency and
 * totals of the row follow. A typed cost changes only its own total. The delegate's parent must be
 * the item view, since repainting and updateEditor() look for it there.
 */
#include "Reporting/ui/PurchaseReportItemDelegate.h"

#include "Reporting/reporting_table_widget.h"
#include "Reporting/ui/StockSizeComboHooks.h"
#include "Shell/Config.h"
#include "Utils/EditLimits.h"
#include "Widgets/NumberSpinBox.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>

namespace reporting {
namespace {

const QString kSupplier = QStringLiteral("Supplier");
constexpr int kBoldAbove = 57;

// The column tests compare this key with fixed texts, so a changed key makes its column fall back
// to plain editing or drop out of the refresh.
QString column_title(const QAbstractItemModel* model, int column)
{
    return reporting_table_widget::column_key(model, column);
}

// The size id must stay in the last column: it is found by position, and the refresh loops stop
// just before it.
int size_id_column(const QAbstractItemModel* model) { return model->columnCount() - 1; }

QString two_decimals(double value) { return QString::number(value, 'f', 2); }

bool is_cost(const QAbstractItemModel* model, int column)
{
    const QString title = column_title(model, column);
    return title == QLatin1String("Cost per unit") || title == QLatin1String("Cost per vol");
}

// Returns null for a column that holds no cost. The limits and the number of decimals come from
// EditLimits.
FractionSpinBox* cost_field(QWidget* parent, const QModelIndex& index)
{
    if (!is_cost(index.model(), index.column()))
        return nullptr;
    auto* field = new NumberSpinBox(EditLimits::kCostDecimals, EditLimits::kCost.lowest, EditLimits::kCost.highest, parent);
    field->setObjectName(QStringLiteral("costField"));
    // As wide as the text editor a cell gets, so that the preview's and the print's columns keep
    // their widths.
    QLineEdit probe;
    // The probe is never shown; it only supplies the size hint of a frameless line edit in the
    // field's font.
    probe.setFont(field->font());
    probe.setFrame(false);
    field->setMinimumWidth(probe.sizeHint().width());
    return field;
}

} // namespace

PurchaseReportItemDelegate::PurchaseReportItemDelegate(QObject* parent) : EntryCellDelegate(cost_field, parent) {}

QWidget* PurchaseReportItemDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                                  const QModelIndex& index) const
{
    if (is_cost(index.model(), index.column()))
        return EntryCellDelegate::createEditor(parent, option, index);
    const StockSizeComboHooks& hooks = StockSizeComboHooks::current();
    if (column_title(index.model(), index.column()) != kSupplier || !hooks.installed())
        return QStyledItemDelegate::createEditor(parent, option, index);
    QComboBox* combo = hooks.create(parent);
    // The id in the row's last column decides which similar sizes the combo offers.
    const int sizeId = index.model()->index(index.row(), size_id_column(index.model())).data(Qt::EditRole).toInt();
    hooks.loadSimilarSizes(combo, sizeId);
    // The combo's class belongs to the materials forms; its signal is known by name only.
    connect(combo, SIGNAL(matSizeSelected(QString, int)), this, SLOT(updateEditor()));
    // The matSizeSelected signal carries no model index, so the combo remembers its own cell for
    // updateEditor() to read back.
    combo->setProperty("row", index.row());
    combo->setProperty("column", index.column());
    return combo;
}

// Null tells the callers to use the standard editor: the hooks are not installed, the column is
// not the supplier, or the editor is no combo box.
QComboBox* PurchaseReportItemDelegate::stockSizeCombo(QWidget* editor, const QModelIndex& index) const
{
    if (!StockSizeComboHooks::current().installed() || column_title(index.model(), index.column()) != kSupplier)
        return nullptr;
    return qobject_cast<QComboBox*>(editor);
}

void PurchaseReportItemDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    if (is_cost(index.model(), index.column())) {
        EntryCellDelegate::setEditorData(editor, index);
        return;
    }
    QComboBox* combo = stockSizeCombo(editor, index);
    if (!combo) {
        QStyledItemDelegate::setEditorData(editor, index);
        return;
    }
    const int sizeId = index.model()->index(index.row(), size_id_column(index.model())).data(Qt::EditRole).toInt();
    // The supplier text is passed along with the id to select the current entry.
    StockSizeComboHooks::current().setCurrentSize(combo, index.data(Qt::EditRole).toString(), sizeId);
    const QVariant color = index.data(Qt::ForegroundRole);
    const QVariant font = index.data(Qt::FontRole);
    // The combo takes on the look of its cell only when the model supplies both a color and a
    // font; with one of them missing it keeps its own style.
    if (color.isValid() && font.isValid()) {
        combo->setStyleSheet(QStringLiteral("color: ") + color.value<QBrush>().color().name() + QStringLiteral("; ") +
                             getFontStyleSheetString(font.value<QFont>()));
    }
}

void PurchaseReportItemDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                              const QModelIndex& index) const
{
    if (is_cost(model, index.column())) {
        // The cost is written first and then read back from the model, so the total is computed
        // from the value the cell now holds.
        EntryCellDelegate::setModelData(editor, model, index);
        // Only the total of the cost typed follows it.
        const double typed = index.data(Qt::EditRole).toDouble();
        // The empty optional leaves the other total as it is: a new cost per unit does not touch
        // the total cost per volume.
        if (column_title(model, index.column()) == QLatin1String("Cost per unit"))
            refreshTotals(model, index.row(), typed, std::nullopt);
        else
            refreshTotals(model, index.row(), std::nullopt, typed);
        return;
    }
    QComboBox* combo = stockSizeCombo(editor, index);
    if (!combo) {
        QStyledItemDelegate::setModelData(editor, model, index);
        return;
    }
    const StockSizeComboHooks& hooks = StockSizeComboHooks::current();
    HeightWidth size;
    const int sizeId = hooks.getCurrentSize(combo, size);
    // Reloads the list around the size just picked, so that the combo offers the sizes similar to
    // it.
    hooks.loadSimilarSizes(combo, sizeId);
    // A negative id, or one that the size table does not hold, leaves the whole row unchanged.
    if (sizeId < 0 || Config::instance()->SizesTable().count(sizeId) == 0)
        return;
    const QModelIndex idCell = model->index(index.row(), size_id_column(model));
    // The id is stored together with the supplier because the next editor opened on this row reads
    // it to load and select its size.
    model->setData(idCell, sizeId, Qt::EditRole);
    model->setData(index, size.supplier, Qt::EditRole);
    repaint(idCell);
    refreshRow(model, index.row(), sizeId);
}

// Copies the costs and currency of the size into the row, then has both totals recomputed from
// those costs. An unknown id changes nothing.
void PurchaseReportItemDelegate::refreshRow(QAbstractItemModel* model, int row, int sizeId) const
{
    // The table is held in a local copy, so the reference to the found size stays valid while the
    // model is being written.
    const std::map<int, HeightWidth> sizes = Config::instance()->SizesTable();
    const auto found = sizes.find(sizeId);
    if (found == sizes.end())
        return;
    const HeightWidth& size = found->second;
    const int last = size_id_column(model);
    for (int column = 0; column < last; ++column) {
        const QString title = column_title(model, column);
        const QModelIndex cell = model->index(row, column);
        QVariant written;
        if (title == QLatin1String("Cost per unit"))
            written = size.costPerUnit;
        else if (title == QLatin1String("Cost per vol"))
            written = size.costPerVolume;
        else if (title == QLatin1String("Currency"))
            written = size.currency;
        // A variant left invalid marks a column that does not depend on the size, so its cell is
        // not written.
        if (!written.isValid())
            continue;
        model->setData(cell, written, Qt::EditRole);
        repaint(cell);
    }
    refreshTotals(model, row, double(size.costPerUnit), double(size.costPerVolume));
}

// Recomputes a total only when its cost is given and its quantity column exists. With 4 total
// units and a cost per unit of 12.5, the total cost per unit becomes the text 50.00.
void PurchaseReportItemDelegate::refreshTotals(QAbstractItemModel* model, int row, std::optional<double> costPerUnit,
                                               std::optional<double> costPerVolume) const
{
    const int last = size_id_column(model);
    // The quantities are read first, so a total left of its quantity is recomputed too.
    int totalUnits = -1;
    // The value -1 means that no such column was found. A quantity of 0 still counts and gives a
    // total of 0.00, as does a cell whose text is not a number.
    double totalVolume = -1.0;
    for (int column = 0; column < last; ++column) {
        const QString title = column_title(model, column);
        const QVariant value = model->index(row, column).data(Qt::EditRole);
        if (title == QLatin1String("Total units"))
            totalUnits = value.toString().toInt();
        else if (title == QLatin1String("Total volume"))
            totalVolume = value.toString().toDouble();
    }
    for (int column = 0; column < last; ++column) {
        const QString title = column_title(model, column);
        const QModelIndex cell = model->index(row, column);
        QVariant written;
        if (title == QLatin1String("Total cost per vol") && costPerVolume && totalVolume >= 0)
            written = two_decimals(*costPerVolume * totalVolume);
        else if (title == QLatin1String("Total cost per unit") && costPerUnit && totalUnits >= 0)
            written = two_decimals(*costPerUnit * totalUnits);
        if (!written.isValid())
            continue;
        model->setData(cell, written, Qt::EditRole);
        repaint(cell);
    }
}

// Does nothing when the parent is not an item view.
void PurchaseReportItemDelegate::repaint(const QModelIndex& index) const
{
    if (auto* view = qobject_cast<QAbstractItemView*>(parent()))
        view->update(index);
}

// Works only when called by a signal, since sender() names the combo that was changed; a direct
// call returns at once. The pick is written straight away, without waiting for the editor to
// close.
void PurchaseReportItemDelegate::updateEditor()
{
    auto* combo = qobject_cast<QComboBox*>(sender());
    auto* view = qobject_cast<QAbstractItemView*>(parent());
    if (!combo || !view || !view->model())
        return;
    const QModelIndex index =
        view->model()->index(combo->property("row").toInt(), combo->property("column").toInt());
    setModelData(combo, view->model(), index);
}

// Builds the font shorthand in the order style sheets expect: weight and style, then size and
// family, as in bold italic 9pt Sans. The font must be sized in points.
QString getFontStyleSheetString(const QFont& font)
{
    QString text = QStringLiteral("font: ");
    if (font.weight() > kBoldAbove)
        text += QStringLiteral(" bold");
    if (font.style() != QFont::StyleNormal)
        text += QStringLiteral(" italic");
    text += QStringLiteral(" %1pt %2;").arg(font.pointSize()).arg(font.family());
    // The font shorthand cannot express underlining, so it is added as a property of its own.
    if (font.underline())
        text += QStringLiteral("; text-decoration: underline;");
    return text;
}

} // namespace reporting
