/*
 * Works on a list of boards whose entries hold the board pointers, so a board must live as long as
 * its entry. A button's handler reads the selected board through currentBoard(), passes it to the
 * stock sizes dialog or to the material widget, and reports with a signal. Handlers that finish
 * with the window hide it instead of destroying it, and setConflictingBoards replaces the whole
 * list.
 */
#include "optimizer/ui/ResolveMaterialsDialog.h"

#include "optimizer/ui/MaterialOptimizationWidget.h"
#include "optimizer/ui/OptimizerMaterialDialogs.h"
#include "optimizer/ui/StockSizeOffer.h"

#include "Model/CBoard.h"
#include "Model/CMaterial.h"
#include "Model/IModel.h"
#include "commands/IController.h"

#include "ui_ResolveMaterialsDialog.h"

ResolveMaterialsDialog::ResolveMaterialsDialog(MaterialOptimizationWidget* widget, QWidget* parent)
    : BaseDialog(QString(), parent), m_ui(std::make_unique<Ui_ResolveMaterialsDialogClass>()), m_widget(widget)
{
    m_ui->setupUi(contentWidget());
    setWindowTitle(tr("Add Material Size"));
    setupContentWidgetStyle(QString());
    connect(m_ui->addMatSizeBtn, &QPushButton::clicked, this, &ResolveMaterialsDialog::onAddMatSizeBtn);
    connect(m_ui->ignoreBtn, &QPushButton::clicked, this, &ResolveMaterialsDialog::onIgnoreBtn);
    connect(m_ui->selPartInDesBtn, &QPushButton::clicked, this, &ResolveMaterialsDialog::onSelPartsInDesBtn);
    connect(m_ui->quitBtn, &QPushButton::clicked, this, &ResolveMaterialsDialog::onQuitBtn);
}

ResolveMaterialsDialog::~ResolveMaterialsDialog() = default;

void ResolveMaterialsDialog::setConflictingBoards(const QList<CBoard*>& boards)
{
    m_ui->partsLst->clear();
    for (CBoard* board : boards) {
        auto* entry = new QListWidgetItem(QString::fromStdString(board->getName()), m_ui->partsLst);
        // Stored as void* because currentBoard reads it back as void*; the two types must stay the
        // same or the value comes back null.
        entry->setData(Qt::UserRole, QVariant::fromValue(static_cast<void*>(board)));
    }
    if (m_ui->partsLst->count() > 0)
        m_ui->partsLst->setCurrentRow(0);
}

CBoard* ResolveMaterialsDialog::currentBoard() const
{
    const QListWidgetItem* entry = m_ui->partsLst->currentItem();
    return entry ? static_cast<CBoard*>(entry->data(Qt::UserRole).value<void*>()) : nullptr;
}

void ResolveMaterialsDialog::onAddMatSizeBtn()
{
    // The stock sizes dialog starts a new size for the board's material and thickness.
    if (CBoard* board = currentBoard()) {
        // A board whose texture id has no material is sent on with type 0.
        const CMaterial* material = GET_CONTROLLER()->accessModel()->getTexture(board->getTextureId());
        OptimizerMaterialDialogs::openStockSizes(this, board->getTextureId(),
                                                 material ? material->getTextureType() : 0,
                                                 StockSizeOffer::thicknessOf(*board));
    }
    // Sent whatever the dialog returned, and also with no board selected, so it does not prove
    // that a size was added.
    emit resolutionApplied();
}

void ResolveMaterialsDialog::onIgnoreBtn()
{
    CBoard* board = currentBoard();
    if (!board)
        return;
    m_widget->addToIgnoreList(board);
    // Deleting the item takes it out of the list, so the count below no longer includes it; the
    // board itself stays.
    delete m_ui->partsLst->currentItem();
    if (m_ui->partsLst->count() == 0)
        hide();
    emit ignoreBoard();
}

void ResolveMaterialsDialog::onSelPartsInDesBtn()
{
    // Comes first because a false answer must leave the window open and the design untouched.
    if (!m_widget->checkSaveSettings(this))
        return;
    CBoard* board = currentBoard();
    if (!board)
        return;
    m_widget->goToPartInDesign(board);
    hide();
    emit quit();
}

void ResolveMaterialsDialog::onQuitBtn()
{
    hide();
    emit quit();
}
