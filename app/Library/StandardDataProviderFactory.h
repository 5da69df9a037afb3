#pragma once

class IStandardDataProvider;

// Provider types: 0 every kind, 6 assemblies, 7 doors, 8 drawers, 9 hardware, 10 boards (the
// kinds' table numbers).
class StandardDataProviderFactory
{
public:
    enum Type
    {
        kAllKinds = 0,
        kAssemblies = 6,
        kDoors = 7,
        kDrawers = 8,
        kHardware = 9,
        kBoards = 10,
    };

    // A new provider the caller owns; null for any other type.
    static IStandardDataProvider* createStandardDataProvider(int type);
};
