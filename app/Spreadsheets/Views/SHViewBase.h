/*
 * Turns a Qt item view into a spreadsheet view by joining it to the form, the item actions and the
 * core. A finished edit is not written into the model here: commitData emits requestCommitData,
 * and the connected controller writes the value. Changes of the model travel the other way,
 * through HookDataChanged to the form, while the model connection is active. The derived view has
 * to set its model and m_headerView first, then call setUpCommon, then connectCommon, because the
 * later steps use pointers that the earlier ones set.
 */
#pragma once

#include "Spreadsheets/SpreadsheetForm.h"
#include "Widgets/Spreadsheet/ISHItem.h"
#include "Widgets/Spreadsheet/ISHView.h"
#include "Widgets/Spreadsheet/SHCell.h"
#include "Widgets/Spreadsheet/SHModel.h"
#include "Spreadsheets/Views/SHEditDelegate.h"
#include "Spreadsheets/Views/SHItemActions.h"
#include "Spreadsheets/Views/SHViewCore.h"
#include "Widgets/EntryCellDelegate.h"
#include "Widgets/FractionSpinBox.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QTreeView>
#include <QVBoxLayout>

#include <type_traits>

// What the tree and the table view of the spreadsheets do alike: the item actions go to the
// shared actions, the selection counts and queries to the shared core, and the set-up, the
// header clicks and the model's changes are handled here. View is the Qt view the spreadsheet
// view is made of; Derived is the spreadsheet view, which declares the signals (moc takes no
// templates).
template <class View, class Derived>
class SHViewBase : public View, public ISHView
{
public:
    SHEditDelegate* getEditDelegate() const override { return m_editDelegate; }
    void closeEditor() override
    {
        if (this->currentIndex().isValid())
            this->closePersistentEditor(this->currentIndex());
    }

    bool hasOpenEditor() const override { return openEditor() != nullptr; }
    // Returns false only when a length field holds text it refuses; reason then tells why, and the
    // editor stays open. With no editor open there is nothing to commit, which counts as success
    // and leaves reason untouched.
    bool commitOpenEditor(QString& reason) override
    {
        QWidget* editor = openEditor();
        if (!editor)
            return true;
        auto* field = qobject_cast<FractionSpinBox*>(editor);
        if (field && EntryCellDelegate::holdsRefusedText(*field, Qt::Key_Return)) {
            reason = field->refusal();
            return false;
        }
        // The commit has to come before the close: the controller ignores an editor that is no
        // longer the widget of the current cell.
        commitData(editor);
        // The closeEditor() without parameters above hides Qt's overload, so that one is named
        // through View. NoHint keeps the view from going on to another editor.
        this->View::closeEditor(editor, QAbstractItemDelegate::NoHint);
        return true;
    }

    void itemDeleteAction() override { m_actions->onItemDeleteAction(); }
    void itemCloneAction() override { m_actions->onItemCloneAction(); }
    void itemCloneAndSpaceAction() override { m_actions->onItemCloneAndSpaceAction(); }
    void itemCloneAndMirrorAction() override { m_actions->onItemCloneAndMirrorAction(); }
    void itemAssemblyMergeAction() override { m_actions->onItemAssemblyMergeAction(); }
    void itemRotateAction(eRotationAngles angle) override { m_actions->onItemRotateAction(angle); }
    void itemOrientationAction(eDimensionNames orientation) override { m_actions->onItemOrientationAction(orientation); }
    void itemShrinkStretchAssemblyAction() override { m_actions->onItemShrinkStretchAssemblyAction(); }
    void itemHideAction() override { m_actions->onItemHideAction(); }
    void itemShowOriginAction() override { m_actions->onItemShowOriginAction(); }
    void itemUnHideAction() override { m_actions->onItemUnHideAction(); }
    void colorBoardAction(const QColor& color) override { m_actions->onColorBoardAction(color); }
    void contextDynamicTextureAction() override { m_actions->onItemDynamicTextureAction(); }
    void insertItem(QAction* action) override { m_actions->onInsertItem(action); }

    int selectedItemsCount() const override { return this->selectionModel()->selectedIndexes().size(); }
    int selectedBoardsCount() const override { return m_core.selectedBoardsCount(); }
    int selectedHiddenBoardsCount() const override { return m_core.selectedHiddenBoardsCount(); }
    int selectedHiddenItemsCount() const override { return m_core.selectedHiddenItemsCount(); }
    int assembliesSelected() const override { return m_core.assembliesSelected(); }
    int assembliesOriginShownSelected() const override { return m_core.assembliesOriginShownSelected(); }
    void updateViewPort() override { this->viewport()->update(); }
    void deselectAllItems() override { m_core.deselectAllItems(); }
    void updateViewSelectionSilently(QList<ItemIdentifier> identifiers) override { m_core.selectSilently(identifiers); }
    // Blocks what the view itself emits, requestCommitData and SHdataChanged included. The
    // selection model is a separate sender, so selectionChangedHandler still runs.
    void setSilent(bool silent) override { this->blockSignals(silent); }
    bool isSilent() const override { return this->signalsBlocked(); }
    void setCurrent(const QModelIndex& index) override { this->setCurrentIndex(index); }
    ISHItem* getCurrent() const override
    {
        ISHItem* item = currentItem();
        return item ? item->root() : nullptr;
    }

