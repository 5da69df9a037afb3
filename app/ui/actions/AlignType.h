#pragma once

#include <QMetaType>
#include <QPair>

// The alignment chosen in the alignment panel; the value is the button's place in its 3 x 3 grid
// (row = value / 3, column = value % 3).
enum AlignType : int
{
    AlignLeft = 0,
    AlignMidX = 1,
    AlignRight = 2,
    AlignTop = 3,
    AlignMidY = 4,
    AlignBottom = 5,
    AlignBack = 6,
    AlignMidZ = 7,
    AlignFront = 8,
};

// The data "kAlignAction" carries after a trigger: the alignment and whether edges align inside.
using AlignActionInfo = QPair<AlignType, bool>;

Q_DECLARE_METATYPE(AlignType)
Q_DECLARE_METATYPE(AlignActionInfo)
