#include "Joinery/AttributeCopy.h"

#include "commands/CInsertHoleCommand.h"
#include "commands/CNestedCommands.h"
#include "commands/CUpdateBoardDetailsCommand.h"
#include "commands/UniqueObjectName.h"
#include "ui/holes/HoleNameRule.h"

#include "Model/CBoard.h"
#include "Model/CEdge.h"
#include "Model/CHole.h"
#include "Model/CSurface.h"
#include "Model/FaceIdentifier.h"

#include <QSet>

#include <type_traits>

namespace AttributeCopy {

namespace {

int edgeIdAt(const CBoard& board, int index)
{
    int id = -1;
    return board.getEdgeByIndex(index, id) ? id : -1;
}

// The destination edge keeps what is not copied: its own joinery, profile and band edging.
// None for an edge the board's edge order does not hold.
ICommand* edgeUpdate(const CBoard& board, const CEdge& edge, const CEdge& source, const Kinds& kinds)
{
    const int edgeId = edgeIdAt(board, board.getEdgeIndex(&edge));
    if (edgeId < 0)
        return nullptr;
    auto* command = new CUpdateBoardDetailsCommand(false, edgeId);
    board.getIdentifier(&command->m_identifier);
    command->m_name = board.getName();
    command->m_notes = board.getBoardNotes();
    command->m_fractional = board.isFractional();
    command->m_fractionConverted = board.isFractionConverted();
    copyOwn(command->m_joinery, (kinds.joinery ? source : edge).joinery());
    copyOwn(command->m_contouring, (kinds.contourEdge ? source : edge).contouring());
    copyOwn(command->m_edging, edge.edging());
    return command;
}

// Hands out names no hole of the board has, counting the names it handed out before. Taken
// names are kept by similarity key, so a board with many holes is not walked per candidate.
class HoleNamer
{
public:
    explicit HoleNamer(const CBoard& board)
    {
        for (const std::string& name : HoleNameRule::holeNames(board))
            m_taken.insert(helpers::similarityKey(name));
    }

    std::string next(const std::string& wanted)
    {
        const std::string name = helpers::proposeUniqueName(
            wanted, [this](const std::string& candidate) { return m_taken.contains(helpers::similarityKey(candidate)); });
        m_taken.insert(helpers::similarityKey(name));
        return name;
    }

private:
    QSet<QString> m_taken;
};

template <class Face>
ICommand* holeInsert(const CHole& hole, const Face& face, HoleNamer& names)
{
    FaceIdentifier identifier;
    if (!face.getIdentifier(&identifier))
        return nullptr;
    auto* clone = static_cast<CHole*>(hole.clone(true, false));
    clone->setHoleName(names.next(clone->getHoleName()));
    const int faceId = identifier.ids.at(identifier.itemCount);
    if constexpr (std::is_same_v<Face, CEdge>)
        clone->setEdgeId(faceId);
    else
        clone->setSurfaceId(faceId);
    return CInsertHoleCommand::create(identifier, clone);
}

template <class Face>
void pushHoles(CNestedCommands& copy, const CHoleMixinCollection& source, bool rounded,
               const std::vector<Face*>& faces, HoleNamer& names)
{
    for (const Face* face : faces) {
        int id = -1;
        for (int n = 0; n < source.getHoles().size(); ++n) {
            const CHole* hole = source.getHoleByNumber(n, id);
            if (hole && hole->getHoleRounded() == rounded)
                copy.pushCommand(holeInsert(*hole, *face, names));
        }
    }
}

template <class Face>
void pushHoleKinds(CNestedCommands& copy, const Face& source, const Kinds& kinds, const std::vector<Face*>& faces,
                   HoleNamer& names)
{
    if (kinds.nonRoundHoles)
        pushHoles(copy, source, false, faces, names);
    if (kinds.roundHoles)
        pushHoles(copy, source, true, faces, names);
}

} // namespace

std::unique_ptr<CNestedCommands> build(CBoard& board, const Source& source, const Kinds& kinds,
                                       const std::vector<CEdge*>& edges, const std::vector<CSurface*>& surfaces)
{
    auto copy = std::make_unique<CNestedCommands>();
    HoleNamer names(board);
    if (source.edge) {
        if (kinds.joinery || kinds.contourEdge)
            for (CEdge* edge : edges)
                copy->pushCommand(edgeUpdate(board, *edge, *source.edge, kinds));
        pushHoleKinds(*copy, *source.edge, kinds, edges, names);
    } else if (source.surface) {
        pushHoleKinds(*copy, *source.surface, kinds, surfaces, names);
    }
    return copy;
}

} // namespace AttributeCopy
