#include "Views/DimensionLabel.h"

#include "Utilities/FractionEntry.h"
#include "Views/OgreViewTitle.h"

#include <algorithm>
#include <cstdio>

namespace render {

Label::Row& Label::operator[](std::size_t row)
{
    if (mRows.size() <= row)
        mRows.resize(row + 1);
    return mRows[row];
}

bool Label::empty() const
{
    return std::all_of(mRows.begin(), mRows.end(), [](const Row& row) { return row.empty(); });
}

void Label::update(int charHeight, const std::string& fontName)
{
    mCharHeight = charHeight;
    mSpaceWidth = int(OgreViewTitle::getTextWidth(fontName, float(charHeight), " "));
    for (std::size_t r = 0; r < mRows.size(); ++r) {
        float x = 0.0f;
        for (LabelItem& item : mRows[r]) {
            item.fontName = fontName;
            item.charHeight = charHeight;
            item.width = OgreViewTitle::getTextWidth(fontName, float(charHeight), item.text);
            item.height = float(charHeight);
            item.x = x;
            item.y = float(r) * float(charHeight);
            x += item.width + float(mSpaceWidth);
        }
    }
}

float Label::textWidth() const
{
    float widest = 0.0f;
    for (const Row& row : mRows) {
        float width = 0.0f;
        for (const LabelItem& item : row)
            width = std::max(width, item.x + item.width);
        widest = std::max(widest, width);
    }
    return widest;
}

std::string dimFormat(bool imperial, float value)
{
    if (imperial)
        return Utilities::FractionEntry::imperialTextOfSingle(value).toStdString();
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.3f", double(value));
    return buffer;
}

} // namespace render
