/*
 * Converts boxes between an entity's stored coordinates and the project's axes. Each call builds a
 * fresh chain of frames, one for each entity from the outermost ancestor down to the entity
 * itself, and asks the converter to carry two corners from one frame to another. Frame 0 is the
 * project side, -1 the entity's own frame and -2 its parent's. Vectors change to frame order on
 * the way in and back to model order on the way out, where they are also rounded.
 */
#include "Model/CoordinatesConversionUtils.h"

#include "Utils/CoordinatesConverter.h"

#include "Model/EntityGraphOperations.h"
#include "Model/IEntity.h"

#include <cassert>
#include <cmath>
#include <vector>

namespace CCL {

namespace {

constexpr int kRoundingPlaces = 6;
// Just below one half, so that a fraction that is exactly half a unit rounds away from zero
// without the sum carrying a value below it over.
constexpr double kAlmostHalf = 0.49999999999999994;

// Model order (height, width, depth) into the frames' (width, depth, height), and back.
geometry::Vec3 toFrame(const geometry::Vec3& v) { return {v.y, v.z, v.x}; }
// Undoes toFrame: model (1, 2, 3) becomes (2, 3, 1) there and (1, 2, 3) again here.
geometry::Vec3 toModel(const geometry::Vec3& v) { return {v.z, v.x, v.y}; }

// Only the fraction is scaled, so a large whole part costs no digits. For 12.3456789 the fraction
// becomes 345678.9, the added half and the truncation make it 345679, and the result is 12.345679.
// The half takes the sign of the value, so -12.3456789 gives -12.345679.
double roundReal(double value)
{
    double whole = 0.0;
    double fraction = std::modf(value, &whole);
    for (int i = 0; i < kRoundingPlaces; ++i)
        fraction *= 10.0;
    fraction = std::trunc(fraction + std::copysign(kAlmostHalf, value));
    for (int i = 0; i < kRoundingPlaces; ++i)
        fraction /= 10.0;
    return whole + fraction;
}

geometry::Vec3 roundReal(const geometry::Vec3& v)
{
    return {roundReal(v.x), roundReal(v.y), roundReal(v.z)};
}

// The angle names do not follow the axis mapping of toFrame: the X angle, negated, turns about the
// frame's Y axis, and the Y angle about its X axis. Quaternion products do not commute; in this
// order the Y-axis turn acts first and the Z-axis turn last.
geometry::Quaternion rotationOf(const IEntity& entity, const AngleConverter& converter)
{
    using geometry::Quaternion;
    using geometry::Vec3;
    const Quaternion ry =
        Quaternion::fromAngleAxis(converter(-EntityGraphOperations::rotationAngleX(entity)), Vec3::kUnitY);
    const Quaternion rx =
        Quaternion::fromAngleAxis(converter(EntityGraphOperations::rotationAngleY(entity)), Vec3::kUnitX);
    const Quaternion rz =
        Quaternion::fromAngleAxis(converter(EntityGraphOperations::rotationAngleZ(entity)), Vec3::kUnitZ);
    return rz * rx * ry;
}

// One frame per entity of the chain, the outermost ancestor first, the entity's own last.
void setupCoordinatesConverter(CoordinatesConverter& converter, const IEntity& entity,
                               const AngleConverter& angles)
{
    converter.reset();
    std::vector<const IEntity*> chain;
    for (const IEntity* e = &entity; e; e = e->getParent())
        chain.push_back(e);
    // The chain was gathered from the entity outwards, so it is walked backwards. The indices -1
    // and -2 used below depend on the entity's frame being pushed last.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        converter.pushFrame(toFrame((*it)->getCoordinates()), rotationOf(**it, angles));
}

// The minimum corner of the parent's own box in frame 0, when the entity has a parent.
std::optional<geometry::Vec3> parentMinimum(const CoordinatesConverter& converter, const IEntity& entity)
{
    const IEntity* parent = entity.getParent();
    if (!parent)
        return std::nullopt;
    const auto box = converter.findCoordinatesInFrame({}, toFrame(parent->getDimensions()), -2, 0);
    if (!box)
        return std::nullopt;
    return box->min;
}

} // namespace

BoundingBox getBoundingBox(const IEntity* entity)
{
    if (!entity)
        return {};
    return {entity->getCoordinates(), entity->getDimensions()};
}

std::optional<BoundingBox> findViewSpaceBoundingBox(const IEntity* entity, const AngleConverter& converter)
{
    assert(entity && "findViewSpaceBoundingBox needs an entity");
    CoordinatesConverter frames;
    setupCoordinatesConverter(frames, *entity, converter);
    const auto box = frames.findCoordinatesInFrame({}, toFrame(entity->getDimensions()), -1, 0);
    if (!box)
        return std::nullopt;
    // Both minimums are in frame 0, so the parent's own offset cancels: an unturned child at 20 in
    // an unturned parent yields 20 wherever the parent stands. Without a parent nothing is
    // subtracted.
    const geometry::Vec3 origin = box->min - parentMinimum(frames, *entity).value_or(geometry::Vec3{});
    return BoundingBox{roundReal(toModel(origin)), roundReal(toModel(box->max - box->min))};
}

std::optional<BoundingBox> findLocalRegion(const IEntity* entity, const BoundingBox& region,
                                           const AngleConverter& converter)
{
    assert(entity && "findLocalRegion needs an entity");
    CoordinatesConverter frames;
    setupCoordinatesConverter(frames, *entity, converter);
    // Adds back the parent minimum that findViewSpaceBoundingBox subtracts, so that the region is
    // in frame 0 before it is converted.
    const geometry::Vec3 p0 = toFrame(region.position) + parentMinimum(frames, *entity).value_or(geometry::Vec3{});
    const geometry::Vec3 p1 = p0 + toFrame(region.size);
    const auto local = frames.findCoordinatesInFrame(p0, p1, 0, -1);
    if (!local)
        return std::nullopt;
    // The region's low corner in the entity's own frame, seen from the parent's frame, becomes the
    // new coordinates. The size below is measured in the entity's own frame, before its turn
    // applies.
    const auto position = frames.findCoordinatesInFrame(local->min, -1, -2);
    if (!position)
        return std::nullopt;
    return BoundingBox{roundReal(toModel(*position)), roundReal(toModel(local->max - local->min))};
}

} // namespace CCL
