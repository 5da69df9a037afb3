#include "Spreadsheets/Views/SHViewsControllerBase.h"

#include "Widgets/EntryGuard.h"
#include "Widgets/FractionSpinBox.h"
#include "Widgets/Spreadsheet/ISHView.h"
#include "Widgets/Spreadsheet/SHCell.h"
#include "Widgets/Spreadsheet/SHItem.h"
#include "Widgets/Spreadsheet/SHModel.h"
#include "Widgets/Spreadsheet/SHNotes.h"
#include "Spreadsheets/Views/SHEditDelegate.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QPointer>
#include <QTextEdit>

#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace {

constexpr int kMaxAxis = 3;

int axisOf(int cellType)
{
    if (cellType >= SHCell::eLeftCell && cellType <= SHCell::eBackCell)
        return (cellType - SHCell::eLeftCell) / 3;
    return kMaxAxis;
}

// What a commit writes into one cell.
struct CellValue
{
    std::optional<QString> text;
    std::optional<std::pair<double, bool>> length;
};

CellValue valueFor(const ISHItem& cell, QWidget* editor)
{
    CellValue value;
    switch (cell.shType()) {
    case 1:
        if (auto* line = qobject_cast<QLineEdit*>(editor))
            value.text = line->text();
        break;
    case 2:
        if (auto* text = qobject_cast<QTextEdit*>(editor))
            value.text = text->toPlainText();
        break;
    case 3:
    case 5: break;
    default:
        if (auto* spin = qobject_cast<FractionSpinBox*>(editor)) {
            // What is typed counts, also before the box has read it.
            spin->interpretText();
            value.length = std::make_pair(spin->value(), spin->isImperial());
        }
        break;
    }
    return value;
}

void write(ISHItem* cell, const CellValue& value)
{
    if (cell->shType() == 1 && value.text) {
        static_cast<SHItem*>(cell)->setName(*value.text);
    } else if (cell->shType() == 2 && value.text) {
        cell->setText(*value.text);
    } else if (cell->shType() == 0 && value.length) {
        auto* length = static_cast<SHCell*>(cell);
        length->setValue(value.length->first);
        length->update();
    }
}

} // namespace

SHViewsControllerBase::SHViewsControllerBase(QObject* parent) : QObject(parent) {}

void SHViewsControllerBase::setView(ISHView* view)
{
    m_view = view;
    m_itemView = dynamic_cast<QAbstractItemView*>(view);
    m_selection = m_itemView ? m_itemView->selectionModel() : nullptr;
    m_model = m_itemView ? qobject_cast<SHModel*>(m_itemView->model()) : nullptr;
    SHEditDelegate* delegate = view ? view->getEditDelegate() : nullptr;
    m_delegate = delegate;
    if (!delegate || !m_itemView)
        return;
    connect(delegate, &SHEditDelegate::editorCreated, this, &SHViewsControllerBase::onEditorCreated);
    // A length a cell refuses says why right under the cell, while its editor stays open.
    if (!m_entries)
        m_entries = new EntryGuard(this);
    m_entries->floatingReasonLine(m_itemView->viewport());
    connect(delegate, &SHEditDelegate::editorCreated, this, [this, delegate] {
        if (auto* field = qobject_cast<FractionSpinBox*>(delegate->openEditor()))
            m_entries->watch(field);
    });
    connect(delegate, &SHEditDelegate::editorValueChanged, this, &SHViewsControllerBase::onEditorValueChanged);
    connect(delegate, &QAbstractItemDelegate::closeEditor, this, &SHViewsControllerBase::onEditorClosed);
    connect(m_itemView, SIGNAL(requestCommitData(QWidget*)), this, SLOT(commitData(QWidget*)));
}

QList<ISHItem*> SHViewsControllerBase::selectedItems() const
{
    QList<ISHItem*> items;
    if (!m_selection || !m_model)
        return items;
    for (const QModelIndex& index : m_selection->selectedIndexes())
        if (ISHItem* item = m_model->itemFromIndex(index))
            items.append(item);
    return items;
}

