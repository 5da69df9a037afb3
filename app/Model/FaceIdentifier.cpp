/*
 * Builds, copies, trims and compares paths that end at a face. Construction and assignment from
 * another face or an attribute go through copyFace, and an attribute source is then cut back to
 * its item and face ids. Comparison looks at the ids, the item type and the face type, but not at
 * the two counts.
 */
#include "Model/FaceIdentifier.h"

#include "Model/AttributeIdentifier.h"

#include <tuple>

FaceIdentifier::FaceIdentifier() = default;

FaceIdentifier::FaceIdentifier(const FaceIdentifier& other)
    : ItemIdentifier()
{
    copyFace(other);
}

FaceIdentifier::FaceIdentifier(const AttributeIdentifier& other)
{
    downgradeToFaceIdentifier(&other);
}

FaceIdentifier::FaceIdentifier(const AttributeIdentifier* other)
{
    // A null source leaves the default values: invalid face type and face count 0.
    if (other)
        downgradeToFaceIdentifier(other);
}

FaceIdentifier::FaceIdentifier(const ItemIdentifier& other)
{
    // The run-time type has to be tested first, because a plain item has no face fields and the
    // cast below would be invalid for it.
    if (other.getType() == eItemIdentifier)
        downgradeToItemIdentifier(&other);
    else
        copyFace(static_cast<const FaceIdentifier&>(other));
}

FaceIdentifier& FaceIdentifier::operator=(const FaceIdentifier& other)
{
    if (this != &other)
        copyFace(other);
    return *this;
}

FaceIdentifier& FaceIdentifier::operator=(const AttributeIdentifier& other)
{
    downgradeToFaceIdentifier(&other);
    return *this;
}

FaceIdentifier::~FaceIdentifier() = default;

ItemIdentifier::IdentifierType FaceIdentifier::getType() const
{
    return eFaceIdentifier;
}

void FaceIdentifier::downgradeToFaceIdentifier(const AttributeIdentifier* source)
{
    copyFace(*source);
    // Runs after copyFace because it uses the counts just copied: itemCount 2 and faceCount 1 keep
    // the first three ids.
    keepIds(itemCount + faceCount);
}

ItemIdentifier FaceIdentifier::parentItemIdentifier() const
{
    return ItemIdentifier(*this);
}

bool FaceIdentifier::operator==(const FaceIdentifier& other) const
{
    return type == other.type && faceType == other.faceType && ids == other.ids;
}

bool FaceIdentifier::operator!=(const FaceIdentifier& other) const
{
    return !(*this == other);
}

bool FaceIdentifier::operator<(const FaceIdentifier& other) const
{
    // Shorter paths sort first, so {9} comes before {1, 2}. The compared fields match those of
    // operator==, so two identifiers are equivalent in a sorted container exactly when they are
    // equal.
    return std::forward_as_tuple(ids.size(), ids, type, faceType)
        < std::forward_as_tuple(other.ids.size(), other.ids, other.type, other.faceType);
}

bool FaceIdentifier::operator>(const FaceIdentifier& other) const
{
    return other < *this;
}

void FaceIdentifier::copyFace(const FaceIdentifier& other)
{
    if (this == &other)
        return;
    ids = other.ids;
    type = other.type;
    itemCount = other.itemCount;
    faceType = other.faceType;
    faceCount = other.faceCount;
}
