#pragma once

// How many pixels of an area of a picture pass a test; the area is cut to the picture.

#include <QColor>
#include <QImage>
#include <QRect>

#include <algorithm>

template <typename Test>
int countPixels(const QImage& image, const QRect& area, Test test)
{
    int count = 0;
    for (int y = std::max(0, area.top()); y <= std::min(image.height() - 1, area.bottom()); ++y)
        for (int x = std::max(0, area.left()); x <= std::min(image.width() - 1, area.right()); ++x)
            count += test(QColor::fromRgba(image.pixel(x, y))) ? 1 : 0;
    return count;
}
