#pragma once

#include "Forms/ContouringHandler.h"

#include "Model/AttributeIdentifier.h"

// The hole setup form's handler: the profile chosen for the hole's wall and the hole's depth
// as the thickness. The contour dialog sees a hole editor and previews the profile on the
// edited hole's wall; a new hole is not in the preview, so nothing is drawn for it.
class HoleContouringHandler : public ContouringHandler
{
public:
    HoleContouringHandler(const AttributeIdentifier& hole, bool inEdge);

    bool isHoleEditor() const override;
    void updateHoles(GraphicsHolder* holder, render::Board* board, CContouring* contouring) override;

private:
    AttributeIdentifier m_hole;
    bool m_inEdge = false;
};
