#include "Widgets/EntryCellDelegate.h"

#include "Widgets/FractionSpinBox.h"

#include <QKeyEvent>
#include <QLocale>

namespace {

// Up and Down commit a spreadsheet's cell; elsewhere they would step from a text that is no value.
bool isCommitKey(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Tab || key == Qt::Key_Backtab ||
           key == Qt::Key_Up || key == Qt::Key_Down;
}

bool refusesText(const FractionSpinBox& field)
{
    return !field.refusal().isEmpty() || !field.refusalFor(field.text()).isEmpty();
}

} // namespace

EntryCellDelegate::EntryCellDelegate(FieldMaker makeField, QObject* parent)
    : QStyledItemDelegate(parent), m_makeField(std::move(makeField))
{
}

QWidget* EntryCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const
{
    FractionSpinBox* field = m_makeField ? m_makeField(parent, index) : nullptr;
    if (!field)
        return nullptr;
    field->setFrame(false);
    field->setButtonSymbols(QAbstractSpinBox::NoButtons);
    // Qt's interface makes createEditor const; the signal belongs to the delegate itself.
    emit const_cast<EntryCellDelegate*>(this)->editorOpened(field);
    return field;
}

void EntryCellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* field = qobject_cast<FractionSpinBox*>(editor);
    if (!field)
        return;
    const QString kept = index.data(Qt::EditRole).toString();
    if (!kept.isEmpty())
        field->setValue(QLocale::c().toDouble(kept));
}

void EntryCellDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    auto* field = qobject_cast<FractionSpinBox*>(editor);
    if (!field || refusesText(*field))
        return;
    // Tab and the focus leaving commit before the field reads what is typed: it reads it here.
    field->interpretText();
    model->setData(index, QString::number(field->value(), 'g', 15), Qt::EditRole);
}

bool EntryCellDelegate::holdsRefusedText(FractionSpinBox& field, int key)
{
    if (!isCommitKey(key) || !refusesText(field))
        return false;
    field.commitTyped();
    // As the field's own Return does, so that whoever watches it hears of the refusal.
    emit field.editingFinished();
    return true;
}

bool EntryCellDelegate::eventFilter(QObject* object, QEvent* event)
{
    auto* field = qobject_cast<FractionSpinBox*>(object);
    if (field && event->type() == QEvent::KeyPress && holdsRefusedText(*field, static_cast<QKeyEvent*>(event)->key()))
        return true;
    return QStyledItemDelegate::eventFilter(object, event);
}
