/*
 * Registers two Qt resource collections from global scope, as Q_INIT_RESOURCE requires.
 */
#include "Dimensioning/DimensioningResources.h"

#include <QtGlobal>

void initDimensioningResources()
{
    Q_INIT_RESOURCE(dimensioning);
    Q_INIT_RESOURCE(dimensioning_pictures);
}
