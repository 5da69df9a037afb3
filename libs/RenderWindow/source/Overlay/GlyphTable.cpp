/*
 * Looks up glyph ratios and texture rectangles in the Ogre font when one is given and in the
 * table's own map otherwise, with fallback values for a code point the map lacks. The width of a
 * text builds on the same ratio lookup, after the UTF-8 has been split into code points.
 */
#include "Overlay/GlyphTable.h"

#include <Overlay/OgreFont.h>

#include <QString>
#include <QVector>

namespace render {

namespace {

constexpr GlyphTable::CodePoint kSpace = ' ';
constexpr GlyphTable::CodePoint kZero = '0';

} // namespace

GlyphTable::GlyphTable(const Ogre::Font* font) : mFont(font) {}

GlyphTable::GlyphTable(std::map<CodePoint, Glyph> glyphs) : mGlyphs(std::move(glyphs)) {}

float GlyphTable::aspectRatio(CodePoint code) const
{
    if (mFont)
        return mFont->getGlyphAspectRatio(code);
    const auto found = mGlyphs.find(code);
    return found == mGlyphs.end() ? 1.0f : found->second.aspectRatio;
}

Ogre::FloatRect GlyphTable::texCoords(CodePoint code) const
{
    if (mFont)
        return mFont->getGlyphTexCoords(code);
    const auto found = mGlyphs.find(code);
    return found == mGlyphs.end() ? Ogre::FloatRect(0, 0, 0, 0) : found->second.texCoords;
}

// With ratio 0.5 for "0", "1" and "2", the text "1 2" at height 20 is 20 * 1.5 = 30 wide; an empty
// text has width 0.
float GlyphTable::textWidth(float charHeight, const std::string& utf8) const
{
    float ratios = 0.0f;
    for (CodePoint code : codePoints(utf8))
        ratios += aspectRatio(code == kSpace ? kZero : code);
    return charHeight * ratios;
}

std::vector<GlyphTable::CodePoint> GlyphTable::codePoints(const std::string& utf8)
{
    const QVector<uint> wide = QString::fromUtf8(utf8.data(), int(utf8.size())).toUcs4();
    return {wide.begin(), wide.end()};
}

} // namespace render
