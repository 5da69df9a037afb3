/*
 * Defines the single CWASettings object that instance() hands out by reference.
 */
#include "CWASettings.h"

namespace CabinetBuilder {

CWASettings CWASettings::mInstance;

CWASettings& CWASettings::instance()
{
    return mInstance;
}

} // namespace CabinetBuilder
