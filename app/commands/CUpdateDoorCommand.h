#pragma once

#include "commands/CUpdateFrontCommand.h"

#include "Model/CDoor.h"

// The update command of a door: the values every front holds, nothing of its own.
class CUpdateDoorCommand : public CUpdateFrontCommand<CUpdateDoorCommand, CDoor>
{
public:
    static constexpr auto getNotes = &CDoor::getDoorNotes;
    static constexpr auto setNotes = &CDoor::setDoorNotes;

    CUpdateDoorCommand() = default;
    explicit CUpdateDoorCommand(CDoor* door) : CUpdateFrontCommand(*door) {}

    static CDoor* find(const CAssembly& assembly, int id) { return assembly.getDoorByID(id); }
};
