#pragma once

#include "Model/eContouringType.h"
#include "Model/eJoineryType.h"
#include "Model/eUnits.h"

#include "Vec3.h"

#include <OgreColourValue.h>

#include <QColor>
#include <QHeaderView>
#include <QString>

#include <string>
#include <utility>
#include <vector>

class QComboBox;
class QTableView;

namespace V4 {

// The choices of the alignment tool bar. X is the width axis, Y the height axis, Z the depth
// axis. "Inside" puts the item against the reference's face on that side, "Outside" makes
// the two faces flush.
enum AlignType : int
{
    eAlignNone = 0,
    eAlignCenterX = 1,
    eAlignCenterY = 2,
    eAlignCenterZ = 3,
    eAlignLeftInside = 4,
    eAlignTopInside = 5,
    eAlignFrontInside = 6,
    eAlignLeftOutside = 7,
    eAlignTopOutside = 8,
    eAlignFrontOutside = 9,
    eAlignRightInside = 10,
    eAlignBottomInside = 11,
    eAlignBackInside = 12,
    eAlignRightOutside = 13,
    eAlignBottomOutside = 14,
    eAlignBackOutside = 15
};

} // namespace V4

// Moves every selected item after the first so that it lines up with the first, as one
// undo step. Items in different containers are refused with a message.
void alignSelectedItems(V4::AlignType type);
// Applies one alignment rule to the position, against the reference's minimum corner,
// centre and maximum corner; the size is only read.
void alignItem(geometry::Vec3& position, geometry::Vec3& size, V4::AlignType type, const geometry::Vec3& minimum,
               const geometry::Vec3& centre, geometry::Vec3 maximum);

// Model text is UTF-8.
QString stoq(const std::string& text);
std::string qtos(const QString& text);
QString unitAsString(eUnits units);

QColor OgreColor2QColor(Ogre::ColourValue colour);
Ogre::ColourValue QColor2OgreColor(QColor colour);

using ColumnResizeModes = std::vector<std::pair<QHeaderView::ResizeMode, std::vector<int>>>;
// No column narrower than the minimum or its header text; an empty column list means every
// column.
void setColumnsWidth(QTableView* view, int minimumWidth, const ColumnResizeModes& modes);
// Widens the pop-up so that the longest item shows whole.
void setMinimumDropdownWidth(QComboBox* box);
