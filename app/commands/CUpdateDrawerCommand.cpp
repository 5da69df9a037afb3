#include "commands/CUpdateDrawerCommand.h"

CUpdateDrawerCommand::CUpdateDrawerCommand(CDrawer* drawer)
    : CUpdateFrontCommand(*drawer), pivotCoordinates(drawer->getPivotCoordinates()),
      handleCoordinates(drawer->getHandleCoordinates())
{
}

bool CUpdateDrawerCommand::exchangeOwn(CDrawer& drawer)
{
    using namespace UpdateValueExchange;
    bool changed = exchangeVec3(pivotCoordinates, drawer, &CDrawer::getPivotCoordinates, &CDrawer::setPivotCoordinates);
    changed |= exchangeVec3(handleCoordinates, drawer, &CDrawer::getHandleCoordinates, &CDrawer::setHandleCoordinates);
    return changed;
}
