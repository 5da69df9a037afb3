#include "Widgets/Spreadsheet/SHItemUniqueName.h"

#include "Widgets/Spreadsheet/SHItem.h"
#include "commands/CMakeUniqueNameCommand.h"

namespace helpers {

CMakeUniqueNameCommand* uniqueNameCheckOf(SHItem* row)
{
    return row ? CMakeUniqueNameCommand::create(row->getName(), row->identifier()) : nullptr;
}

} // namespace helpers
