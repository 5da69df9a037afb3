#pragma once

#include <QStyledItemDelegate>

#include <functional>

class FractionSpinBox;

// Edits a table's cells with a length or number field (CalculatorSpinBox, NumberSpinBox): the
// field opens on the cell's number, a value it takes goes back to the cell as a number, and a
// text it refuses keeps the editor open with its reason (holdsRefusedText) and never reaches the
// cell.
class EntryCellDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    // The field of a cell, made under parent; null for a cell that is not edited.
    using FieldMaker = std::function<FractionSpinBox*(QWidget* parent, const QModelIndex& index)>;

    EntryCellDelegate(FieldMaker makeField, QObject* parent);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

    // The rule of every cell edited in such a field, here and in the spreadsheets: a key that
    // would take or step a text the field refuses (Return, Enter, Tab, Backtab, Up, Down)
    // commits it as the field's own Return does, so that the field shows its reason and whoever
    // watches it hears of the refusal, and goes no further, so that the editor stays open and
    // nothing reaches the cell. True when the key was held.
    static bool holdsRefusedText(FractionSpinBox& field, int key);

signals:
    void editorOpened(FractionSpinBox* editor);

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    FieldMaker m_makeField;
};
