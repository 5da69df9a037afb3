/*
 * Builds alignment panels on demand and turns a click in one of them into a trigger of the shared
 * action.
 */
#include "ui/actions/AlignAction.h"

#include "ui/actions/AlignToolBarWidget.h"

AlignAction::AlignAction(QObject* parent)
    : QWidgetAction(parent)
{
    qRegisterMetaType<AlignActionInfo>("AlignActionInfo");
}

QWidget* AlignAction::createWidget(QWidget* parent)
{
    auto* panel = new AlignToolBarWidget(parent);
    connect(panel, &AlignToolBarWidget::alignTriggered, this, [this](AlignType type, bool inside) {
        // The data must be set before the trigger, whose handlers read it.
        setData(QVariant::fromValue(AlignActionInfo(type, inside)));
        activate(QAction::Trigger);
    });
    return panel;
}
