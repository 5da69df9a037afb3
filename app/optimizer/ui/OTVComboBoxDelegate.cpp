/*
 * Edits a two-valued cell with a combo box filled from the row's item, and writes the choice back
 * as an index. Each change of the box emits commitData, on which the view calls setModelData, so
 * the model is updated while the editor is still open.
 */
#include "OTVComboBoxDelegate.h"

#include "OTVTreeItem.h"
#include "OTVTreeModel.h"

#include <QComboBox>

void OTVComboBoxDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyledItemDelegate::paint(painter, option, index);
}

QSize OTVComboBoxDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    return QStyledItemDelegate::sizeHint(option, index);
}

QWidget* OTVComboBoxDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const
{
    // The cast needs the index to come straight from an OTVTreeModel; with another model there is
    // no item and so no editor.
    const auto* model = qobject_cast<const OTVTreeModel*>(index.model());
    const OTVTreeItem* item = model ? model->itemOf(index) : nullptr;
    if (!item)
        return nullptr;
    auto* editor = new QComboBox(parent);
    editor->addItem(item->surfaceNames()[0]);
    editor->addItem(item->surfaceNames()[1]);
    // Selected before the signal is connected, so that opening the editor isn't reported and
    // committed as a change.
    editor->setCurrentIndex(item->getSurfaceIndex());
    // Qt's interface makes createEditor const; the signals belong to the delegate itself.
    auto* self = const_cast<OTVComboBoxDelegate*>(this);
    connect(editor, qOverload<int>(&QComboBox::currentIndexChanged), self, [self, editor](int choice) {
        emit self->currentIndexChanged(choice);
        emit self->commitData(editor);
    });
    m_lastEditor = editor;
    return editor;
}

void OTVComboBoxDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* combo = qobject_cast<QComboBox*>(editor);
    // When no entry matches the text, the result is -1 and the selection made in createEditor
    // stands.
    const int found = combo ? combo->findText(index.data(Qt::EditRole).toString()) : -1;
    if (found >= 0)
        combo->setCurrentIndex(found);
}

void OTVComboBoxDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    if (auto* combo = qobject_cast<QComboBox*>(editor))
        model->setData(index, combo->currentIndex(), OTVTreeModel::kSurfaceIndexRole);
}
