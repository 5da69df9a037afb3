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

    // Key under which two sizes count as the same stock for duplicate detection.
    QString uniqueID() const;
};
