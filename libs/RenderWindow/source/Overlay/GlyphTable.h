#pragma once

#include <OgreCommon.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Ogre {
class Font;
}

namespace render {

// What text layout needs of a font: per code point the glyph's width to height ratio and its
// texture rectangle. Read from a loaded Ogre font, or from a table of its own (tests, where no
// font can be loaded without a render system). A glyph the font lacks has ratio 1 and a zero
// rectangle.
class GlyphTable
{
public:
    using CodePoint = std::uint32_t;
    struct Glyph
    {
        float aspectRatio = 1.0f;
        Ogre::FloatRect texCoords{0, 0, 0, 0};
    };

    // Not owned; must outlive the table.
    explicit GlyphTable(const Ogre::Font* font);
    explicit GlyphTable(std::map<CodePoint, Glyph> glyphs);

    float aspectRatio(CodePoint code) const;
    Ogre::FloatRect texCoords(CodePoint code) const;

    // Pixel width of a UTF-8 text at the character height: the glyph ratios summed by code
    // point, a space counting as the glyph "0".
    float textWidth(float charHeight, const std::string& utf8) const;

    static std::vector<CodePoint> codePoints(const std::string& utf8);

private:
    const Ogre::Font* mFont = nullptr;
    std::map<CodePoint, Glyph> mGlyphs;
};

} // namespace render
