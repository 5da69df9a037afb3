#include "Spreadsheets/BoardDetailsSpreadsheetForm.h"

#include "Spreadsheets/BDItem.h"
#include "Spreadsheets/BDTableWidget.h"
#include "Spreadsheets/SpreadsheetForm.h"

#include "Model/CBoard.h"
#include "Model/CEdge.h"
#include "Model/CProject.h"
#include "Model/CSurface.h"
#include "Model/EntityGraphOperations.h"
#include "Model/FaceIdentifier.h"
#include "Model/IModel.h"
#include "commands/ActionDetails.h"
#include "commands/CChangeCurrentFace.h"
#include "commands/CController.h"
#include "commands/ProjectEditModes.h"

#include <QVBoxLayout>

BoardDetailsSpreadsheetForm::BoardDetailsSpreadsheetForm(QWidget* parent)
    : CAbstractForm(parent), m_table(new BDTableWidget(eBDReadOnly, this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_table);
    connect(m_table, &BDTableWidget::onSelectedItemChanged, this, &BoardDetailsSpreadsheetForm::onSelectedItemChanged);
    Update({CActionInfo(eAllItems, nullptr)});
}

void BoardDetailsSpreadsheetForm::updateWindowTitle()
{
    IModel* model = CController::getController()->accessModel();
    const QString title = SpreadsheetForm::levelTitle(model ? model->getCurrentLevel() : -1);
    setWindowTitle(title);
    emit windowTitleUpdated(title);
}

bool BoardDetailsSpreadsheetForm::FilterUpdateSources(eElementChangeSource source) const
{
    return ItemIdentifier::isBoardType(source) || source == eBoardShape;
}

void BoardDetailsSpreadsheetForm::RealUpdate(IModel* model, eElementChangeSource source, ActionDetails* details)
{
    m_updating = true;
    if (source == eBoardShape) {
        m_table->UpdateFromCurrentBoard();
    } else {
        setEnabled(model && model->getCurrentProject());
        auto* board = model ? dynamic_cast<CBoard*>(model->getCurrentItem()) : nullptr;
        const int action = details ? details->actionType : -1;
        ItemIdentifier identifier;
        if (board && (action == ActionDetails::eUpdateAction || action == ActionDetails::eSelectionAction)
            && board->getIdentifier(&identifier))
            m_table->UpdateBoard(board, identifier, source);
    }
    m_updating = false;
}

void BoardDetailsSpreadsheetForm::updateBoard()
{
    m_table->UpdateFromCurrentBoard();
}

void BoardDetailsSpreadsheetForm::onSelectedItemChanged(BDItem* item, const ItemIdentifier&, eElementChangeSource source)
{
    IModel* model = CController::getController()->accessModel();
    const CProject* project = model ? model->getCurrentProject() : nullptr;
    if (!item || m_updating || !project || ProjectEditModes::of(*project).surfaceEditMode)
        return;
    CBoard* board = ItemIdentifier::isBoardType(source) ? model->getCurrentBoard() : nullptr;
    if (!board || ProjectEditModes::of(*project).slantingEditMode)
        return;
    IEntity* face = item->type() == BDItem::eEdgeRow ? static_cast<IEntity*>(board->getEdgeByID(item->id()))
                                                     : static_cast<IEntity*>(board->getSurfaceByID(item->id()));
    FaceIdentifier identifier;
    if (face && EntityGraphOperations::buildIdentifier(*face, identifier))
        CController::getController()->executeCommand(CChangeCurrentFace::create(identifier), nullptr);
}
