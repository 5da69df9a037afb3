#pragma once

#include <QPixmap>
#include <QString>

// One row of the library table: what is shown of a library object, and the provider element
// it was read from.
struct LibraryItem
{
    QPixmap previewImage;
    QString name;
    double height = 0.0;
    double width = 0.0;
    double depth = 0.0;
    QString notes;
    int elementNumber = -1;
};
