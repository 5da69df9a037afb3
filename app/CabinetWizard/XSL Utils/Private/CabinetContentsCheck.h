#pragma once

#include <QString>

class CAssembly;

namespace CabinetBuilder::Private {

// The checks a finished cabinet passes before it goes into a project: its boards within the
// assembly, then its doors, drawers and hardware around their boards. The first failure's
// user message, or an empty text.
class CabinetContentsCheck
{
public:
    static QString firstFailure(CAssembly& assembly);
};

} // namespace CabinetBuilder::Private
