#pragma once

// The spreadsheet dock as the main window wires it, with the 3D engine running headless for
// the hole checks, over a project with a drilled board saved to a real SQLite file and loaded
// back. "Drilled" in "Base": 300 high, 400 wide, 18 thick along its depth; "Front" also
// holds hardware "Knob", and "Box" hardware "Pull".

#include "SheetsFixture.h"

#include "EngineFixtures.h"
#include "../model/ProjectFixture.h"

#include "Model/CEdge.h"
#include "Model/CHole.h"
#include "Model/CSurface.h"
#include "Model/EntityGraphOperations.h"
#include "Tools/HoleUtils.h"
#include "commands/CChangeCurrentLevelCommand.h"
#include "commands/CSelectItemsCommand.h"

#include <functional>

namespace details {
const ItemIdentifier kKnob(0, 0, 0, eHardwareInDoor);
const ItemIdentifier kPull(0, 0, 0, eHardwareInDrawer);
} // namespace details

class DetailsFixture : public SheetsFixture
{
protected:
    void SetUp() override
    {
        render::EngineSetup setup;
        setup.rendering = render::EngineSetup::Rendering::None;
        setup.sink = std::make_unique<RecordingLogManager>(engineMessages);
        startEngineOrThrow(session, engineStore.path() + "/ogre.log", std::move(setup), engineMessages);
        SheetsFixture::SetUp();
        // As the main window connects it, after the pages.
        QObject::connect(controller, &IController::ModelChanged, dock, &SpreadsheetController::onModelChanged);
        QObject::connect(controller, &IController::ModelChanged, window.get(), [this] { ++broadcasts; });
    }

    void TearDown() override
    {
        SheetsFixture::TearDown();
        session.stop();
    }

    // A board of the fixture's outline, new to the database.
    static CBoard* newBoard(const std::string& name, eDimensionNames thickness, geometry::Vec3 size)
    {
        CBoard* board = fixture::board(name, thickness, size);
        board->setId(0);
        int id = -1;
        for (int i = 0; i < 4; ++i) {
            board->getControlPointByNumber(i, id)->setId(0);
            board->getEdgeByIndex(i)->setId(0);
        }
        return board;
    }

    static CHole* newHole(int type, geometry::Vec3 at, geometry::Vec3 size, const std::string& name)
    {
        CHole* hole = fixture::hole(type, at, size, 0, name);
        hole->setId(0);
        if (type == eRoundHole)
            hole->setDiameter(size.x);
        return hole;
    }

    // A hole given by its face values (A, B, width or diameter, height, depth).
    static CHole* addFaceHole(CBoard& board, CHoleMixinCollection& face, bool inEdge, int faceIndex, int type,
                              double a, double b, double w, double h, double d, const std::string& name)
    {
        const bool round = type == eRoundHole;
        geometry::Vec3 at{a, b, 0};
        geometry::Vec3 size{round ? w : h, w, d};
        HoleUtils::convert2DHoleValuesTo3DParams(at, size, board, faceIndex, inEdge, round);
        CHole* hole = newHole(type, at, size, name);
        hole->setDiameter(round ? w : 0);
        hole->setDepthVal(d);
        face.insertHole(hole, -1);
        return hole;
    }

    static CSurface* surfaceOf(CBoard& board, int number)
    {
        int id = -1;
        return board.getSurfaceByNumber(number, id);
    }

    // The shop with the drilled board and the two hardware items; the extra step dresses the
    // board before the save.
    void openDrilled(const std::function<void(CBoard&)>& dress, eUnits units = eUnits::eMetric)
    {
        CProject* project = buildShop(units);
        int id = -1;
        CAssembly* base = project->getAssemblyByNumber(0, id);
        CBoard* board = newBoard("Drilled", eDepth, {300, 400, 18});
        base->insertBoard(board, -1);
        if (dress)
            dress(*board);
        auto* knob = new CHardware;
        knob->setName("Knob");
        knob->setDimensions({20, 20, 20});
        base->getDoorByNumber(0, id)->insertHardware(knob, -1);
        auto* pull = new CHardware;
        pull->setName("Pull");
        pull->setDimensions({20, 20, 20});
        base->getDrawerByNumber(0, id)->insertHardware(pull, -1);
        model()->setCurrentProject(project);
        ASSERT_TRUE(controller->saveModel());
        projectId = project->getId();
        reopen();
    }

    void enter(eHierarchyLevelType level, const ItemIdentifier& item)
    {
        ASSERT_TRUE(controller->executeCommand(CSelectItemsCommand::create({item}, false), nullptr));
        ASSERT_TRUE(controller->executeCommand(CChangeCurrentLevelCommand::create(level, item, true), nullptr));
        QCoreApplication::processEvents();
    }

    CBoard* drilled() const
    {
        int id = -1;
        CAssembly* base = project()->getAssemblyByNumber(0, id);
        for (int n = 0; base && n < base->boards().size(); ++n) {
            CBoard* board = base->getBoardByNumber(n, id);
            if (board && board->getName() == "Drilled")
                return board;
        }
        return nullptr;
    }
    ItemIdentifier drilledId() const { return identifierOf<ItemIdentifier>(*drilled()); }

    template <class Identifier>
    static Identifier identifierOf(const IEntity& entity)
    {
        Identifier identifier;
        EntityGraphOperations::buildIdentifier(entity, identifier);
        return identifier;
    }

    // The change broadcasts so far: one for each command the controller ran.
    int broadcasts = 0;
    TemporarySettingsStore engineStore;
    MessageRecord engineMessages;
    render::EngineSession session;
};
