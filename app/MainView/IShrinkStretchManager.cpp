/*
 * Sorts entities by runtime type; a null pointer fails the cast and so counts as supported.
 */
#include "MainView/IShrinkStretchManager.h"

#include "Model/CBoard.h"

bool IShrinkStretchManager::isSupported(const IEntity* entity)
{
    return !dynamic_cast<const CBoard*>(entity);
}