    void setConnectionWithModelActive(bool active) override
    {
        // Without the first test a second activation would connect twice and report each change
        // twice. With no model the flag stays as it was, so a later call can still connect.
        if (active == m_modelConnected || !this->model())
            return;
        m_modelConnected = active;
        if (active)
            QObject::connect(this->model(), &QAbstractItemModel::dataChanged, this, &SHViewBase::HookDataChanged);
        else
            QObject::disconnect(this->model(), &QAbstractItemModel::dataChanged, this, &SHViewBase::HookDataChanged);
    }

    void widenColumnsFor(const QModelIndex& row) override
    {
        // A tree view has indentation(), a table view does not; if constexpr drops the unused
        // branch, so that the table version compiles.
        if constexpr (kTree)
            m_core.widenColumnsFor(row, this->indentation());
        else
            m_core.widenColumnsFor(row, 0);
    }

    SHModel* castedModel() const { return m_core.model(); }
    ISHItem* currentItem() const { return m_core.currentItem(); }
    SHItemActions* actions() const { return m_actions; }

protected:
    explicit SHViewBase(QWidget* parent) : View(parent), m_core(*this, m_headerView) {}

    void contextMenuEvent(QContextMenuEvent* event) override { m_actions->contextMenu(event); }
    // Replaces Qt's own commit, which would have the delegate write into the model. Nothing is
    // stored unless a receiver of the signal does it.
    void commitData(QWidget* editor) override { emit derived().requestCommitData(editor); }

    // Once the header is made: the actions, the header's clicks, single-cell selection and the
    // editing delegate, and the columns the model hides.
    void setUpCommon()
    {
        m_actions = new SHItemActions(*this, *this, m_core, kTree, [this] { resizeHeaderToContent(); });
        m_headerView->setSectionsMovable(false);
        m_headerView->setSectionsClickable(true);
        m_headerView->setStretchLastSection(true);
        m_headerView->setToolTip(Derived::tr("Hold Shift and click on column to sort spreadsheet"));
        QObject::connect(m_headerView, &QHeaderView::sectionClicked, this, &SHViewBase::onSectionClicked);
        this->setSelectionMode(QAbstractItemView::ExtendedSelection);
        this->setSelectionBehavior(QAbstractItemView::SelectItems);
        m_editDelegate = new SHEditDelegate(this);
        this->setItemDelegate(m_editDelegate);
        this->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked
                              | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
        QObject::connect(m_editDelegate, &SHEditDelegate::rowStepRequested, this, &SHViewBase::stepRow);
        setConnectionWithModelActive(true);
        // Qt gives a view a new selection model when a model is set, so this connection belongs to
        // the model that is in place at this point.
        QObject::connect(this->selectionModel(), &QItemSelectionModel::selectionChanged, &derived(),
                         &Derived::selectionChangedHandler);
        for (int column : castedModel()->getColumnIndexesToHide())
            this->setColumnHidden(column, true);
    }

    // The form's signals, and the view filling the form.
    void connectCommon(SpreadsheetForm* form)
    {
        QObject::connect(&derived(), &Derived::SHdataChanged, form, &SpreadsheetForm::dataChanged);
        QObject::connect(&derived(), &Derived::checkCell, form, &SpreadsheetForm::checkCell);
        QObject::connect(&derived(), &Derived::multipleSelect, form, &SpreadsheetForm::onMultipleSelect);
        m_actions->connectToForm(form);
        auto* layout = new QVBoxLayout(form);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(this);
    }

    // Set by the view once its header is made; the core reads it through this reference.
    QHeaderView* m_headerView = nullptr;
    // Null until setUpCommon. The controller's setView stops early on a null delegate, so the view
    // must be set up before it is handed over.
    SHEditDelegate* m_editDelegate = nullptr;
    SHViewCore m_core;
    SHItemActions* m_actions = nullptr;

private:
    static constexpr bool kTree = std::is_base_of<QTreeView, View>::value;

    Derived& derived() { return static_cast<Derived&>(*this); }

    // The delegate's editor of the current cell while it is edited, or null.
    QWidget* openEditor() const
    {
        // indexWidget can also return a widget that sits in the cell while nothing is being
        // edited, so the state is tested first.
        if (this->state() != QAbstractItemView::EditingState)
            return nullptr;
        return this->indexWidget(this->currentIndex());
    }

    // Just the sign of step counts: -3 moves up one row, 3 moves down one, and 0 moves down too.
    // An invalid target leaves the current cell alone.
    void stepRow(int step)
    {
        const QModelIndex next =
            this->moveCursor(step < 0 ? QAbstractItemView::MoveUp : QAbstractItemView::MoveDown, Qt::NoModifier);
        if (next.isValid())
            this->setCurrentIndex(next);
    }

    void HookDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight)
    {
        emit derived().SHdataChanged(m_core.itemAt(topLeft), m_core.itemAt(bottomRight));
    }

    void onSectionClicked(int sectionId)
    {
        // Shift is tested first, so that columns 1 to 9 can be sorted as well.
        if (QGuiApplication::keyboardModifiers() & Qt::ShiftModifier) {
            m_core.defaultSort(sectionId);
            return;
        }
        // Columns 1 to 9 stand for the cell types 100 to 108; column 4, for example, gives 99 + 4
        // = 103. Column 0 and those from 10 on select rows instead, and a tree then also takes the
        // clicked column of the rows below.
        if (sectionId >= 1 && sectionId <= 9) {
            emit derived().checkCell(static_cast<SHCell::eCellType>(99 + sectionId));
            return;
        }
        m_core.selectRowsOfContainer(sectionId, kTree);
    }

    // Mirrors the connection to dataChanged. It starts false, so that the call in setUpCommon does
    // connect.
    bool m_modelConnected = false;
};
