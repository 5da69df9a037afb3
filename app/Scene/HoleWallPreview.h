#pragma once

class AttributeIdentifier;
class CContouring;
class GraphicsHolder;
namespace render {
class Board;
} // namespace render

namespace HoleWallPreview {

// Draws the profile (null or type 0: a plain wall) on the wall of the model hole that the
// identifier names, as the preview's registry shows it on the preview board. Nothing when the
// hole is not in the model or not registered.
void draw(GraphicsHolder& holder, render::Board& board, const AttributeIdentifier& hole, bool inEdge,
          CContouring* profile);

} // namespace HoleWallPreview
