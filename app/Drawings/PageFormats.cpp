#include "Drawings/PageFormats.h"

#include <algorithm>

namespace reporting::utilities {

const std::vector<PageFormat>& pageFormats()
{
    static const std::vector<PageFormat> formats{
        {QStringLiteral("A0"), QPagedPaintDevice::A0, 33.1, 46.8},
        {QStringLiteral("A1"), QPagedPaintDevice::A1, 23.4, 33.1},
        {QStringLiteral("A2"), QPagedPaintDevice::A2, 16.5, 23.4},
        {QStringLiteral("A3"), QPagedPaintDevice::A3, 11.7, 16.5},
        {QStringLiteral("A4"), QPagedPaintDevice::A4, 8.3, 11.7},
        {QStringLiteral("Letter"), QPagedPaintDevice::Letter, 8.5, 11.0},
    };
    return formats;
}

QStringList pageFormatTexts()
{
    QStringList texts;
    for (const PageFormat& format : pageFormats())
        texts << format.text;
    return texts;
}

QPagedPaintDevice::PageSize determine_page_size(const QString& text)
{
    const auto& formats = pageFormats();
    const auto found = std::find_if(formats.begin(), formats.end(), [&](const PageFormat& f) { return f.text == text; });
    return found == formats.end() ? QPagedPaintDevice::A4 : found->size;
}

const PageFormat& pageFormat(const QString& text)
{
    const auto& formats = pageFormats();
    const auto found = std::find_if(formats.begin(), formats.end(), [&](const PageFormat& f) { return f.text == text; });
    return found == formats.end() ? formats.back() : *found;
}

} // namespace reporting::utilities
