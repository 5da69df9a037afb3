/*
 * Shows one parameter group as a page, with check box rows in a list above a table of number cells
 * and drop-downs. An edit goes from the widget through a slot to Param::setValue; updates return
 * by the group's signal to updateParameter, which finds the widget in one of three maps keyed by
 * parameter name. To keep the two directions from chasing each other, slots write just values that
 * differ, and updates block signals or compare first. Delegates draw the rows, convert lengths for
 * display and keep refused text from the parameters. setParameters must come first, because the
 * slots work through m_group.
 */
#include "CabinetWizard/ui/WizardScreens/CabinetEditorScreen/CWAParametersPage.h"

#include "CabinetWizard/CWASettings.h"
#include "Utils/EditLimits.h"
#include "CabinetWizard/XSLUtils/CWAWizardTexts.h"
#include "CabinetWizard/XSLUtils/Param.h"
#include "CabinetWizard/XSLUtils/ParamGroup.h"
#include "Widgets/CalculatorSpinBox.h"
#include "ui/misc/Effects.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QHeaderView>
#include <QHoverEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace CabinetBuilder {

namespace {

constexpr int kValueColumn = 1;
// The value column's width when no drop-down needs more.
constexpr int kValueColumnWidth = 150;
// Taken from the alpha at each 10 ms tick: from 255, 36 steps leave 3 and the 37th gives 0, so a
// flash lasts a little under 0.4 seconds.
constexpr int kFlashAlphaStep = 7;

// Number rows sort by their order, then by their text.
class CWAPropertyItemWidget : public QTableWidgetItem
{
public:
    using QTableWidgetItem::QTableWidgetItem;
    // sortItems orders the table through this override. Two cells with equal order and equal text
    // are less in neither direction, as sorting requires.
    bool operator<(const QTableWidgetItem& other) const override
    {
        const float mine = data(CWAParametersPage::OrderRole).toFloat();
        const float theirs = other.data(CWAParametersPage::OrderRole).toFloat();
        return mine != theirs ? mine < theirs : text() < other.text();
    }
};

class CWAPropertyBooleanListItemWidget : public QListWidgetItem
{
public:
    using QListWidgetItem::QListWidgetItem;
    // The same rule as for the table, except that the text of a list row is the parameter's
    // readable name.
    bool operator<(const QListWidgetItem& other) const override
    {
        const float mine = data(CWAParametersPage::OrderRole).toFloat();
        const float theirs = other.data(CWAParametersPage::OrderRole).toFloat();
        return mine != theirs ? mine < theirs : text() < other.text();
    }
};

bool useMetric()
{
    return CWASettings::instance().useMetricUnits();
}


// At these keys the base delegate commits and closes an editor, so
// CWAPropertyItemDelegate::eventFilter has to check the text before it sees them.
bool isCommitKey(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Tab || key == Qt::Key_Backtab;
}

// The value column: an input box look, lengths in the wizard's units, a length editor.
class CWAPropertyItemDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const auto* table = qobject_cast<const QTableWidget*>(option.widget);
        // A cell with a drop-down is left to the base painter, so that no input box is drawn
        // around the widget.
        if (table && table->cellWidget(index.row(), index.column())) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        const QString text = displayText(index.data(Qt::DisplayRole), option.locale);
        painter->save();
        // onParamUndoValueSet and the flash timer set this colour on the item. This override does
        // not call the base painter for such a cell, so it has to fill the background itself.
        const QBrush background = index.data(Qt::BackgroundRole).value<QBrush>();
        if (background.style() != Qt::NoBrush)
            painter->fillRect(option.rect, background);
        if (index.column() == kValueColumn) {
            const int h = option.fontMetrics.height();
            // Centres a box two text lines high in the row: a row height of 60 and a font height
            // of 16 give d = (60 - 32) / 2 = 14, so 14 pixels stay free above and below the box.
            const int d = (option.rect.height() - 2 * h) / 2;
            const QRect box = option.rect.adjusted(0, d, 0, -d);
            QPainterPath path;
            path.addRoundedRect(box, 4, 4);
            const QPen pen(QBrush(QColor(QStringLiteral("#dfdfdf"))), 6, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
            utilities::Effects::dropShadow(option.rect, path, painter, pen, 3, Qt::white);
            painter->fillRect(box.adjusted(6, 6, -6, -6), Qt::white);
        }
        painter->setFont(option.font);
        painter->drawText(option.rect, Qt::AlignCenter, text);
        painter->restore();
    }

