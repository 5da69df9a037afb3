#pragma once

#include <QPagedPaintDevice>
#include <QPrinter>
#include <QSizeF>

namespace reporting::utilities {

// The printable size of a page in screen pixels at the given resolutions (dots per inch), 40
// pixels less on each side's length; -1 by -1 for a page size the preview does not offer.
QSizeF page_size(QPagedPaintDevice::PageSize size, QPrinter::Orientation orientation, double dpiX, double dpiY);

} // namespace reporting::utilities
