#pragma once

#include "Overlay/GlyphTable.h"

#include <OgreVector.h>

#include <cstddef>

namespace render {

// The geometry of the dimension element in view pixels (origin bottom left, y up), written into
// caller-provided memory so that the element fills its hardware buffers in place.
namespace DimensionGeometry {

constexpr std::size_t kPlainLineVertices = 6;
// Two extension lines, the dimension line (a quad each) and two arrowhead triangles.
constexpr std::size_t kDimensionLineVertices = 24;
// Per glyph: two triangles of position (3 floats) and texture coordinates (2 floats).
constexpr std::size_t kGlyphVertices = 6;
constexpr std::size_t kTextVertexFloats = 5;
constexpr float kVertexDepth = -1.0f;

struct Style
{
    float extension = 0.0f;
    float textOffset = 0.0f;
    float arrowSize = 0.0f;
    float lineWidth = 0.0f;
    float charHeight = 12.0f;
    float spaceWidth = 0.0f;
};

// A quad of the line width from a to b; a zero-length line collapses to nothing.
void plainLine(const Ogre::Vector2& a, const Ogre::Vector2& b, float lineWidth, Ogre::Vector3* out);

// Measured points m1, m2 and line ends e1, e2. Lines not longer than 2.5 arrow sizes get no
// arrowheads (degenerate triangles) and run to their ends; longer ones stop half an arrow short.
// The line's thickness follows the second extension line, so m2 = e2 leaves it without width.
void dimensionLine(const Ogre::Vector2& m1, const Ogre::Vector2& m2, const Ogre::Vector2& e1, const Ogre::Vector2& e2,
                   const Style& style, Ogre::Vector3* out);

bool hasArrowheads(const Ogre::Vector2& e1, const Ogre::Vector2& e2, float arrowSize);

// The label centred on the line from e1 to e2, rows stacked away from it by the character
// height, each row centred on its own; spaces and line breaks (LF, CR, NEL, CR+LF as one) take
// no glyph. Returns the number of vertices written (6 per glyph).
std::size_t label(const GlyphTable& glyphs, const GlyphTable::CodePoint* text, std::size_t length,
                  const Ogre::Vector2& e1, const Ogre::Vector2& e2, const Style& style, float* out);

bool isLineBreak(GlyphTable::CodePoint code);

// The middle of the label's row of that index (0 nearest the line) as label() lays it out, and
// the unit direction its text runs in, both in view pixels.
struct LabelRow
{
    Ogre::Vector2 centre;
    Ogre::Vector2 direction;
};
LabelRow labelRow(const Ogre::Vector2& e1, const Ogre::Vector2& e2, const Style& style, int row);

} // namespace DimensionGeometry

} // namespace render
