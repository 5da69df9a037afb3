/*
 * Registers the interface's resource sets by name; Q_INIT_RESOURCE cannot be used inside a
 * namespace, so the function stays global.
 */
#include "ui/UiResources.h"

#include <QtGlobal>

void initUiResources()
{
    Q_INIT_RESOURCE(plankvane);
    Q_INIT_RESOURCE(materials);
    Q_INIT_RESOURCE(onboarding);
    Q_INIT_RESOURCE(rotationwidget);
    Q_INIT_RESOURCE(resizeform);
    Q_INIT_RESOURCE(shape);
    Q_INIT_RESOURCE(holes);
    Q_INIT_RESOURCE(library);
}
