#pragma once

#include <QPagedPaintDevice>
#include <QString>
#include <QStringList>

// The paper formats the drawing reports offer, in their box's order.
namespace reporting::utilities {

struct PageFormat
{
    QString text;
    QPagedPaintDevice::PageSize size;
    // Portrait paper, inches: the short side, then the long side.
    double widthInches;
    double heightInches;
};

const std::vector<PageFormat>& pageFormats();
QStringList pageFormatTexts();
// The format's page size by its exact text; A4 for any other text.
QPagedPaintDevice::PageSize determine_page_size(const QString& text);
// The format of the text, or Letter's.
const PageFormat& pageFormat(const QString& text);

} // namespace reporting::utilities
