/*
 * Sets up a database file in a temporary folder from the prepared one under the application's
 * share folder, and opens a context on it. A caller fills a project through addCarcass() and
 * stores it with save(), which connects and disconnects around the write. The boards vary by their
 * number alone, so equal counts give equal data on every run.
 */
#pragma once

#include "CDatabase.h"
#include "DalContext.h"
#include "Model/CAssembly.h"
#include "Model/CBoard.h"
#include "Model/CCustomerInfo.h"
#include "Model/CEdge.h"
#include "Model/CEdging.h"
#include "Model/CHole.h"
#include "Model/CJoinery.h"
#include "Model/CProject.h"
#include "Model/CSurface.h"
#include "Persistence/ModelPersistence.h"
#include "PreparedDatabase.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <memory>
#include <string>

// The report benches' database: the prepared one installed in a folder of its own, and the
// carcass of boards they store in it, each with joinery, an edging and face holes.
class StoredBoardsDatabase
{
public:
    static constexpr int kHolesPerBoard = 5;

    StoredBoardsDatabase()
    {
        const QString share = QCoreApplication::applicationDirPath() + "/../share/plankvane";
        const QString path = m_dir.filePath("bench.db3");
        // The file has to be in place before CDatabase::local() is given its path.
        PreparedDatabase::installIfMissing(PreparedDatabase::pathIn(share), path);
        m_database.reset(CDatabase::local(path));
        m_context = std::make_unique<DalContext>(*m_database);
    }

    // One assembly, "Carcass", of that many boards.
    static void addCarcass(CProject& project, int boards)
    {
        auto* assembly = new CAssembly();
        assembly->setName("Carcass");
        project.insertAssembly(assembly, -1);
        for (int i = 0; i < boards; ++i)
            assembly->insertBoard(board(i), -1);
    }

    bool save(CProject& project)
    {
        m_database->connect();
        CCustomerInfo customer;
        // The result is kept so that the disconnect below runs whether or not the save succeeded.
        const bool saved = ModelPersistence(*m_context, nullptr).saveModel(*m_database, customer, project);
        m_database->disconnect();
        return saved;
    }

    CDatabase* database() const { return m_database.get(); }
    DalContext* context() const { return m_context.get(); }
    QString filePath(const QString& name) const { return m_dir.filePath(name); }

private:
    static CBoard* board(int number)
    {
        auto* board = new CBoard();
        // Names repeat every 50 boards and widths every 7, so boards 0 and 50 share the name
        // "Board 0" but are 500 and 501 wide. A name and width come together again only after 350
        // boards.
        board->setName("Board " + std::to_string(number % 50));
        board->setDimensions({700.0, 500.0 + number % 7, 18.0});
        board->setBoardThicknessDirection(eDepth);
        auto* joinery = new CJoinery();
        joinery->setJoineryType(4);
        joinery->setDimension({5.0});
        board->getEdgeByIndex(0)->setJoinery(joinery);
        auto* edging = new CEdging();
        edging->setShortensBy(1.0);
        board->getEdgeByIndex(1)->setEdging(edging);
        int surfaceId = -1;
        for (int h = 0; h < kHolesPerBoard; ++h) {
            auto* hole = new CHole();
            hole->setHoleName("Pin " + std::to_string(h));
            hole->setHoleType(1);
            hole->setDiameter(5.0);
            hole->setCoordinates({32.0 * h, 37.0, 0.0});
            // Holes alternate between surfaces 0 and 1: of the five, those at 0, 64 and 128 go on
            // surface 0, those at 32 and 96 on surface 1.
            board->getSurfaceByNumber(h % 2, surfaceId)->insertHole(hole, -1);
        }
        return board;
    }

    QTemporaryDir m_dir;
    std::unique_ptr<CDatabase> m_database;
    // Built on *m_database, so it is declared after it and destroyed before it.
    std::unique_ptr<DalContext> m_context;
};
