#pragma once

#include "Model/IBoardRenderSide.h"

// A render side with nothing behind it: every board shown, none hidden, no colours, no
// slanting, every outline accepted. Test sides override only what they watch or fake.
struct NullBoardRenderSide : IBoardRenderSide
{
    bool isShown(const CBoard&) const override { return true; }
    render::Board* viewBoard(const CBoard&) const override { return nullptr; }
    bool isHidden(const CBoard&) const override { return false; }
    void setHidden(const CBoard&, bool) override {}
    void setTemporaryColorMaterial(const CBoard&, const QColor&) override {}
    void resetTemporaryColorMaterial(const CBoard&) override {}
    bool hasColorMaterial(const CBoard&) const override { return false; }
    bool boardSpaceSlantedCorners(const CBoard&, FaceCorners&) const override { return false; }
    void updateViewBoard(const CBoard&, QStringList&) override {}
    bool verifyOutline(CBoard&, std::list<std::string>&) override { return true; }
};
