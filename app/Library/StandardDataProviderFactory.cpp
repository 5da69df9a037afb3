#include "Library/StandardDataProviderFactory.h"

#include "Library/StandardAssemblyDataProvider.h"
#include "Library/StandardBoardDataProvider.h"
#include "Library/StandardDataProvider.h"
#include "Library/StandardDoorDataProvider.h"
#include "Library/StandardDrawerDataProvider.h"
#include "Library/StandardHardwareDataProvider.h"

IStandardDataProvider* StandardDataProviderFactory::createStandardDataProvider(int type)
{
    switch (type) {
    case kAllKinds: return new StandardDataProvider;
    case kAssemblies: return new StandardAssemblyDataProvider;
    case kDoors: return new StandardDoorDataProvider;
    case kDrawers: return new StandardDrawerDataProvider;
    case kHardware: return new StandardHardwareDataProvider;
    case kBoards: return new StandardBoardDataProvider;
    default: return nullptr;
    }
}
