#pragma once

#include <QString>

// One stock size in which a material can be bought. Grain direction and units hold the
// model's values: grain 0 none, 1 width, 2 length; units 0 metric, 1 imperial.
struct HeightWidth
{
    int materialId = 0;
    double width = 0.0;
    double height = 0.0;
    double thickness = 0.0;
    int grainDirection = 0;
    QString supplier;
    int units = 1;
    float costPerUnit = 0.0f;
    float costPerVolume = 0.0f;
    QString currency;
    bool show = false;
    QString notes;
    // The units the stock is bought in when its lengths were converted to others for a
    // project (2800 mm listed in an inch project); -1 when they are kept as bought.
    int boughtUnits = -1;

    // Whether the lengths are converted from the units the stock is bought in.
    bool isConverted() const { return boughtUnits >= 0 && boughtUnits != units; }

    // Key under which two sizes count as the same stock for duplicate detection.
    QString uniqueID() const;
};
