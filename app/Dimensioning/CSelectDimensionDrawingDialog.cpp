/*
 * Lists the drawings of a collection, optionally limited to one view type, with a preview of the
 * current one and a button to delete the selected ones. Both constructors go through setUp and
 * init to refill, which rebuilds the table model together with mIds, the list that maps each table
 * row to a drawing id. Selection, preview and deletion all go from row to id through that list, so
 * the two must be rebuilt together. Deletion runs as a command on the controller and ends in
 * another refill.
 */
#include "Dimensioning/CSelectDimensionDrawingDialog.h"

#include "Dimensioning/Ui_CSelectDimensionDrawingDialog.h"

#include "Model/CDimensionDrawing.h"
#include "Model/CDimensionDrawingMixinCollection.h"
#include "Model/DimensionDrawingLookups.h"
#include "Model/EntityGraphOperations.h"
#include "commands/CController.h"
#include "commands/CDeleteDimDrawingCommand.h"
#include "commands/CNestedCommands.h"
#include "commands/IUserPrompt.h"
#include "commands/VerificationMessageBox.h"
#include "ui/widgets/StyledTableView.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QStringListModel>

#include <list>
#include <string>

namespace {

// The preview fills a larger square than its label, as the dialog has always shown it.
constexpr int kPreviewFit = 150;
// The values match the positions of Yes and No in the button list passed to the prompt.
enum DeleteAnswer { kDeleteYes = 0, kDeleteNo = 1 };

} // namespace

CSelectDimensionDrawingDialog::CSelectDimensionDrawingDialog(QWidget* parent, int viewType, bool hideButtons)
    : BaseDialog(QString(), parent), mUi(std::make_unique<Ui_CSelectDimensionDrawingDialog>()),
      mDrawings(getDrawingCollection(CController::getController()->accessModel())), mViewType(viewType)
{
    setUp(hideButtons);
}

// Works on the caller's collection instead of the one taken from the controller's model. The
// embedded flag both hides OK and Cancel and allows several rows to be selected.
CSelectDimensionDrawingDialog::CSelectDimensionDrawingDialog(QWidget* parent, CDimensionDrawingMixinCollection* drawings,
                                                             int viewType, bool embedded)
    : BaseDialog(QString(), parent), mUi(std::make_unique<Ui_CSelectDimensionDrawingDialog>()), mDrawings(drawings),
      mViewType(viewType)
{
    // Must come before the selection mode is changed, because init sets SingleSelection and would
    // overwrite it.
    setUp(embedded);
    if (embedded)
        mUi->tableView->setSelectionMode(QAbstractItemView::MultiSelection);
}

CSelectDimensionDrawingDialog::~CSelectDimensionDrawingDialog() = default;

void CSelectDimensionDrawingDialog::setUp(bool hideButtons)
{
    setWindowTitle(QStringLiteral("Shop Drawings"));
    // Creates the widgets that init and the hiding below use, so it has to run first.
    mUi->setupUi(contentWidget());
    setupContentWidgetStyle(QString());
    init();
    if (hideButtons) {
        mUi->pushButtonOk->hide();
        mUi->pushButtonCancel->hide();
    }
}

