#include "Model/AttributeIdentifier.h"

#include <tuple>

AttributeIdentifier::AttributeIdentifier() = default;

AttributeIdentifier::AttributeIdentifier(const AttributeIdentifier& other)
    : FaceIdentifier()
{
    copyFace(other);
    attributeType = other.attributeType;
}

AttributeIdentifier::AttributeIdentifier(const ItemIdentifier* other)
{
    if (!other)
        return;
    if (other->getType() == eItemIdentifier) {
        downgradeToItemIdentifier(other);
        return;
    }
    copyFace(*static_cast<const FaceIdentifier*>(other));
    if (other->getType() == eAttributeIdentifier)
        attributeType = static_cast<const AttributeIdentifier*>(other)->attributeType;
}

AttributeIdentifier& AttributeIdentifier::operator=(const AttributeIdentifier& other)
{
    copyFace(other);
    attributeType = other.attributeType;
    return *this;
}

AttributeIdentifier::~AttributeIdentifier() = default;

ItemIdentifier::IdentifierType AttributeIdentifier::getType() const
{
    return eAttributeIdentifier;
}

FaceIdentifier AttributeIdentifier::faceIdentifier() const
{
    FaceIdentifier face;
    face.type = type;
    face.faceType = faceType;
    face.itemCount = itemCount + faceCount;
    face.faceCount = 0;
    face.ids = ids;
    face.setItemNumbers(face.itemCount, true);
    return face;
}

bool AttributeIdentifier::operator==(const AttributeIdentifier& other) const
{
    return FaceIdentifier::operator==(other) && attributeType == other.attributeType;
}

bool AttributeIdentifier::operator!=(const AttributeIdentifier& other) const
{
    return !(*this == other);
}

bool AttributeIdentifier::operator<(const AttributeIdentifier& other) const
{
    return std::forward_as_tuple(ids.size(), ids, type, faceType, attributeType)
        < std::forward_as_tuple(other.ids.size(), other.ids, other.type, other.faceType,
                                other.attributeType);
}

bool AttributeIdentifier::operator>(const AttributeIdentifier& other) const
{
    return other < *this;
}
