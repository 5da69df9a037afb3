/*
 * Wraps the registration in a function at global scope, since Q_INIT_RESOURCE cannot be used
 * inside a namespace.
 */
#include "MainView/MainViewResources.h"

#include <QtGlobal>

void initMainViewResources()
{
    Q_INIT_RESOURCE(mainview);
}