    // The cell keeps the value as the model writes it; an imperial project reads it in fractions.
    QString displayText(const QVariant& value, const QLocale&) const override
    {
        const QString kept = value.toString();
        // The C locale reads the decimal point of the kept text in the same way whatever language
        // the system uses.
        return useMetric() ? kept : FractionSpinBox::s_DecimalToImperialFraction(QLocale::c().toDouble(kept));
    }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const auto* table = qobject_cast<const QTableWidget*>(option.widget);
        // A null editor makes the view open none, so a drop-down cannot be covered by a number
        // field.
        if (table && table->cellWidget(index.row(), index.column()))
            return nullptr;
        auto* editor = new CalculatorSpinBox(parent);
        editor->setRange(EditLimits::kLength.lowest, EditLimits::kLength.highest);
        editor->setAlignment(Qt::AlignCenter);
        // Set before the view calls setEditorData, so that the value goes into an editor already
        // in the right units.
        editor->setImperial(!useMetric());
        editor->setFixedWidth(option.rect.width());
        // The page passes itself as the delegate's parent, which is how its signal can be emitted
        // from here. The argument named parent hides the member function, hence the call through
        // this.
        if (auto* page = qobject_cast<CWAParametersPage*>(this->parent()))
            emit page->cellEditorOpened(editor);
        return editor;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        // The editor starts from the kept number and not from the displayed text, so an imperial
        // fraction does not have to be read back.
        if (auto* spin = qobject_cast<FractionSpinBox*>(editor))
            spin->setValue(QLocale::c().toDouble(index.data(Qt::EditRole).toString()));
    }

    // A text the cell cannot take is refused where it was typed: the editor stays open and
    // shows the reason, and nothing reaches the parameter.
    bool eventFilter(QObject* object, QEvent* event) override
    {
        auto* spin = qobject_cast<FractionSpinBox*>(object);
        // refusalFor judges the text as it stands at the key press, before a commit. Accepted text
        // and other keys go on to the base filter.
        if (spin && event->type() == QEvent::KeyPress && isCommitKey(static_cast<QKeyEvent*>(event)->key())
            && !spin->refusalFor(spin->text()).isEmpty()) {
            spin->commitTyped();
            // As the field's own Return does, so that the screen's guard hears of the refusal.
            emit spin->editingFinished();
            // Returning true ends the event here; the base filter would commit the text and close
            // the editor.
            return true;
        }
        return QStyledItemDelegate::eventFilter(object, event);
    }

    // A refused entry reaches the page as a text that is no number, so that it is set back.
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        auto* spin = qobject_cast<FractionSpinBox*>(editor);
        if (!spin)
            return;
        const QString typed = spin->text();
        // An editor also commits when it loses focus, where no key press was checked. Both the
        // refusal it already holds and the text now in it are therefore tested.
        const bool refused = !spin->refusal().isEmpty() || !spin->refusalFor(typed).isEmpty();
        // The empty string fails the number test in onTableCellChanged, which then puts the old
        // value back and flashes the cell. With 15 significant digits 0.1 is written as "0.1" and
        // not with the trailing digits of its binary form.
        model->setData(index, refused ? QString() : QString::number(spin->value(), 'g', 15), Qt::EditRole);
    }
};

// Both paint and sizeHint use this text, so the width reserved matches the words that are drawn.
QString enabledSuffix()
{
    return QCoreApplication::translate("QStyledItemDelegate", " - Enabled");
}

