#include "Spreadsheets/BDTableWidget.h"

#include "Spreadsheets/BDItem.h"
#include "Spreadsheets/BDModel.h"
#include "Spreadsheets/BDTableView.h"

#include "Scene/GraphicsHolder.h"

#include "Model/CBoard.h"
#include "Model/CContouring.h"
#include "Model/CEdge.h"
#include "Model/CHole.h"
#include "Model/CJoinery.h"
#include "Model/CSurface.h"
#include "Model/EntityGraphOperations.h"
#include "Model/FaceIdentifier.h"
#include "Model/IModel.h"
#include "Model/eContouringType.h"
#include "Model/eJoineryType.h"
#include "commands/IController.h"

#include <QHeaderView>
#include <QVBoxLayout>

namespace {

constexpr int kMinimumViewHeight = 150;

QString number(double value)
{
    return QString::number(value, 'g', 6);
}

QString withValues(QString text, const std::vector<double>& values)
{
    for (double value : values)
        text += QLatin1Char('_') + number(value);
    return text;
}

QString joineryText(const CJoinery& joinery)
{
    QString text = withValues(QString::fromStdString(JoineryType2String(joinery.getJoineryType())),
                              joinery.getDimension());
    text += joinery.getIsVCentered()
                ? QStringLiteral("_V_Centered")
                : QLatin1Char('_') + number(joinery.getVOffset()) + QLatin1Char('_') + number(joinery.getHeigth());
    return text + QLatin1Char('_') + number(joinery.getOffset()) + QLatin1Char('_') + number(joinery.getLenght());
}

QString contouringText(const CContouring& contouring)
{
    QString text = withValues(QString::fromStdString(ContouringType2String(contouring.getContouringType())),
                              contouring.getDimension());
    text += QLatin1Char('_') + number(contouring.getOffset()) + QLatin1Char('_') + number(contouring.getLenght());
    if (contouring.getIsFlippedX())
        text += QStringLiteral("_flipped_X");
    if (contouring.getIsFlippedY())
        text += QStringLiteral("_flipped_Y");
    return text;
}

void setHoleCounts(BDItem& row, const CHoleMixinCollection& face, bool checkable)
{
    int round = 0;
    int id = -1;
    const int all = face.getHoles().size();
    for (int n = 0; n < all; ++n) {
        const CHole* hole = face.getHoleByNumber(n, id);
        round += hole && hole->getHoleRounded() ? 1 : 0;
    }
    if (all > round)
        row.setColumnText(BDCell::eNonRoundHolesCell - 1, QString::number(all - round), checkable);
    if (round > 0)
        row.setColumnText(BDCell::eRoundHolesCell - 1, QString::number(round), checkable);
}

IModel* currentModel()
{
    IController* controller = GET_CONTROLLER();
    return controller ? controller->accessModel() : nullptr;
}

} // namespace

BDTableWidget::BDTableWidget(BDType mode, QWidget* parent) : QWidget(parent)
{
    init(mode);
}

BDTableWidget::BDTableWidget(QWidget* parent) : QWidget(parent) {}

BDTableWidget::~BDTableWidget()
{
    // Dropping the model moves the current row; whoever listens may be mid-destruction too.
    blockSignals(true);
    if (m_view)
        m_view->setModel(nullptr);
}

void BDTableWidget::init(BDType mode)
{
    delete m_view;
    delete layout();
    m_view = new BDTableView(this);
    std::unique_ptr<BDModel> previous = std::move(m_model);
    m_model = std::make_unique<BDModel>(mode);
    m_view->setModel(m_model.get());
    if (mode == eBDSource)
        connect(m_model.get(), &BDModel::sourceAttributesCheckChanged, this, &BDTableWidget::sourceAttributesChanged);
    if (mode == eBDDestination)
        connect(m_model.get(), &BDModel::destItemCheckChanged, this, &BDTableWidget::destItemsChanged);
    if (mode == eBDReadOnly)
        m_view->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    else
        m_view->setSelectionMode(QAbstractItemView::NoSelection);
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(m_view);
    m_view->setCornerButtonEnabled(false);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->setMinimumHeight(kMinimumViewHeight);
    connect(m_view, &BDTableView::onItemSelectionChanged, this,
            qOverload<BDItem*, BDItem*>(&BDTableWidget::onSelectionChanged));
    if (render::SelectionManager* selection = render::SelectionManager::instance())
        connect(selection, qOverload<const render::SelectionManager::ActionData&>(
                               &render::SelectionManager::selectionChanged),
                this, qOverload<const render::SelectionManager::ActionData&>(&BDTableWidget::onSelectionChanged));
}

void BDTableWidget::clearAll()
{
    if (m_model)
        m_model->removeRows(0, m_model->rowCount());
}

void BDTableWidget::UpdateBoard(CBoard* board, const ItemIdentifier& identifier, eElementChangeSource source)
{
    if (!board || !m_model)
        return;
    clearAll();
    FaceIdentifier face;
    if (IEntity* current = board->getCurrentFaceType(); current && EntityGraphOperations::buildIdentifier(*current, face))
        m_model->filter().setCurrentBoard(board, face.ids.empty() ? -1 : face.ids.back(),
                                          source == eSurface ? BDItem::eSurfaceRow : BDItem::eEdgeRow);
    const bool checkable = m_model->mode() == eBDSource;
    fillEdges(*board, checkable);
    fillSurfaces(*board, checkable);
    if (m_model->mode() == eBDDestination)
        m_model->insertSelectAll();
    m_identifier = identifier;
    m_source = source;
    m_board = board;
}

