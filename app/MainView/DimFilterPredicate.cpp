#include "MainView/DimFilterPredicate.h"

#include "commands/ICommand.h"
#include "commands/IDimensionCommand.h"

bool DimFilterPredicate::operator()(ICommand* command)
{
    if (!command)
        return false;
    const eElementChangeSource source = command->getChangeSource();
    if (source != eDimensionMode && source != eDimensionDrawing && source != eDimensionLine)
        return false;
    auto* dimension = dynamic_cast<IDimensionCommand*>(command);
    if (!dimension || dimension->getView() != m_view)
        return false;
    if (source == eDimensionMode)
        m_acceptedModeCommand = true;
    return true;
}