void SHViewsControllerBase::closeEditorWidget()
{
    if (m_itemView && m_itemView->currentIndex().isValid())
        m_itemView->closePersistentEditor(m_itemView->currentIndex());
}

bool SHViewsControllerBase::areDimensionsSelected(const SHModel* model, const QModelIndexList& indexes)
{
    if (!model)
        return false;
    std::map<std::pair<QModelIndex, int>, int> counts;
    for (const QModelIndex& index : indexes) {
        const ISHItem* item = model->itemFromIndex(index);
        if (!item || item->shType() != 0)
            continue;
        const int axis = axisOf(item->type());
        if (axis == kMaxAxis)
            continue;
        const auto key = std::make_pair(index.sibling(index.row(), 0), axis);
        if (++counts[key] == 3)
            return true;
    }
    return false;
}

QList<QModelIndex> SHViewsControllerBase::otherSelectedIndexes() const
{
    QList<QModelIndex> others;
    if (!m_selection || !m_itemView)
        return others;
    const QModelIndex current = m_itemView->currentIndex();
    for (const QModelIndex& index : m_selection->selectedIndexes())
        if (index != current)
            others.append(index);
    return others;
}

void SHViewsControllerBase::writeSilently(const std::function<void()>& write)
{
    if (m_view)
        m_view->setConnectionWithModelActive(false);
    write();
    if (m_view)
        m_view->setConnectionWithModelActive(true);
}

void SHViewsControllerBase::onEditorCreated()
{
    if (!m_model)
        return;
    // The item's own text: the model shows a name with its extension, which must not come back
    // as the name.
    for (const QModelIndex& index : otherSelectedIndexes())
        if (ISHItem* item = m_model->itemFromIndex(index))
            m_savedTexts.insert(item, item->QStandardItem::data(Qt::DisplayRole));
}

void SHViewsControllerBase::onEditorValueChanged()
{
    auto* delegate = qobject_cast<SHEditDelegate*>(m_delegate);
    if (!m_model || !delegate)
        return;
    const QVariant value = delegate->getEditorData();
    writeSilently([&] {
        for (const QModelIndex& index : otherSelectedIndexes())
            m_model->setData(index, value, Qt::EditRole);
    });
}

void SHViewsControllerBase::onEditorClosed()
{
    restoreSavedTexts();
}

void SHViewsControllerBase::restoreSavedTexts()
{
    if (m_savedTexts.isEmpty())
        return;
    const QMap<ISHItem*, QVariant> saved = std::exchange(m_savedTexts, {});
    writeSilently([&] {
        for (const QModelIndex& index : otherSelectedIndexes()) {
            ISHItem* item = m_model->itemFromIndex(index);
            if (item && saved.contains(item))
                item->setData(saved.value(item), Qt::DisplayRole);
        }
    });
}

void SHViewsControllerBase::commitData(QWidget* editor)
{
    if (!m_itemView || !m_itemView->currentIndex().isValid())
        return;
    // An editor that is already closed has nothing left to commit.
    if (!editor || m_itemView->indexWidget(m_itemView->currentIndex()) != editor)
        return;
    std::vector<std::pair<ISHItem*, CellValue>> values;
    for (ISHItem* item : selectedItems())
        values.emplace_back(item, valueFor(*item, editor));
    // The previews go first, so that every written cell changes and reaches the form; after
    // that nothing is left to put back when the editor closes (the delegate closes it with the
    // hint of the key that committed: Tab moves on, Enter stays).
    restoreSavedTexts();
    // A write may ask the user (a taken name, a blank one). The box takes the focus from the
    // editor, which would then commit again and close itself under the view's feet; it is kept
    // open, deaf to its focus, until the view closes it after this commit.
    const QPointer<QWidget> open(editor);
    editor->removeEventFilter(m_delegate);
    emit commitStarted();
    for (const auto& [cell, value] : values)
        write(cell, value);
    emit commitFinished();
    if (open && m_itemView->indexWidget(m_itemView->currentIndex()) == open)
        open->installEventFilter(m_delegate);
}
