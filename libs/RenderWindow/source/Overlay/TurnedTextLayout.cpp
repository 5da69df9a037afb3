#include "Overlay/TurnedTextLayout.h"

#include "Overlay/DimensionGeometry.h"

#include <OgreMath.h>

#include <cmath>

namespace render::TurnedTextLayout {

namespace {

constexpr GlyphTable::CodePoint kSpace = ' ';
constexpr GlyphTable::CodePoint kZero = '0';
constexpr GlyphTable::CodePoint kLineFeed = 10;
constexpr GlyphTable::CodePoint kCarriageReturn = 13;

struct Turn
{
    Ogre::Vector2 pivot;
    float cosine;
    float sine;

    float* put(float* out, float x, float y, float u, float v) const
    {
        const float dx = x - pivot.x;
        const float dy = y - pivot.y;
        *out++ = pivot.x + cosine * dx - sine * dy;
        *out++ = pivot.y + sine * dx + cosine * dy;
        *out++ = DimensionGeometry::kVertexDepth;
        *out++ = u;
        *out++ = v;
        return out;
    }
};

float rowLength(const GlyphTable& glyphs, const GlyphTable::CodePoint* text, std::size_t from, std::size_t length,
                float space, const Params& params)
{
    float width = 0.0f;
    for (std::size_t i = from; i < length && !DimensionGeometry::isLineBreak(text[i]); ++i)
        width += text[i] == kSpace ? space
                                   : glyphs.aspectRatio(text[i]) * params.charHeight * 2.0f * params.aspectCoefficient;
    return width;
}

float rowStart(float left, float length, Alignment alignment)
{
    if (alignment == Right)
        return left - length;
    if (alignment == Center)
        return left - length * 0.5f;
    return left;
}

} // namespace

bool liesOnItsSide(float angle)
{
    const long quarters = long(std::floor(angle / Ogre::Math::HALF_PI));
    return quarters % 2 != 0;
}

Result layout(const GlyphTable& glyphs, const GlyphTable::CodePoint* text, std::size_t length, const Params& params,
              float* out)
{
    const Turn turn{params.pivot, std::cos(params.angle), std::sin(params.angle)};
    const float spaceWidth = params.spaceWidth != 0.0f ? params.spaceWidth
                                                       : glyphs.aspectRatio(kZero) * params.charHeight;
    const float space = spaceWidth * 2.0f * params.aspectCoefficient;
    const float rowHeight = params.charHeight * 2.0f;
    float top = params.pivot.y;
    float left = rowStart(params.pivot.x, rowLength(glyphs, text, 0, length, space, params), params.alignment);
    Result result;
    for (std::size_t i = 0; i < length; ++i) {
        const GlyphTable::CodePoint code = text[i];
        if (DimensionGeometry::isLineBreak(code)) {
            if (code == kCarriageReturn && i + 1 < length && text[i + 1] == kLineFeed)
                ++i;
            top -= rowHeight;
            left = rowStart(params.pivot.x, rowLength(glyphs, text, i + 1, length, space, params), params.alignment);
            continue;
        }
        if (code == kSpace) {
            left += space;
            continue;
        }
        const float width = glyphs.aspectRatio(code) * params.aspectCoefficient * rowHeight;
        const Ogre::FloatRect uv = glyphs.texCoords(code);
        out = turn.put(out, left, top, uv.left, uv.top);
        out = turn.put(out, left, top - rowHeight, uv.left, uv.bottom);
        out = turn.put(out, left + width, top, uv.right, uv.top);
        out = turn.put(out, left + width, top, uv.right, uv.top);
        out = turn.put(out, left, top - rowHeight, uv.left, uv.bottom);
        out = turn.put(out, left + width, top - rowHeight, uv.right, uv.bottom);
        left += width;
        result.vertices += DimensionGeometry::kGlyphVertices;
        result.largestWidth = std::max(result.largestWidth, (left - params.pivot.x) / 2.0f);
    }
    return result;
}

} // namespace render::TurnedTextLayout
