#pragma once

#include <QList>
#include <QPair>
#include <QSizeF>
#include <QString>

// One record of a saved optimizer configuration: a material group's choices (board id -1) or
// the stock size of one single board.
struct OptimizerSettingElement
{
    int materialType = 0;
    int materialId = 0;
    double thickness = 0.0;
    int boardId = -1;
    // The stock size's key in the configuration's size table.
    int sizeId = 0;
    // Kept for messages about records that no longer match the project.
    QString name;
    // Size (width, length) and grain direction code of each offcut.
    QList<QPair<QSizeF, int>> offcuts;
    bool optimize = true;
    bool expanded = false;
};
