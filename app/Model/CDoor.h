#pragma once

#include "Model/CFrontContainer.h"
#include "Model/IDoor.h"

struct DoorTraits
{
    static constexpr eElementChangeSource itemType = eDoorInAssembly;
    static constexpr eTable table = eDoorTable;
    static constexpr eElementChangeSource boardType = eBoardInDoor;
    static constexpr eElementChangeSource hardwareType = eHardwareInDoor;
    static constexpr const char* namePrefix = "Door";
};

// A door of an assembly, with its boards, hardware items and dimension drawings.
class CDoor : public CFrontContainer<CDoor, IDoor, DoorTraits>
{
public:
    bool contentsFit() { return CModelVerificationRoutines::verifyDoorBoundaries(this); }
    std::string getDoorNotes() const override { return notes(); }
    void setDoorNotes(const std::string& text) override { setNotes(text); }
};
