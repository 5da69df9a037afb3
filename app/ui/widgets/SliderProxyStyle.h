#pragma once

#include <QProxyStyle>

// The application style with tool tips that wake up sooner.
class SliderProxyStyle : public QProxyStyle
{
    Q_OBJECT
public:
    static constexpr int kToolTipWakeUpMs = 350;

    using QProxyStyle::QProxyStyle;

    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
};
