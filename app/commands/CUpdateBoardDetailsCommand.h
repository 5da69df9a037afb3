#pragma once

#include "commands/CActionInfo.h"
#include "commands/ICommand.h"

#include "Model/CContouring.h"
#include "Model/CEdging.h"
#include "Model/CHole.h"
#include "Model/CJoinery.h"
#include "Model/ItemIdentifier.h"

#include "Vec3.h"

#include <map>
#include <memory>
#include <string>

class ActionDetails;
class CBoard;
class CEdge;

// Sets one of the command's records to a copy of an edge's own, or to an empty one (None, no
// material) when the edge has none.
template <class Record>
void copyOwn(Record& into, const Record* own)
{
    into = own ? *own : Record();
}

// Gives a list of a board's edges one contouring, joinery and edging, together with the
// board's name, notes, display flags and, when switched on, its position and size. The edge
// attributes are exchanged field by field against a copy held per edge, so the attribute
// objects of the edges (and their stored rows) stay the same.
class CUpdateBoardDetailsCommand : public ICommand
{
public:
    CUpdateBoardDetailsCommand();
    CUpdateBoardDetailsCommand(bool applyGeometry, int edgeId);
    ~CUpdateBoardDetailsCommand() override;

    // Adds the edge to all three lists, once.
    void addEdgeId(int edgeId);

    std::vector<CActionInfo> Do(IModel* model) override;
    std::vector<CActionInfo> Undo(IModel* model) override;
    eElementChangeSource getChangeSource() const override;

    std::vector<CActionInfo> ValueExchange(IModel* model, bool undo);

    ItemIdentifier m_identifier;
    bool m_applyGeometry = true;
    geometry::Vec3 m_coordinates;
    geometry::Vec3 m_dimensions;
    std::string m_name;
    std::string m_notes;
    bool m_fractional = false;
    bool m_fractionConverted = false;
    CContouring m_contouring;
    CJoinery m_joinery;
    CEdging m_edging;
    // Carried for the creator; the exchange does not use it.
    std::unique_ptr<CHole> m_hole;
    // Per edge id, the held copy of that edge's attribute; empty until a run reaches the edge.
    std::map<int, std::unique_ptr<CContouring>> m_contourings;
    std::map<int, std::unique_ptr<CJoinery>> m_joineries;
    std::map<int, std::unique_ptr<CEdging>> m_edgings;
    std::shared_ptr<ActionDetails> m_details;

private:
    bool exchangeBoardValues(CBoard& board);
    bool exchangeContourings(CBoard& board);
    bool exchangeJoineries(CBoard& board);
    bool exchangeEdgings(CBoard& board);
};
