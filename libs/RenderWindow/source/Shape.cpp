#include "Shape.h"

namespace render {

Shape::~Shape() = default;

} // namespace render
