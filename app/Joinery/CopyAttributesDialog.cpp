/*
 * Copies chosen kinds of attributes from the board's current edge or surface to the edges and
 * surfaces ticked in a second table. The source table passes its choice to the destination table,
 * whose change signal in turn decides whether OK is enabled. OK turns the ticks into one command
 * for the controller. The board and the source face are read once, during construction, and are
 * not refreshed while the dialog is open.
 */
#include "Joinery/CopyAttributesDialog.h"

#include "Spreadsheets/BDTableWidget.h"

#include "commands/CController.h"
#include "commands/CNestedCommands.h"
#include "commands/IUserPrompt.h"

#include "Model/CBoard.h"
#include "Model/CEdge.h"
#include "Model/CSurface.h"
#include "Model/FaceIdentifier.h"
#include "Model/IModel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>

#include <list>
#include <string>

// buildForm comes first because it creates the tables, label and button that the later steps use.
CopyAttributesDialog::CopyAttributesDialog(QWidget* parent) : BaseDialog(QString(), parent)
{
    buildForm();
    setWindowTitle(tr("Copy Attributes"));
    m_sourceTable->init(eBDSource);
    m_destinationTable->init(eBDDestination);
    // From here only onDestItemsChanged sets this state, so OK stays off until the destination
    // table reports a change.
    m_okButton->setEnabled(false);
    initUI();
    // Connected after initUI, so a signal raised while the tables are being filled triggers
    // neither slot.
    connect(m_sourceTable, &BDTableWidget::sourceAttributesChanged, m_destinationTable,
            &BDTableWidget::onSourceAttributesChanged);
    connect(m_destinationTable, &BDTableWidget::destItemsChanged, this, &CopyAttributesDialog::onDestItemsChanged);
    setupContentWidgetStyle(QString());
    adjustSize();
}

void CopyAttributesDialog::buildForm()
{
    QWidget* form = contentWidget();
    form->setObjectName(QStringLiteral("CopyAttributesDialogClass"));
    form->resize(825, 396);
    auto* column = new QVBoxLayout(form);
    column->setContentsMargins(0, 0, 0, 0);
    auto* copyFrom = new QLabel(tr("Attributes to copy:"), form);
    copyFrom->setObjectName(QStringLiteral("copyFromLbl"));
    m_sourceTable = new BDTableWidget(form);
    m_sourceTable->setObjectName(QStringLiteral("sourceTableWidget"));
    m_pasteOnLabel = new QLabel(tr("Edges to paste on:"), form);
    m_pasteOnLabel->setObjectName(QStringLiteral("pasteOnLbl"));
    m_destinationTable = new BDTableWidget(form);
    m_destinationTable->setObjectName(QStringLiteral("destinationTableWidget"));
    // Created without a parent; addLayout below hands it to the column.
    auto* buttons = new QHBoxLayout;
    buttons->setObjectName(QStringLiteral("buttonsLyt"));
    buttons->addStretch();
    auto* cancel = new QPushButton(tr("Cancel"), form);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    cancel->setAccessibleName(QStringLiteral("cancelButton"));
    m_okButton = new QPushButton(tr("OK"), form);
    m_okButton->setObjectName(QStringLiteral("okButton"));
    m_okButton->setAccessibleName(QStringLiteral("primaryButton"));
    buttons->addWidget(cancel);
    buttons->addWidget(m_okButton);
    // The casts give the braced list one element type, which the loop needs to deduce it.
    for (QWidget* widget : {static_cast<QWidget*>(copyFrom), static_cast<QWidget*>(m_sourceTable),
                            static_cast<QWidget*>(m_pasteOnLabel), static_cast<QWidget*>(m_destinationTable)})
        column->addWidget(widget);
    column->addLayout(buttons);
    connect(m_okButton, &QPushButton::clicked, this, &CopyAttributesDialog::onBtnOk);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// The source is the face the tables show as the board's current one.
void CopyAttributesDialog::initUI()
{
    IModel* model = CController::getController()->accessModel();
    // Without a model or board the dialog still opens, but OK can't be enabled.
    m_board = model ? model->getCurrentBoard() : nullptr;
    if (!m_board)
        return;
    IEntity* face = m_board->getCurrentFaceType();
    // A cast to the wrong kind, or of a null face, gives null, so the non-null member tells which
    // kind the source is.
    m_source = {dynamic_cast<CEdge*>(face), dynamic_cast<CSurface*>(face)};
    if (!m_source.edge && !m_source.surface)
        return;
    FaceIdentifier identifier;
    if (m_source.edge)
        m_source.edge->getIdentifier(&identifier);
    else
        m_source.surface->getIdentifier(&identifier);
    const eElementChangeSource kind = m_source.edge ? eEdge : eSurface;
    m_pasteOnLabel->setText(m_source.edge ? tr("Edges to paste on: ") : tr("Surfaces to paste on: "));
    m_sourceTable->UpdateBoard(m_board, identifier, kind);
    m_destinationTable->UpdateBoard(m_board, identifier, kind);
}

AttributeCopy::Kinds CopyAttributesDialog::tickedKinds() const
{
    AttributeCopy::Kinds kinds;
    // Or-ing keeps flags from earlier passes: with joinery then round holes ticked, the second
    // pass ors false into joinery and leaves it set.
    for (BDCell::eType kind : m_destinationTable->getAttributes()) {
        kinds.joinery |= kind == BDCell::eJoineryCell;
        kinds.contourEdge |= kind == BDCell::eContourEdgeCell;
        kinds.nonRoundHoles |= kind == BDCell::eNonRoundHolesCell;
        kinds.roundHoles |= kind == BDCell::eRoundHolesCell;
    }
    return kinds;
}

// Without a source face there is nothing to copy, whatever is ticked.
void CopyAttributesDialog::onDestItemsChanged()
{
    const bool hasSource = m_board && (m_source.edge || m_source.surface);
    const bool hasDestination =
        !m_destinationTable->getCheckedEdges().isEmpty() || !m_destinationTable->getCheckedSurfaces().isEmpty();
    // All three conditions must hold: joinery ticked with no edge or surface ticked leaves OK
    // disabled.
    m_okButton->setEnabled(hasSource && !m_destinationTable->getAttributes().isEmpty() && hasDestination);
}

void CopyAttributesDialog::onBtnOk()
{
    // m_board is dereferenced below without a test, relying on OK being enabled only when there is
    // a board and a source face.
    const QList<CEdge*> edges = m_destinationTable->getCheckedEdges();
    const QList<CSurface*> surfaces = m_destinationTable->getCheckedSurfaces();
    auto copy = AttributeCopy::build(*m_board, m_source, tickedKinds(), {edges.begin(), edges.end()},
                                     {surfaces.begin(), surfaces.end()});
    std::list<std::string> messages;
    CController* controller = CController::getController();
    // release() gives up ownership, so the command must not be used here afterwards, even on
    // failure. A failure leaves the dialog open with its ticks.
    if (controller->executeCommand(copy.release(), &messages)) {
        accept();
        return;
    }
    QStringList lines;
    for (const std::string& message : messages)
        lines << QString::fromStdString(message);
    controller->prompt().warn(tr("Warning"), lines.join(QLatin1Char('\n')));
}
