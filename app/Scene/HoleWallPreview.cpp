/*
 * Redraws one hole's wall on a preview board after finding the hole in both the model and the
 * preview's registry.
 */
#include "Scene/HoleWallPreview.h"

#include "Scene/GraphicsHolder.h"
#include "Scene/ViewRoutines.h"

#include "Model/AttributeIdentifier.h"
#include "Model/CContouring.h"
#include "Model/CHole.h"
#include "Model/IModel.h"
#include "Model/eContouringType.h"
#include "commands/IController.h"

#include "Hole.h"

namespace HoleWallPreview {

void draw(GraphicsHolder& holder, render::Board& board, const AttributeIdentifier& id, bool inEdge,
          CContouring* profile)
{
    IModel* model = GET_CONTROLLER()->accessModel();
    auto* hole = model ? dynamic_cast<CHole*>(model->getEntityFromId(id)) : nullptr;
    render::Hole* shown = hole ? holder.getAttribute(id) : nullptr;
    if (!shown)
        return;
    const bool round = hole->getHoleRounded();
    // A profile of type eContouringNone is passed on as null, so both forms of "no profile" take
    // the same path.
    CContouring* drawn = profile && profile->getContouringType() != eContouringNone ? profile : nullptr;
    if (inEdge) {
        int edgeIndex = -1;
        // For an edge hole the wall is addressed by the registered index of its edge; if that edge
        // is unknown, nothing is drawn.
        if (holder.getFaceIndex(FaceIdentifier(id), edgeIndex))
            ViewRoutines::UpdateHoleContouring(&board, drawn, shown->mId, round, false, edgeIndex);
    } else if (id.ids.size() >= 3) {
        // The size check above guards the read of ids[2], whose zero value selects the flag for
        // surface holes.
        ViewRoutines::UpdateHoleContouring(&board, drawn, shown->mId, round, id.ids[2] == 0,
                                           ViewRoutines::kSurfaceHoleEdge);
    }
}

} // namespace HoleWallPreview