// The check box list: " - Enabled" after every parameter that is on.
class CWAPropertyBooleanItemDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::paint(painter, option, index);
        // addBooleanRow stores the pointer as void*, so this cast must name the same type. The row
        // does not own the parameter, which has to stay alive as long as the row can be painted.
        auto* param = static_cast<Param*>(index.data(CWAParametersPage::ParamRole).value<void*>());
        // The row that shows or hides all parameters gets no suffix; updateParameter tells its
        // state by changing the row's text instead.
        if (!param || param->readableName() == QCoreApplication::translate(kTranslationContext, kShowingAllParamUIText)
            || !param->value().toBool())
            return;
        QFont light = option.font;
        light.setWeight(25);
        // The base sizeHint is named on purpose: this class's own adds the suffix's width, which
        // would push the suffix to the right by its own length.
        const int start = option.rect.left() + QStyledItemDelegate::sizeHint(option, index).width()
                          + option.fontMetrics.horizontalAdvance(QLatin1Char(' '));
        painter->save();
        painter->setFont(light);
        painter->drawText(QRect(start, option.rect.top(), option.rect.right() - start, option.rect.height()),
                          Qt::AlignLeft | Qt::AlignVCenter, enabledSuffix());
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        // Room for the suffix is counted whether the parameter is on or off, so the size asked for
        // does not change with the check box.
        size.rwidth() += option.fontMetrics.horizontalAdvance(enabledSuffix());
        return size;
    }
};

// The name and description of a table row.
class CWAPartPropertyWidget : public QWidget
{
public:
    // The two labels come from their member initializers, which run before this body, so the loop
    // can already use them. The stretches above and below keep the texts in the middle of a taller
    // row.
    explicit CWAPartPropertyWidget(QWidget* parent = nullptr) : QWidget(parent)
    {
        auto* layout = new QVBoxLayout(this);
        layout->setSpacing(4);
        layout->setContentsMargins(0, 12, 0, 12);
        layout->addStretch();
        for (QLabel* label : {m_key, m_description}) {
            label->setWordWrap(true);
            label->setTextFormat(Qt::PlainText);
            layout->addWidget(label);
        }
        m_key->setAccessibleName(QStringLiteral("keyLabel"));
        m_description->setAccessibleName(QStringLiteral("descriptionLabel"));
        layout->addStretch();
        QSizePolicy policy = sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        setSizePolicy(policy);
    }
    void setKeyName(const QString& text) { m_key->setText(text); }
    void setDesription(const QString& text) { m_description->setText(text); }

private:
    QLabel* m_key = new QLabel(QStringLiteral("Key name"), this);
    QLabel* m_description = new QLabel(QStringLiteral("Key description"), this);
};

// True for a number cell: it has an item and no widget over it. Clicking and hovering share this
// test, so the hand cursor appears just where a click opens an editor.
bool isValueCell(const QTableWidget& table, int row, int column)
{
    return column == kValueColumn && table.item(row, column) && !table.cellWidget(row, column);
}

} // namespace

