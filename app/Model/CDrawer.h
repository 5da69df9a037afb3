#pragma once

#include "Model/CFrontContainer.h"
#include "Model/IDrawer.h"

struct DrawerTraits
{
    static constexpr eElementChangeSource itemType = eDrawerInAssembly;
    static constexpr eTable table = eDrawerTable;
    static constexpr eElementChangeSource boardType = eBoardInDrawer;
    static constexpr eElementChangeSource hardwareType = eHardwareInDrawer;
    static constexpr const char* namePrefix = "Drawer";
};

// A drawer of an assembly, with its boards, hardware items and dimension drawings.
class CDrawer : public CFrontContainer<CDrawer, IDrawer, DrawerTraits>
{
public:
    bool contentsFit() { return CModelVerificationRoutines::verifyDrawerBoundaries(this); }
    std::string getDrawerNotes() const override { return notes(); }
    void setDrawerNotes(const std::string& text) override { setNotes(text); }
};
