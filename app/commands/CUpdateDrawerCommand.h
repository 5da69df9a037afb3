#pragma once

#include "commands/CUpdateFrontCommand.h"

#include "Model/CDrawer.h"

#include "Vec3.h"

// The update command of a drawer: the values every front holds, and the pivot and the handle.
class CUpdateDrawerCommand : public CUpdateFrontCommand<CUpdateDrawerCommand, CDrawer>
{
public:
    static constexpr auto getNotes = &CDrawer::getDrawerNotes;
    static constexpr auto setNotes = &CDrawer::setDrawerNotes;

    CUpdateDrawerCommand() = default;
    explicit CUpdateDrawerCommand(CDrawer* drawer);

    static CDrawer* find(const CAssembly& assembly, int id) { return assembly.getDrawerByID(id); }
    bool exchangeOwn(CDrawer& drawer);

    geometry::Vec3 pivotCoordinates;
    geometry::Vec3 handleCoordinates;
};
