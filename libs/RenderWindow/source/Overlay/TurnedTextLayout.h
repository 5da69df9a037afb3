#pragma once

#include "Overlay/GlyphTable.h"

#include <OgreVector.h>

#include <cstddef>

namespace render {

// The glyph quads of a text area in clip units, laid out as Ogre's text area lays them out and
// then turned counter-clockwise about the pivot (the element's top-left corner in clip units).
namespace TurnedTextLayout {

enum Alignment { Left = 0, Right = 1, Center = 2 };

struct Params
{
    // Clip units: half the clip height of a row.
    float charHeight = 0.0f;
    // 0: the width of the glyph "0".
    float spaceWidth = 0.0f;
    // Clip width per clip height of one pixel's worth.
    float aspectCoefficient = 1.0f;
    Alignment alignment = Left;
    Ogre::Vector2 pivot = Ogre::Vector2::ZERO;
    float angle = 0.0f;
};

struct Result
{
    std::size_t vertices = 0;
    // Of the unturned layout, relative to the viewport width (0..1).
    float largestWidth = 0.0f;
};

// Writes position (3 floats) and texture coordinates (2 floats) per vertex, 6 per glyph.
Result layout(const GlyphTable& glyphs, const GlyphTable::CodePoint* text, std::size_t length, const Params& params,
              float* out);

// Whether the angle lays the text on its side: an odd number of quarter turns (below zero too).
bool liesOnItsSide(float angle);

} // namespace TurnedTextLayout

} // namespace render
