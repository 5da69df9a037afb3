#pragma once

#include <QList>
#include <QMap>
#include <QModelIndex>
#include <QObject>
#include <QVariant>

#include <functional>

class EntryGuard;
class ISHItem;
class ISHView;
class QAbstractItemView;
class QItemSelectionModel;
class SHModel;

// Follows one editor of a spreadsheet view: while the user types, the other selected cells
// show the typed value (a preview, never an edit); a cancelled edit puts their texts back; a
// commit writes the value into every selected cell of the editor's kind. The writes of one
// commit are bracketed by commitStarted and commitFinished, so that the form applies them as
// one step.
class SHViewsControllerBase : public QObject
{
    Q_OBJECT

public:
    explicit SHViewsControllerBase(QObject* parent);

    void setView(ISHView* view);
    QList<ISHItem*> selectedItems() const;
    void closeEditorWidget();
    // True when a row has the start, size and end cells of one axis selected together.
    static bool areDimensionsSelected(const SHModel* model, const QModelIndexList& indexes);

signals:
    void commitStarted();
    void commitFinished();

public slots:
    virtual void onEditorValueChanged();
    virtual void onEditorCreated();
    virtual void onEditorClosed();
    virtual void commitData(QWidget* editor);

private:
    QList<QModelIndex> otherSelectedIndexes() const;
    void restoreSavedTexts();
    // Writes texts the model does not announce to the form: previews are not edits.
    void writeSilently(const std::function<void()>& write);

    SHModel* m_model = nullptr;
    QItemSelectionModel* m_selection = nullptr;
    QObject* m_delegate = nullptr;
    EntryGuard* m_entries = nullptr;
    QAbstractItemView* m_itemView = nullptr;
    ISHView* m_view = nullptr;
    QMap<ISHItem*, QVariant> m_savedTexts;
};
