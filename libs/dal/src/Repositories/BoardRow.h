#pragma once

#include "Repositories/PositionedRow.h"

#include <QByteArray>

namespace dal
{
struct BoardRow : PositionedRow
{
    int assemblyId = 0;
    int doorId = 0;
    int drawerId = 0;
    int hardwareId = 0;
    int slantingDataId = 0;
    double milledThickness = 0.0;
    int thicknessDirection = 0;
    int grainDirection = 0;
    int materialId = 0;
    bool cost = false;
    bool display = false;
    QByteArray auxiliaryData;
};
} // namespace dal
