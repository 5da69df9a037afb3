#pragma once

// The table of every command class: each test file adds the rows of its own commands with
// addCommandRows, and one test runs them all.

#include "CommandFixture.h"

#include <functional>
#include <string>
#include <vector>

struct CommandRow
{
    const char* name;
    // Prepares the fixture and builds the command.
    std::function<ICommand*(ControllerFixture&, IModel&, CBoard& side)> make;
    std::string doRecords;
    std::string undoRecords;
};

inline std::vector<CommandRow>& commandRows()
{
    static std::vector<CommandRow> rows;
    return rows;
}

// Used as `static const bool registered = addCommandRows({...});` at namespace scope.
inline bool addCommandRows(std::vector<CommandRow> rows)
{
    for (CommandRow& row : rows)
        commandRows().push_back(std::move(row));
    return true;
}

const ItemIdentifier kSide(0, 0, eBoardInAssembly);
const ItemIdentifier kBottom(0, 1, eBoardInAssembly);
const ItemIdentifier kDoor(0, 0, eDoorInAssembly);
