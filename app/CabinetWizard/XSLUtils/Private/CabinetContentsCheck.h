#pragma once

#include <QString>

class CAssembly;

namespace CabinetBuilder::Private {

// The checks a finished cabinet passes before it goes into a project: each board's own
// verification in the assembly, then the model's boundary checks of its doors, drawers and
// hardware. The first failure's user message (a board refused without one is named), or an
// empty text.
class CabinetContentsCheck
{
public:
    static QString firstFailure(CAssembly& assembly);
};

} // namespace CabinetBuilder::Private