void BDTableWidget::fillEdges(CBoard& board, bool checkable)
{
    for (int position = 0; position < board.edgeOrderCount(); ++position) {
        int id = -1;
        CEdge* edge = board.getEdgeByIndex(position, id);
        BDItem* row = edge ? m_model->insertEdge(id, position) : nullptr;
        if (!row)
            continue;
        // An empty (None) record is no attribute: the cell keeps its "X".
        if (edge->hasJoinery())
            row->setColumnText(BDCell::eJoineryCell - 1, joineryText(*edge->joinery()), checkable);
        if (edge->hasContouring())
            row->setColumnText(BDCell::eContourEdgeCell - 1, contouringText(*edge->contouring()), checkable);
        if (edge->hasHoles())
            setHoleCounts(*row, *edge, checkable);
    }
}

void BDTableWidget::fillSurfaces(CBoard& board, bool checkable)
{
    for (int n = board.surfaces().size() - 1; n >= 0; --n) {
        int id = -1;
        CSurface* surface = board.getSurfaceByNumber(n, id);
        BDItem* row = surface ? m_model->insertSurface(id) : nullptr;
        if (row && surface->hasHoles())
            setHoleCounts(*row, *surface, checkable);
    }
}

void BDTableWidget::UpdateFromCurrentBoard()
{
    UpdateBoard(m_board, m_identifier, m_source);
}

QList<BDCell::eType> BDTableWidget::getAttributes() const
{
    return m_model ? m_model->filter().attributes() : QList<BDCell::eType>();
}

QList<CEdge*> BDTableWidget::getCheckedEdges() const
{
    QList<CEdge*> edges;
    for (int r = 0; m_model && m_board && r < m_model->rowCount(); ++r) {
        BDItem* row = m_model->rowItem(r);
        if (row && row->isEnabled() && row->type() == BDItem::eEdgeRow && row->isApplyToChecked())
            edges << m_board->getEdgeByID(row->id());
    }
    return edges;
}

QList<CSurface*> BDTableWidget::getCheckedSurfaces() const
{
    QList<CSurface*> surfaces;
    for (int r = 0; m_model && m_board && r < m_model->rowCount(); ++r) {
        BDItem* row = m_model->rowItem(r);
        if (row && row->isEnabled() && row->type() == BDItem::eSurfaceRow && row->isApplyToChecked())
            surfaces << m_board->getSurfaceByID(row->id());
    }
    return surfaces;
}

void BDTableWidget::onSourceAttributesChanged(const QList<BDCell::eType>& attributes)
{
    if (!m_model)
        return;
    m_model->filter().setAttributesToVerify(attributes);
    UpdateFromCurrentBoard();
}

void BDTableWidget::onSelectionChanged(BDItem* current, BDItem* previous)
{
    if (current)
        current->setHighlighted(true);
    if (previous && previous != current)
        previous->setHighlighted(false);
    m_view->doItemsLayout();
    m_view->viewport()->update();
    emit onSelectedItemChanged(current, m_identifier, m_source);
}

void BDTableWidget::onSelectionChanged(const render::SelectionManager::ActionData&)
{
    if (!m_model)
        return;
    const std::pair<int, int> wanted = pickedRow();
    m_view->clearSelection();
    highlightRows(wanted.first, wanted.second);
    m_view->reset();
}

std::pair<int, int> BDTableWidget::pickedRow() const
{
    using Sel = render::SelectionManager;
    Sel* manager = Sel::instance();
    const Sel::SelectionList* picks = manager ? &manager->getSelections(manager->selectionBuffer()) : nullptr;
    if (!picks || picks->empty())
        return {-1, -1};
    const Sel::Selection& first = picks->front();
    if (first.type == Sel::ST_EDGE) {
        IModel* model = currentModel();
        const CBoard* board = model ? model->getCurrentBoard() : nullptr;
        if (!board)
            return {BDItem::eEdgeRow, first.index};
        int id = -1;
        const bool inRange = first.index >= 0 && first.index < board->edgeOrderCount();
        return {BDItem::eEdgeRow, inRange && board->getEdgeByIndex(first.index, id) ? id : -1};
    }
    FaceIdentifier face;
    const bool found = GraphicsHolder::m_instance.getFace(first.object, first.index, eSurface, face);
    return {BDItem::eSurfaceRow, found && !face.ids.empty() ? face.ids.back() : -1};
}

void BDTableWidget::highlightRows(int kind, int id)
{
    for (int r = 0; r < m_model->rowCount(); ++r) {
        BDItem* row = m_model->rowItem(r);
        if (!row)
            continue;
        row->setHighlighted(row->type() == kind && row->id() == id);
        emit m_model->dataChanged(row->index(), row->index().sibling(r, m_model->columnCount() - 1));
    }
}