CWAParametersPage::CWAParametersPage(QWidget* parent)
    : QWidget(parent), m_list(new QListWidget(this)), m_table(new QTableWidget(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(new QVBoxLayout);
    layout->addWidget(m_list);
    layout->addWidget(m_table);
    m_list->setObjectName(QStringLiteral("listWidget"));
    m_list->setFocusPolicy(Qt::NoFocus);
    m_list->setFrameShape(QFrame::NoFrame);
    // Scroll bars are off in the list and the table because fitHeights makes both as tall as their
    // rows.
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setItemDelegate(new CWAPropertyBooleanItemDelegate(this));
    m_table->setObjectName(QStringLiteral("tableWidget"));
    m_table->setFocusPolicy(Qt::NoFocus);
    m_table->setFrameShape(QFrame::NoFrame);
    m_table->setFrameShadow(QFrame::Plain);
    m_table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    m_table->setShowGrid(false);
    m_table->setColumnCount(2);
    m_table->horizontalHeader()->hide();
    m_table->verticalHeader()->hide();
    // With sorting on, the table would move rows while items are being set, and the row number
    // returned by addNameCell would no longer fit. updateTable sorts once, after the last row.
    m_table->setSortingEnabled(false);
    // The name column takes the width that is left over, while the value column has the fixed
    // width chosen by fitValueColumn.
    m_table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_table->horizontalHeader()->setSectionResizeMode(kValueColumn, QHeaderView::Interactive);
    m_table->setColumnWidth(kValueColumn, kValueColumnWidth);
    // A double click opens the editor through the view; a single click does so through
    // onTableCellClicked.
    m_table->setEditTriggers(QAbstractItemView::DoubleClicked);
    m_table->setItemDelegateForColumn(kValueColumn, new CWAPropertyItemDelegate(this));
    m_table->setAttribute(Qt::WA_Hover);
    // Hover events reach the viewport, the widget that lies under the mouse, so it needs the
    // attribute and the event filter itself.
    m_table->viewport()->setAttribute(Qt::WA_Hover);
    m_table->viewport()->installEventFilter(this);
    m_flashTimer.setInterval(10);
    connect(m_table, &QTableWidget::cellChanged, this, &CWAParametersPage::onTableCellChanged);
    connect(&m_flashTimer, &QTimer::timeout, this, &CWAParametersPage::onIncorrectCellFlashTimerTimeout);
    connect(m_list, &QListWidget::itemChanged, this, &CWAParametersPage::onListItemChanged);
    connect(m_list, &QListWidget::itemClicked, this, &CWAParametersPage::onListItemClicked);
    connect(m_table, &QTableWidget::clicked, this, &CWAParametersPage::onTableCellClicked);
}

// Call it once for a page: rows are appended to those present, and a connection to an earlier
// group would stay in force.
void CWAParametersPage::setParameters(ParamGroup* group)
{
    m_group = group;
    connect(group, &ParamGroup::sig_parameterUpdated, this, &CWAParametersPage::onParameterUpdated);
    updateTable();
}

void CWAParametersPage::updateTable()
{
    m_tableItems.clear();
    m_listItems.clear();
    m_comboBoxes.clear();
    // Setting an item emits cellChanged, which would send each new cell through onTableCellChanged
    // as if the user had typed it.
    const bool blocked = m_table->blockSignals(true);
    QStringList names = m_group->parameters().keys();
    // Fixes the order in which rows are made, whatever order the keys come in. Drop-down rows keep
    // this order, because they have no item for sortItems to compare.
    std::sort(names.begin(), names.end());
    for (const QString& name : qAsConst(names)) {
        Param* param = m_group->findByName(name);
        switch (param->type()) {
        case Param::Bool:
        case Param::Enable: addBooleanRow(param); break;
        case Param::Number: addNumberRow(param); break;
        case Param::Selection: addSelectionRow(param); break;
        }
    }
    // Compares the items of the value column. Rows without one, which are the drop-down rows, are
    // placed after the number rows, and the cell widgets move with their rows.
    m_table->sortItems(kValueColumn, Qt::AscendingOrder);
    m_table->blockSignals(blocked);
    m_table->setVisible(m_table->rowCount() > 0);
    m_list->setVisible(m_list->count() > 0);
    if (m_list->count() > 0)
        m_list->sortItems(Qt::AscendingOrder);
    // Widths come before heights: the value column decides how much is left for the names, and
    // that decides how many lines they wrap to.
    fitValueColumn();
    fitHeights();
}

void CWAParametersPage::fitValueColumn()
{
    // As wide as the widest drop-down wants, so that each shows its choice whole.
    int width = kValueColumnWidth;
    // Boxes wanting 120 and 210 give 210; with no box, or just narrow ones, the width stays at
    // 150.
    for (const QComboBox* box : qAsConst(m_comboBoxes))
        width = std::max(width, box->sizeHint().width());
    m_table->setColumnWidth(kValueColumn, width);
}

void CWAParametersPage::addBooleanRow(Param* param)
{
    auto* item = new CWAPropertyBooleanListItemWidget(param->readableName());
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(param->value().toBool() ? Qt::Checked : Qt::Unchecked);
    item->setData(NameRole, param->name());
    item->setData(OrderRole, param->order());
    item->setData(ParamRole, QVariant::fromValue(static_cast<void*>(param)));
    // Flags, check state and roles are set before the item joins the list, so itemChanged does not
    // report a half-filled row.
    m_list->addItem(item);
    m_listItems.insert(param->name(), item);
}

// Appends a row, fills its name column and returns its number, for the caller to fill the value
// column. The number holds just until the table is sorted.
int CWAParametersPage::addNameCell(Param* param)
{
    const int row = m_table->rowCount();
    m_table->insertRow(row);
    auto* cell = new CWAPartPropertyWidget;
    cell->setKeyName(param->readableName());
    cell->setDesription(param->description());
    cell->setToolTip(param->description().toHtmlEscaped());
    m_table->setCellWidget(row, 0, cell);
    return row;
}

void CWAParametersPage::addNumberRow(Param* param)
{
    const int row = addNameCell(param);
    auto* item = new CWAPropertyItemWidget(param->value().toString());
    item->setToolTip(QCoreApplication::translate("QObject", "Type new value and hit Enter."));
    // The name leads from an edited cell back to its parameter, since row numbers change with
    // sorting.
    item->setData(NameRole, param->name());
    item->setData(OrderRole, param->order());
    item->setTextAlignment(Qt::AlignCenter);
    m_table->setItem(row, kValueColumn, item);
    // The table owns the item; the map keeps a bare pointer, which stays right when sorting moves
    // the item to another row.
    m_tableItems.insert(param->name(), item);
}

void CWAParametersPage::addSelectionRow(Param* param)
{
    const int row = addNameCell(param);
    auto* container = new QWidget;
    auto* layout = new QVBoxLayout(container);
    // The 12 above the box equals the top margin of CWAPartPropertyWidget in the name column of
    // the same row.
    layout->setContentsMargins(0, 12, 0, 0);
    layout->setSpacing(0);
    auto* box = new QComboBox;
    // One slot serves the drop-downs of the page and reads the parameter's name from this property
    // of the sender.
    box->setProperty("kXMLComboBoxParamKey", param->name());
    box->setToolTip(param->description().toHtmlEscaped());
    box->setSizePolicy(QSizePolicy::Expanding, box->sizePolicy().verticalPolicy());
    box->setFixedHeight(box->sizeHint().height());
    // The user sees the title, while the id goes along as item data and is what the parameter's
    // value is compared with and set to.
    for (const Param::SelectionItem& choice : param->items())
        box->addItem(choice.title, choice.id);
    // Its size hint follows the choices, which the value column's width is fitted to.
    box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    const int current = box->findData(param->value().toString());
    if (current >= 0)
        box->setCurrentIndex(current);
    else if (box->count() > 0)
        box->setCurrentIndex(0);
    // Connected after the index is set, so filling the box writes nothing to the parameter. That
    // holds too when the value matches no choice and the first one is shown.
    connect(box, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CWAParametersPage::onSelectionComboIndexChanged);
    layout->addWidget(box, 0, Qt::AlignTop);
    layout->addStretch();
    m_table->setCellWidget(row, kValueColumn, container);
    m_comboBoxes.insert(param->name(), box);
}

// Gives the page, the table and the list equal minimum and maximum heights, so that each shows its
// rows without scrolling.
void CWAParametersPage::fitHeights()
{
    int tableHeight = 0;
    for (int row = 0; row < m_table->rowCount(); ++row) {
        QWidget* cell = m_table->cellWidget(row, 0);
        if (!cell)
            continue;
        const int width = m_table->columnWidth(0);
        // The labels wrap, so the height depends on the column's width. Before the column has a
        // width, or when the cell has no such dependence, the size hint has to do.
        const int height =
            cell->hasHeightForWidth() && width > 0 ? cell->heightForWidth(width) : cell->sizeHint().height();
        m_table->setRowHeight(row, height);
        tableHeight += height;
    }
    m_table->setMinimumHeight(tableHeight);
    m_table->setMaximumHeight(tableHeight);
    int listHeight = 0;
    for (int i = 0; i < m_list->count(); ++i)
        listHeight += m_list->sizeHintForRow(i);
    m_list->setMinimumHeight(listHeight);
    m_list->setMaximumHeight(listHeight);
    // Table rows of 60 and 80 with two list rows of 20 make a page 180 high. A part without rows
    // is hidden and adds nothing.
    const int total = (m_table->rowCount() > 0 ? tableHeight : 0) + (m_list->count() > 0 ? listHeight : 0);
    setMinimumHeight(total);
    setMaximumHeight(total);
}

// Gives the centre of a check box row in the coordinates of the list's viewport. A null parameter,
// a number, a selection or a name without a row gives a null point.
QPoint CWAParametersPage::findParamPosition(Param* param) const
{
    if (!param || (param->type() != Param::Bool && param->type() != Param::Enable))
        return QPoint();
    QListWidgetItem* item = m_listItems.value(param->name());
    return item ? m_list->visualItemRect(item).center() : QPoint();
}

void CWAParametersPage::onTableCellClicked(const QModelIndex& index)
{
    if (isValueCell(*m_table, index.row(), index.column()))
        m_table->editItem(m_table->item(index.row(), index.column()));
}

void CWAParametersPage::onTableCellChanged(int row, int column)
{
    if (column != kValueColumn)
        return;
    QTableWidgetItem* item = m_table->item(row, column);
    // An empty cell or an unknown name gives null, and the change is ignored.
    Param* param = item ? m_group->findByName(item->data(NameRole).toString()) : nullptr;
    if (!param)
        return;
    bool number = false;
    const double typed = QLocale::c().toDouble(item->text().trimmed(), &number);
    // "nan" and "inf" read as numbers but size no cabinet.
    if (!number || !std::isfinite(typed)) {
        onParamUndoValueSet(param);
    } else {
        bool had = false;
        const double current = QLocale::c().toDouble(param->value().toString(), &had);
        // Numbers are compared and not texts, so "12.50" entered over 12.5 sets nothing. A
        // parameter whose present value is no number takes the new one in any case.
        if (!had || current != typed)
            param->setValue(item->text().trimmed());
    }
    m_table->clearSelection();
}

// Puts the parameter's own value back in the cell and starts the red flash. The parameter is only
// read.
void CWAParametersPage::onParamUndoValueSet(Param* param)
{
    QTableWidgetItem* item = param ? m_tableItems.value(param->name()) : nullptr;
    if (!item)
        return;
    // Text and background both count as cell changes; without the block, restoring the value would
    // lead back into onTableCellChanged.
    const bool blocked = m_table->blockSignals(true);
    item->setText(param->value().toString());
    m_flashColor = QColor(255, 0, 0, 255);
    m_flashingCell = item;
    item->setBackground(m_flashColor);
    m_table->blockSignals(blocked);
    m_flashTimer.start();
}

void CWAParametersPage::onIncorrectCellFlashTimerTimeout()
{
    if (!m_flashingCell) {
        m_flashTimer.stop();
        return;
    }
    const int alpha = m_flashColor.alpha();
    m_flashColor.setAlpha(std::max(0, alpha - kFlashAlphaStep));
    const bool blocked = m_table->blockSignals(true);
    // The alpha from before this step is tested, so the tick that reaches 0 still paints. The tick
    // after it stops the timer, makes the cell white and forgets it.
    if (alpha > 0) {
        m_flashingCell->setBackground(m_flashColor);
    } else {
        m_flashTimer.stop();
        m_flashingCell->setBackground(Qt::white);
        m_flashingCell = nullptr;
    }
    m_table->blockSignals(blocked);
}

void CWAParametersPage::onListItemChanged(QListWidgetItem* item)
{
    Param* param = m_group->findByName(item->data(NameRole).toString());
    const bool on = item->checkState() == Qt::Checked;
    // itemChanged also comes when updateParameter sets the check state or the text. By then the
    // parameter already has the same value, so the comparison ends the round.
    if (param && param->value().toBool() != on)
        param->setValue(on);
}

void CWAParametersPage::onListItemClicked(QListWidgetItem* item)
{
    // The view's own handling of the click has already selected the row, and flipping takes that
    // back. The lasting highlight is left to updateParameter, which sets it from the selection
    // state under role 1.
    item->setSelected(!item->isSelected());
    emit toggleBoardVisibility(item->data(NameRole).toString());
}

void CWAParametersPage::onSelectionComboIndexChanged(int index)
{
    // sender() is set just while a signal is being delivered, so a direct call would find no box
    // and return. An index of -1 means that the box has no current choice.
    auto* box = qobject_cast<QComboBox*>(sender());
    if (index < 0 || !box)
        return;
    Param* param = m_group->findByName(box->property("kXMLComboBoxParamKey").toString());
    const QString id = box->itemData(index).toString();
    if (param && param->value().toString() != id)
        param->setValue(id);
}

void CWAParametersPage::onParameterUpdated(Param* param, int dataRole)
{
    // A null parameter stands for the whole group, so each of its parameters is refreshed.
    if (!param) {
        for (Param* each : m_group->parameters())
            updateParameter(each, dataRole);
        return;
    }
    updateParameter(param, dataRole);
}

void CWAParametersPage::updateParameter(Param* param, int dataRole)
{
    if (QComboBox* box = m_comboBoxes.value(param->name())) {
        const int index = box->findData(param->value().toString());
        // Drop-downs follow role 0, the value, and ignore the selection state. A value that is not
        // among the choices gives -1 and leaves the box as it is.
        if (dataRole == 0 && index >= 0 && index != box->currentIndex()) {
            // Without the block the new index would come back through onSelectionComboIndexChanged
            // as a choice by the user.
            const bool blocked = box->blockSignals(true);
            box->setCurrentIndex(index);
            box->blockSignals(blocked);
        }
    } else if (QListWidgetItem* item = m_listItems.value(param->name())) {
        if (dataRole == 1) {
            item->setSelected(param->value(1).toBool());
        } else if (dataRole == 0) {
            const Qt::CheckState state = param->value().toBool() ? Qt::Checked : Qt::Unchecked;
            if (item->checkState() != state)
                item->setCheckState(state);
            // Compared by readableName because the row's text is what gets swapped here: the
            // showing text when the value is on, the hiding text when it is off.
            if (param->readableName() == QCoreApplication::translate(kTranslationContext, kShowingAllParamUIText))
                item->setText(param->value().toBool()
                                  ? QCoreApplication::translate(kTranslationContext, kShowingAllParamUIText)
                                  : QCoreApplication::translate(kTranslationContext, kHidingAllParamUIText));
            // The delegate reads the parameter when it paints the suffix, so a repaint is asked
            // for even where the item's own data did not change.
            m_list->viewport()->update();
        }
    } else if (QTableWidgetItem* item = m_tableItems.value(param->name())) {
        // Blocked so that the parameter's own text is not taken for an entry typed by the user.
        const bool blocked = m_table->blockSignals(true);
        item->setText(param->value(dataRole).toString());
        m_table->blockSignals(blocked);
    }
}

bool CWAParametersPage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_table->viewport()
        && (event->type() == QEvent::HoverEnter || event->type() == QEvent::HoverLeave
            || event->type() == QEvent::HoverMove)) {
        const QPoint position = static_cast<QHoverEvent*>(event)->pos();
        // The watched object is the viewport, so the event's position is already in the
        // coordinates that indexAt expects.
        const QModelIndex index = m_table->indexAt(position);
        // Leaving is tested by the event's type, so the cursor and the tool tip are reset whatever
        // position the event carries.
        const bool over = event->type() != QEvent::HoverLeave && index.isValid()
                          && isValueCell(*m_table, index.row(), index.column());
        setCursor(over ? Qt::PointingHandCursor : Qt::ArrowCursor);
        setToolTip(over ? tr("Click to edit parameters of the cabinet.") : QString());
    }
    return QWidget::eventFilter(watched, event);
}

void CWAParametersPage::resizeEvent(QResizeEvent* event)
{
    // A new width wraps the names differently, so the heights are worked out again. A resize
    // caused by the new height alone gives the same result, which ends the round.
    fitHeights();
    QWidget::resizeEvent(event);
}

} // namespace CabinetBuilder
