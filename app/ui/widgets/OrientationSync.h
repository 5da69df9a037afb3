#pragma once

#include "Model/eDimensionNames.h"

#include <QIcon>
#include <QObject>
#include <QString>

// The pictures and tool tips of the three board orientations (named by the thickness
// direction) for a grain direction.
class OrientationSync : public QObject
{
    Q_OBJECT
public:
    struct ButtonData
    {
        QIcon icon;
        QString toolTip;
    };

    // The icon is the full picture when on, the dimmed one when off; grain along the
    // thickness, or none, is drawn as "any".
    static ButtonData getButtonData(eDimensionNames thickness, eDimensionNames grain);
    static bool isIncompatible(eDimensionNames thickness, eDimensionNames grain);
};
