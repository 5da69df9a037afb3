/*
 * Holds a single creator function for dimension tool bars, which install() and the scope class
 * replace and create() calls.
 */
#include "MainView/DimensioningToolbarServices.h"

#include "MainView/IDimensioningToolbar.h"

#include <utility>

DimensioningToolbarServices::Creator& DimensioningToolbarServices::creator()
{
    // Built on first use, so an install during another file's static initialisation already finds
    // it.
    static Creator installed;
    return installed;
}

void DimensioningToolbarServices::install(Creator creator)
{
    DimensioningToolbarServices::creator() = std::move(creator);
}

IDimensioningToolbar* DimensioningToolbarServices::create(QWidget* parent)
{
    const Creator& make = creator();
    // Calling an empty std::function would throw, hence the test first.
    return make ? make(parent) : nullptr;
}

bool DimensioningToolbarServices::installed()
{
    return static_cast<bool>(creator());
}

DimensioningToolbarScope::DimensioningToolbarScope(DimensioningToolbarServices::Creator creator)
    : mPrevious(std::exchange(DimensioningToolbarServices::creator(), std::move(creator)))
{
}

DimensioningToolbarScope::~DimensioningToolbarScope()
{
    DimensioningToolbarServices::creator() = std::move(mPrevious);
}
