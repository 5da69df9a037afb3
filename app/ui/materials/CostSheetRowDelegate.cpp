/*
 * Supplies the in-place editors of a cost sheet's cells. Column 0 can be edited as text; any other
 * column gets a disabled number box. Values are read from kValueRole, and an accepted name goes to
 * both the display role and kValueRole.
 */
#include "ui/materials/CostSheetRowDelegate.h"

#include <QDoubleSpinBox>
#include <QLineEdit>

namespace
{
constexpr int kValueRole = Qt::UserRole + 1;
}

QWidget* CostSheetRowDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const
{
    if (index.column() == 0) {
        auto* edit = new QLineEdit(parent);
        edit->setFrame(false);
        return edit;
    }
    auto* box = new QDoubleSpinBox(parent);
    box->setEnabled(false);
    box->setFrame(false);
    box->setButtonSymbols(QAbstractSpinBox::NoButtons);
    return box;
}

void CostSheetRowDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    const QVariant value = index.data(kValueRole);
    if (auto* edit = qobject_cast<QLineEdit*>(editor))
        edit->setText(value.toString());
    else if (auto* box = qobject_cast<QDoubleSpinBox*>(editor))
        box->setValue(value.toDouble());
}

void CostSheetRowDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    const auto* edit = qobject_cast<QLineEdit*>(editor);
    // A number box fails the cast, so closing the cost editor leaves the model untouched.
    if (!edit)
        return;
    // Taken first: the view puts the cell's data back into the editor at each change.
    const QString name = edit->text();
    model->setData(index, name, Qt::DisplayRole);
    // setEditorData reads this role, so without it the next edit would open with the old name.
    model->setData(index, name, kValueRole);
}