void CSelectDimensionDrawingDialog::init()
{
    QTableView* table = mUi->tableView;
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->horizontalHeader()->hide();
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    connect(mUi->pushButtonOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(mUi->pushButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(mUi->pushButtonDelete, &QPushButton::clicked, this, &CSelectDimensionDrawingDialog::onDelete);
    init(mDrawings, mViewType);
}

// Can be called again to switch the dialog to another collection or view type; the button
// connections stay in the other overload, so they are not made twice.
void CSelectDimensionDrawingDialog::init(CDimensionDrawingMixinCollection* drawings, int viewType)
{
    mDrawings = drawings;
    mViewType = viewType;
    refill();
}

// Rebuilds the rows and mIds in step, so row n always stands for mIds[n]. With view type 2 and
// drawings 10, 11 and 12 of types 2, 3 and 2, mIds becomes {10, 12} and row 1 means drawing 12. A
// negative view type lists every type, and a null collection gives an empty table.
void CSelectDimensionDrawingDialog::refill()
{
    QStringList names;
    mIds.clear();
    int id = -1;
    for (int n = 0; mDrawings && n < mDrawings->dimensionDrawings().size(); ++n) {
        const IDimensionDrawing* each = mDrawings->getDimensionDrawingByNumber(n, id);
        if (!each || (mViewType >= 0 && each->getViewType() != mViewType))
            continue;
        names << QString::fromStdString(each->getName());
        mIds.push_back(id);
    }
    // The old model is deleted only after the view has been given the new one, so the view never
    // refers to a destroyed model.
    QStringListModel* previous = mModel;
    mModel = new QStringListModel(names, this);
    mUi->tableView->setModel(mModel);
    delete previous;
    // setModel gives the view a new selection model, so this connection has to be made again on
    // each refill.
    connect(mUi->tableView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CSelectDimensionDrawingDialog::onSelectionChanged);
    // The new model starts with nothing selected and no selectionChanged arrives to say so, hence
    // the buttons are disabled by hand.
    mUi->pushButtonOk->setEnabled(false);
    mUi->pushButtonDelete->setEnabled(false);
}

// Null when there is no collection or when the drawing found is not a CDimensionDrawing.
CDimensionDrawing* CSelectDimensionDrawingDialog::drawing(int id) const
{
    return mDrawings ? dynamic_cast<CDimensionDrawing*>(mDrawings->getDimensionDrawingByID(id)) : nullptr;
}

// Goes by the current row, not by the selection, and returns -1 if there is none. With several
// rows selected, getSelectedIds gives the full set.
int CSelectDimensionDrawingDialog::getSelectedDimensionDrawing() const
{
    const QModelIndex current = mUi->tableView->currentIndex();
    if (!current.isValid() || current.row() >= static_cast<int>(mIds.size()))
        return -1;
    return mIds[static_cast<std::size_t>(current.row())];
}

std::vector<int> CSelectDimensionDrawingDialog::getSelectedIds() const
{
    std::vector<int> ids;
    // The string list model has one column, so each selected row contributes one index and its id
    // appears once.
    for (const QModelIndex& index : mUi->tableView->selectionModel()->selectedIndexes())
        if (index.row() < static_cast<int>(mIds.size()))
            ids.push_back(mIds[static_cast<std::size_t>(index.row())]);
    return ids;
}

// Counts the whole collection regardless of view type, so the result can exceed the number of rows
// listed.
int CSelectDimensionDrawingDialog::drawingsCountOf(const CDimensionDrawingMixinCollection* drawings)
{
    return drawings ? drawings->dimensionDrawings().size() : 0;
}

int CSelectDimensionDrawingDialog::getDrawingsCount() const
{
    return drawingsCountOf(mDrawings);
}

// Finds the row by comparing drawing pointers. A null drawing, or one filtered out by view type,
// leaves the selection as it was.
void CSelectDimensionDrawingDialog::selectDrawing(CDimensionDrawing* chosen)
{
    for (std::size_t row = 0; chosen && row < mIds.size(); ++row) {
        if (drawing(mIds[row]) != chosen)
            continue;
        const QModelIndex index = mModel->index(static_cast<int>(row));
        // Sets the current row as well as the selection, since getSelectedDimensionDrawing reads
        // the former; ClearAndSelect drops rows selected earlier.
        mUi->tableView->selectionModel()->setCurrentIndex(
            index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        return;
    }
}

void CSelectDimensionDrawingDialog::onSelectionChanged(const QItemSelection&, const QItemSelection&)
{
    const bool any = mUi->tableView->selectionModel()->hasSelection();
    mUi->pushButtonOk->setEnabled(any);
    mUi->pushButtonDelete->setEnabled(any);
    showPreview(getSelectedDimensionDrawing());
}

void CSelectDimensionDrawingDialog::showPreview(int drawingId)
{
    CDimensionDrawing* shown = drawingId == -1 ? nullptr : drawing(drawingId);
    if (!shown) {
        mUi->labelPreview->clear();
        return;
    }
    // The image is requested at the label's size and then scaled to fit the square with its
    // proportions kept: 300 by 200 becomes 150 by 100.
    const QPixmap preview = shown->getPreviewImage(mUi->labelPreview->width(), mUi->labelPreview->height());
    if (preview.isNull())
        mUi->labelPreview->clear();
    else
        mUi->labelPreview->setPixmap(
            preview.scaled(kPreviewFit, kPreviewFit, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    mUi->selectedDimansionLabel->setText(QString::fromStdString(shown->getName()));
}

void CSelectDimensionDrawingDialog::onDelete()
{
    CController* controller = CController::getController();
    const int answer = controller->prompt().ask(tr("Delete shop drawing"),
                                                tr("Do you really want to delete selected shop drawings?"),
                                                {tr("Yes"), tr("No")}, kDeleteYes, kDeleteNo);
    if (answer != kDeleteYes)
        return;
    // All deletions are gathered in one nested command, so the selection goes to the controller in
    // a single call.
    auto* deletes = new CNestedCommands;
    for (int id : getSelectedIds()) {
        const CDimensionDrawing* doomed = drawing(id);
        ItemIdentifier owner;
        // The command addresses a drawing by its owner's identifier and its id, so a drawing
        // without a parent, or whose parent yields no identifier, is passed over.
        if (!doomed || !doomed->getParent() || !EntityGraphOperations::buildIdentifier(*doomed->getParent(), owner))
            continue;
        deletes->pushCommand(new CDeleteDimDrawingCommand(owner, id));
    }
    std::list<std::string> messages;
    if (!controller->executeCommand(deletes, &messages))
        VerificationMessageBox::show(this, messages);
    // Runs after failure as well as success, so the rows again reflect what the collection holds.
    refill();
}
