#pragma once

#include "ui/dialogs/BaseDialog.h"

#include <memory>
#include <vector>

class CDimensionDrawing;
class CDimensionDrawingMixinCollection;
class QItemSelection;
class QStringListModel;
class Ui_CSelectDimensionDrawingDialog;

// Lists the dimension drawings of one view type with a preview of the chosen one; OK opens
// it, Delete deletes the selected ones at once as one undo step.
class CSelectDimensionDrawingDialog : public BaseDialog
{
    Q_OBJECT

public:
    // The drawings of the current hierarchy level; hideButtons hides OK and Cancel.
    CSelectDimensionDrawingDialog(QWidget* parent, int viewType, bool hideButtons);
    // The drawings of the given collection; embedded hides OK and Cancel and lets several
    // drawings be selected, for a dialog that holds this one.
    CSelectDimensionDrawingDialog(QWidget* parent, CDimensionDrawingMixinCollection* drawings, int viewType,
                                  bool embedded);
    ~CSelectDimensionDrawingDialog() override;

    // Lists the collection's drawings of the view type (-1: of every type) in id order; a null
    // collection lists nothing.
    void init(CDimensionDrawingMixinCollection* drawings, int viewType);
    // The drawing of the current row; -1 without one.
    int getSelectedDimensionDrawing() const;
    // In the order the selection reports its rows.
    std::vector<int> getSelectedIds() const;
    // Of every view type, listed or not; 0 without a collection.
    int getDrawingsCount() const;
    static int drawingsCountOf(const CDimensionDrawingMixinCollection* drawings);
    // Selects the drawing's row; nothing when it is not listed.
    void selectDrawing(CDimensionDrawing* drawing);

    const Ui_CSelectDimensionDrawingDialog& form() const { return *mUi; }

private slots:
    void onSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);
    void onDelete();

private:
    void setUp(bool hideButtons);
    void init();
    void refill();
    void showPreview(int drawingId);
    CDimensionDrawing* drawing(int id) const;

    std::unique_ptr<Ui_CSelectDimensionDrawingDialog> mUi;
    CDimensionDrawingMixinCollection* mDrawings = nullptr;
    int mViewType = -1;
    std::vector<int> mIds;
    QStringListModel* mModel = nullptr;
};
