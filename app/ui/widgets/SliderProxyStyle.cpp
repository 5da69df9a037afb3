/*
 * Answers the tool tip wake-up hint with a fixed delay and passes other hints to the wrapped
 * style.
 */
#include "ui/widgets/SliderProxyStyle.h"

int SliderProxyStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                                QStyleHintReturn* returnData) const
{
    if (hint == QStyle::SH_ToolTip_WakeUpDelay)
        return kToolTipWakeUpMs;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}
