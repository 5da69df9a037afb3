/*
 * Computes the triangles of a dimension line, its arrowheads and its text label, and writes them
 * into buffers that the caller must have made large enough. Lines are position-only vertices,
 * while glyphs are interleaved as three position and two texture values. The label is laid out in
 * a frame centred on the line, and labelRow uses the same frame and row spacing, so its positions
 * match the drawn rows.
 */
#include "Overlay/DimensionGeometry.h"

namespace render::DimensionGeometry {

namespace {

constexpr GlyphTable::CodePoint kLineFeed = 10;
constexpr GlyphTable::CodePoint kCarriageReturn = 13;
constexpr GlyphTable::CodePoint kNextLine = 0x85;
constexpr GlyphTable::CodePoint kSpace = ' ';
// Arrowheads only on lines longer than this many arrow sizes.
constexpr float kArrowRoom = 2.5f;

// A zero vector stays zero.
Ogre::Vector2 unit(const Ogre::Vector2& v)
{
    const float length = v.length();
    return length > 0.0f ? v / length : v;
}

Ogre::Vector3 at(const Ogre::Vector2& p)
{
    return {p.x, p.y, kVertexDepth};
}

// Two triangles a+o, a-o, b+o; b+o, a-o, b-o.
void quad(const Ogre::Vector2& a, const Ogre::Vector2& b, const Ogre::Vector2& o, Ogre::Vector3* out)
{
    out[0] = at(a + o);
    out[1] = at(a - o);
    out[2] = at(b + o);
    out[3] = at(b + o);
    out[4] = at(a - o);
    out[5] = at(b - o);
}

// Measures up to the next line break, because a row's width must be known before its first glyph
// can be centred. The advances must stay the same as those in label; a start at the end of the
// text gives 0.
float rowWidth(const GlyphTable& glyphs, const GlyphTable::CodePoint* text, std::size_t from, std::size_t length,
               const Style& style)
{
    float width = 0.0f;
    for (std::size_t i = from; i < length && !isLineBreak(text[i]); ++i)
        width += text[i] == kSpace ? style.spaceWidth : glyphs.aspectRatio(text[i]) * style.charHeight;
    return width;
}

// Text space (x along the line, y away from it) to view pixels.
struct TextFrame
{
    Ogre::Vector2 origin;
    Ogre::Vector2 xAxis;
    Ogre::Vector2 yAxis;

