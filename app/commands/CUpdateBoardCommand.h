#pragma once

#include "commands/CActionInfo.h"
#include "commands/ICommand.h"

#include "Model/CControlPoint.h"
#include "Model/IBoard.h"
#include "Model/ItemIdentifier.h"
#include "Model/eDimensionNames.h"

#include "Vec3.h"

#include <QColor>

#include <memory>
#include <optional>
#include <string>
#include <vector>

class ActionDetails;
class CBoard;

// Exchanges every editable value of one board with the values it holds; undo exchanges them
// back and also puts the board's outline points back where they were. Creators capture a
// board and overwrite what they change, or start empty and set every value.
class CUpdateBoardCommand : public ICommand
{
public:
    CUpdateBoardCommand();
    explicit CUpdateBoardCommand(CBoard* board);

    std::vector<CActionInfo> Do(IModel* model) override;
    std::vector<CActionInfo> Undo(IModel* model) override;
    eElementChangeSource getChangeSource() const override;
    // All three held dimensions are positive.
    bool isValid() const override;

    ItemIdentifier identifier;
    eElementChangeSource changeSource = eInvalidItem;
    geometry::Vec3 coordinates;
    geometry::Vec3 dimensions;
    // Handed to the board's resize on Do only.
    std::optional<geometry::Vec3> stretchPoint;
    bool fractional = false;
    bool fractionFixed = false;
    double rotAngleZ = 0.0;
    double rotAngleY = 0.0;
    double rotAngleX = 0.0;
    // An empty name leaves the board's name as it is.
    std::string name;
    std::string notes;
    bool hidden = false;
    bool cost = false;
    bool display = false;
    int textureId = 0;
    // An invalid colour leaves the board's colour as it is.
    QColor color;
    eDimensionNames thicknessDirection = eNoDimension;
    eDimensionNames grainDirection = eNoDimension;
    // Set when coordinates and dimensions are the ones a panel shows for a slanted board;
    // the first Do turns them into the board's own and clears it.
    bool slanted = false;
    double verticalOffset = 0.0;
    bool dynamicTexture = false;
    AuxiliaryDataMap auxiliaryData;
    // The outline as it was before the last Do.
    std::vector<CControlPoint> savedOutline;

private:
    std::vector<CActionInfo> ValueExchange(IModel* model, bool undo);
    void exchangeSlanting(CBoard& board, bool undo);
    bool exchangeBox(CBoard& board, bool undo);
    bool exchangeAttributes(CBoard& board);

    std::shared_ptr<ActionDetails> m_details;
};
