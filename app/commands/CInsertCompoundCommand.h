#pragma once

#include "commands/CActionInfo.h"
#include "commands/ICommand.h"

#include "Model/eDimensionNames.h"

#include "Vec3.h"

#include <memory>
#include <string>

class CUpdateBoardCommand;

// The second step of adding a board: gives the board that the insert step has just made
// current the size, place, directions, material and notes chosen for it.
class CInsertCompoundCommand : public ICommand
{
public:
    // An empty name leaves the board's name as the insert step made it.
    CInsertCompoundCommand(eElementChangeSource changeSource, const geometry::Vec3& dimensions,
                           const geometry::Vec3& location, eDimensionNames thicknessDirection,
                           eDimensionNames grainDirection, int materialId, std::string name, std::string notes);
    ~CInsertCompoundCommand() override;

    std::vector<CActionInfo> Do(IModel* model) override;
    std::vector<CActionInfo> Undo(IModel* model) override;
    eElementChangeSource getChangeSource() const override;

private:
    eElementChangeSource m_changeSource;
    geometry::Vec3 m_dimensions;
    geometry::Vec3 m_location;
    eDimensionNames m_thicknessDirection;
    eDimensionNames m_grainDirection;
    int m_materialId;
    std::string m_name;
    std::string m_notes;
    std::unique_ptr<CUpdateBoardCommand> m_edit;
};
