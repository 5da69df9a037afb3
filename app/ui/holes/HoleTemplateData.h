#pragma once

#include "Model/HoleType.h"

#include <QString>
#include <QStringList>

// One hole in face values (point A from the face's bottom edge, point B from its left edge),
// as the hole forms describe it; a round hole carries its diameter as width and height.
struct HoleTemplateData
{
    HoleTemplateData() = default;
    HoleTemplateData(HoleType type, double width, double height, double depth, double pointA, double pointB,
                     const QString& name);

    // Empties the list, then lists what is wrong, in this order: the type, the sizes, the point,
    // the name.
    bool isValid(QStringList& messages) const;
    bool isValid() const;
    explicit operator bool() const { return isValid(); }

    HoleType type = eUndefinedHole;
    double width = 0.0;
    double height = 0.0;
    double depth = 0.0;
    double pointA = 0.0;
    double pointB = 0.0;
    QString name;
};
