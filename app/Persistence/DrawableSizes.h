#pragma once

#include <QCoreApplication>
#include <QString>

class IEntity;

// What a loaded tree hands the 3D views: every item's size and place finite and within the
// program's bounds (EditLimits), a board's size above 0. A row that got into the file by a door
// no check guards is refused here, before the views draw it, never aborted on.
class DrawableSizes
{
    Q_DECLARE_TR_FUNCTIONS(DrawableSizes)

public:
    // Empty when every descendant of the root can be drawn; otherwise the first that cannot, as
    // table "board", row 3, column "board_width": nan, not a size the views can draw.
    static QString problemIn(IEntity& root);
};
