#include "GroupRun.h"

#include "Model/Board2DDimensionBasedOn3D.h"
#include "Model/CAssembly.h"
#include "Model/CBoard.h"
#include "Model/eGrainDirection.h"
#include "optimizer/IOptimizer.h"

#include <algorithm>
#include <cmath>

GroupRun::GroupRun(IOptimizer& engine, double bladeWidth, double trimWidth)
    : m_engine(engine), m_blade(bladeWidth), m_trim(trimWidth)
{
    QObject::connect(&m_engine, &IOptimizer::onFinish, [this] { readSolution(); });
}

OptimizationResults GroupRun::run(const std::vector<OptimizationGroup>& groups)
{
    m_results.Clear();
    for (const OptimizationGroup& group : groups)
        runGroup(group);
    return m_results;
}

void GroupRun::runGroup(const OptimizationGroup& group)
{
    m_group = group;
    const long n = static_cast<long>(group.boards.size());
    if (n == 0)
        return;
    const HeightWidth& stock = group.stockSize;
    m_engine.setNumberOfAvailableMaterialSheets(n);
    m_scale = 10000.0;
    while (std::max({m_blade, m_trim, stock.width, stock.height}) * m_scale > 210000000.0)
        m_scale /= 10.0;

    std::vector<std::pair<double, double>> sides;
    double minA = stock.width;
    double minB = stock.height;
    for (CBoard* board : group.boards) {
        geometry::Vec3 origin, size;
        board->getExtBBox(origin, size, false);
        auto pair = Board2DDimensionBasedOn3D::find2DDimOn3DDimAndGrainDir(
            board->getBoardThicknessDirection(), board->getBoardGrainDirection(), size);
        if (stock.grainDirection == eGrainDirection::eLength)
            std::swap(pair.first, pair.second);
        sides.push_back(pair);
        minA = std::min(minA, pair.first);
        minB = std::min(minB, pair.second);
    }

    const long trim = toEngine(m_trim);
    long sheetId = 0;
    for (const auto& offcut : group.offcuts) {
        const QSizeF& size = offcut.first;
        if (toEngine(size.width()) >= toEngine(minA) && toEngine(size.height()) >= toEngine(minB))
            m_engine.insertMaterialSheet(sheetId++, toEngine(size.width()), toEngine(size.height()), trim, trim,
                                         trim, trim, 0, 0, 0);
    }
    for (long i = 0; i < n; ++i)
        m_engine.insertMaterialSheet(sheetId++, toEngine(stock.width), toEngine(stock.height), trim, trim, trim,
                                     trim, 0, 0, 0);
    m_engine.setNumberOfBoardsToCut(n);
    for (long j = 0; j < n; ++j) {
        const bool rotatable = stock.grainDirection == eGrainDirection::eNone
                               || group.boards[j]->getBoardGrainDirection() == eNoDimension;
        m_engine.insertBoard(j, toEngine(sides[j].first), toEngine(sides[j].second), rotatable ? 1 : 0, j, 0);
    }
    m_engine.setBladeWidth(toEngine(m_blade));
    m_engine.set_OptimizationLevel(100);
    m_engine.StartGuillotine();
}

void GroupRun::readSolution()
{
    const long used = m_engine.getNumberOfUsedRepositoryItems();
    for (long sheet = 0; sheet < used; ++sheet)
        readSheet(sheet);
}

void GroupRun::readSheet(long sheet)
{
    long id = 0, other = 0, first = 0, second = 0, unread[7] = {};
    m_engine.getUsedMaterialSheetId(sheet, &id, &other);
    m_engine.getMaterialSheetInfo(id, &first, &second, &unread[0], &unread[1], &unread[2], &unread[3],
                                  &unread[4], &unread[5], &unread[6]);
    const double a = fromEngine(first);
    const double b = fromEngine(second);
    m_results.sheetSizes.emplace_back(a, b);
    m_results.sheetGroups.push_back(m_group);
    m_results.totalArea += a * b;

    long boards = 0, wastes = 0;
    m_engine.getUsedBoardsInMaterialSheet(sheet, &boards, &unread[0], &unread[1]);
    m_engine.getNumberOfWastePiecesInMaterialSheet(sheet, &wastes, &unread[0], &unread[1]);
    std::vector<COptimizedPiece> pieces;
    double usedArea = 0.0;
    for (long j = 0; j < boards; ++j) {
        long x1 = 0, y1 = 0, x2 = 0, y2 = 0, rotated = 0, boardId = -1;
        m_engine.getBoardInfoInMaterialSheet(sheet, j, &x1, &y1, &x2, &y2, &rotated, &unread[0], &boardId,
                                             &unread[1], &unread[2]);
        if (boardId < 0 || boardId >= static_cast<long>(m_group.boards.size()))
            continue;
        CBoard* board = m_group.boards[boardId];
        COptimizedPiece piece(board, dynamic_cast<CAssembly*>(board->getParent()), rotated != 0);
        piece.rect = QRectF(fromEngine(x1), fromEngine(y1), fromEngine(x2 - x1), fromEngine(y2 - y1));
        piece.partNumber = static_cast<unsigned>(j + 1);
        piece.updateHoles();
        usedArea += piece.rect.width() * piece.rect.height();
        pieces.push_back(piece);
    }
    for (long j = 0; j < wastes; ++j) {
        long x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        m_engine.getWastePieceInfoInMaterialSheet(sheet, j, &x1, &y1, &x2, &y2, &unread[0], &unread[1]);
        COptimizedPiece waste;
        waste.rect = QRectF(fromEngine(x1), fromEngine(y1), fromEngine(x2 - x1), fromEngine(y2 - y1));
        waste.isBoard = false;
        pieces.push_back(waste);
    }
    m_results.usedArea += usedArea;
    m_results.sheetUsedAreas.push_back(usedArea);
    m_results.addSheetPieces(pieces);
}

long GroupRun::toEngine(double length) const
{
    return static_cast<long>(std::floor(length * m_scale));
}

double GroupRun::fromEngine(long length) const
{
    return static_cast<double>(length) / m_scale;
}