    float* put(float* out, float x, float y, float u, float v) const
    {
        const Ogre::Vector2 p = origin + xAxis * x + yAxis * y;
        *out++ = p.x;
        *out++ = p.y;
        *out++ = kVertexDepth;
        *out++ = u;
        *out++ = v;
        return out;
    }
};

// The label's frame: origin in the line's middle, x along the line, y away from it.
TextFrame labelFrame(const Ogre::Vector2& e1, const Ogre::Vector2& e2)
{
    // For e1 = (0,0) and e2 = (10,0) the origin is (5,0), x is (1,0) and y is (0,1), so text reads
    // from e1 to e2. If the ends coincide, both axes are zero and the glyphs collapse onto the
    // origin.
    const Ogre::Vector2 v = unit(e1 - e2);
    return {(e1 + e2) / 2.0f, -v, Ogre::Vector2(v.y, -v.x)};
}

} // namespace

bool isLineBreak(GlyphTable::CodePoint code)
{
    return code == kLineFeed || code == kCarriageReturn || code == kNextLine;
}

void plainLine(const Ogre::Vector2& a, const Ogre::Vector2& b, float lineWidth, Ogre::Vector3* out)
{
    const Ogre::Vector2 d = a - b;
    const Ogre::Vector2 normal = unit(Ogre::Vector2(-d.y, d.x));
    quad(a, b, normal * (lineWidth / 2.0f), out);
}

bool hasArrowheads(const Ogre::Vector2& e1, const Ogre::Vector2& e2, float arrowSize)
{
    return (e1 - e2).length() > kArrowRoom * arrowSize;
}

// Fills exactly 24 vertices: 0 to 11 the two extension lines, 12 to 17 the line between e1 and e2,
// 18 to 23 the arrowheads.
void dimensionLine(const Ogre::Vector2& m1, const Ogre::Vector2& m2, const Ogre::Vector2& e1, const Ogre::Vector2& e2,
                   const Style& style, Ogre::Vector3* out)
{
    const Ogre::Vector2 u1 = unit(e1 - m1);
    const Ogre::Vector2 u2 = unit(e2 - m2);
    const Ogre::Vector2 v = unit(e1 - e2);
    const float half = style.lineWidth / 2.0f;
    quad(e1 + u1 * style.extension, m1, v * half, out);
    quad(e2 + u2 * style.extension, m2, v * half, out + 6);

    const bool arrows = hasArrowheads(e1, e2, style.arrowSize);
    // Ends the line half an arrow inside each tip, so that its square end does not show beside the
    // point.
    const Ogre::Vector2 k = arrows ? v * (style.arrowSize / 2.0f) : Ogre::Vector2::ZERO;
    // Uses u2 as the line's perpendicular, which assumes that the extension lines stand at right
    // angles to it.
    quad(e1 - k, e2 + k, u2 * half, out + 12);

    Ogre::Vector3* head = out + 18;
    if (!arrows) {
        // Triangles without area keep the vertex count the same when there are no arrowheads.
        head[0] = head[1] = head[2] = at(e1);
        head[3] = head[4] = head[5] = at(e2);
        return;
    }
    // A quarter to each side makes the arrow's base half as wide as the arrow is long.
    const Ogre::Vector2 c = u2 * (style.arrowSize / 4.0f);
    const Ogre::Vector2 s = v * style.arrowSize;
    head[0] = at(e1);
    head[1] = at(e1 - s + c);
    head[2] = at(e1 - s - c);
    head[3] = at(e2);
    head[4] = at(e2 + s + c);
    head[5] = at(e2 + s - c);
}

// Writes six vertices of five floats for each visible glyph and returns the number of vertices,
// not floats. Spaces and line breaks write nothing.
std::size_t label(const GlyphTable& glyphs, const GlyphTable::CodePoint* text, std::size_t length,
                  const Ogre::Vector2& e1, const Ogre::Vector2& e2, const Style& style, float* out)
{
    const TextFrame frame = labelFrame(e1, e2);
    const float h = style.charHeight;
    float top = style.textOffset + h;
    float left = -rowWidth(glyphs, text, 0, length, style) / 2.0f;
    std::size_t written = 0;
    for (std::size_t i = 0; i < length; ++i) {
        const GlyphTable::CodePoint code = text[i];
        if (isLineBreak(code)) {
            // A carriage return followed by a line feed is one break; counted separately they
            // would add an empty row.
            if (code == kCarriageReturn && i + 1 < length && text[i + 1] == kLineFeed)
                ++i;
            // Rows grow towards the line: with an offset of 4 and a height of 12 the first row
            // spans 16 to 4 and the second 4 to -8.
            top -= h;
            left = -rowWidth(glyphs, text, i + 1, length, style) / 2.0f;
            continue;
        }
        if (code == kSpace) {
            left += style.spaceWidth;
            continue;
        }
        const float width = glyphs.aspectRatio(code) * h;
        const Ogre::FloatRect uv = glyphs.texCoords(code);
        out = frame.put(out, left, top, uv.left, uv.top);
        out = frame.put(out, left, top - h, uv.left, uv.bottom);
        out = frame.put(out, left + width, top, uv.right, uv.top);
        out = frame.put(out, left + width, top, uv.right, uv.top);
        out = frame.put(out, left, top - h, uv.left, uv.bottom);
        out = frame.put(out, left + width, top - h, uv.right, uv.bottom);
        left += width;
        written += kGlyphVertices;
    }
    return written;
}

LabelRow labelRow(const Ogre::Vector2& e1, const Ogre::Vector2& e2, const Style& style, int row)
{
    const TextFrame frame = labelFrame(e1, e2);
    // With an offset of 4 and a height of 12, row 0 is centred at 10 and row 1 at -2, the middles
    // of the rows that label draws.
    const float middle = style.textOffset + style.charHeight / 2.0f - float(row) * style.charHeight;
    return {frame.origin + frame.yAxis * middle, frame.xAxis};
}

} // namespace render::DimensionGeometry
