#pragma once

#include <QPointer>
#include <QStyledItemDelegate>

class SHModel;

// The item delegate of both spreadsheet views: a calculator spin box for lengths, a line edit
// for names, a text edit for notes; check-box cells flip on a click; names whose stock size
// has a zero are painted with the size in red.
class SHEditDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit SHEditDelegate(QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    // Outside the spreadsheets' commit path (the views commit through their editing controller).
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;
    // A button release over an enabled, user-checkable check-box cell flips it.
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

    // The open editor's value: a length (double), a name or notes (text); invalid otherwise.
    QVariant getEditorData() const;
    // The editor open now; null when none is.
    QWidget* openEditor() const { return m_editor; }
    static SHModel* modelFromIndex(const QModelIndex& index);

signals:
    void editorValueChanged();
    void editorCreated() const;
    // Up or Down in a name or length editor: the value was committed and the editor closed;
    // the view moves one row (-1 up, 1 down).
    void rowStepRequested(int step);

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    void paintRichName(QPainter* painter, const QStyleOptionViewItem& option, const QString& name,
                       const QString& size) const;

    mutable bool m_committing = false;
    mutable QPointer<QWidget> m_editor;
};
