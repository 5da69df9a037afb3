#pragma once

#include <OgreColourValue.h>
#include <OgreVector.h>

#include <string>
#include <vector>

namespace render {

// One text piece of a selection-dimension label, placed relative to the label.
struct LabelItem
{
    std::string text;
    Ogre::ColourValue colour = Ogre::ColourValue::Black;
    float width = 0.0f;
    float height = 0.0f;
    float x = 0.0f;
    float y = 0.0f;
    std::string fontName;
    int charHeight = 0;
};

// Rows of text pieces laid out left to right, one character height per row.
class Label
{
public:
    using Row = std::vector<LabelItem>;

    // The row, appending empty rows until it exists.
    Row& operator[](std::size_t row);
    const std::vector<Row>& rows() const { return mRows; }
    bool empty() const;
    // Measures every item in the font and places it in its row.
    void update(int charHeight, const std::string& fontName);
    // Width of the widest row as laid out.
    float textWidth() const;
    int charHeight() const { return mCharHeight; }
    int spaceWidth() const { return mSpaceWidth; }

private:
    std::vector<Row> mRows;
    int mSpaceWidth = 0;
    int mCharHeight = 0;
};

// One selection dimension: its label, its points (scene coordinates while built, view pixels
// with y from the bottom before drawing) and whether it measures up the screen.
struct DimensionInfo
{
    Label label;
    std::vector<Ogre::Vector3> points;
    bool vertical = false;
};

// The number text of the selection labels: an imperial fraction, or three decimals kept.
std::string dimFormat(bool imperial, float value);

} // namespace render
