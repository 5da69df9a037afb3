#pragma once

#include "Model/FaceIdentifier.h"

// A hole of a face: the face's ids followed by the hole's id in the face's collection.
class AttributeIdentifier : public FaceIdentifier
{
public:
    AttributeIdentifier();
    AttributeIdentifier(const AttributeIdentifier& other);
    // Copies whatever the pointed-to identifier holds; everything when it is an attribute.
    explicit AttributeIdentifier(const ItemIdentifier* other);
    AttributeIdentifier& operator=(const AttributeIdentifier& other);
    ~AttributeIdentifier() override;

    IdentifierType getType() const override;

    // The face as an item of its own: item count covers the face's ids, face count 0.
    FaceIdentifier faceIdentifier() const;

    bool operator==(const AttributeIdentifier& other) const;
    bool operator!=(const AttributeIdentifier& other) const;
    bool operator<(const AttributeIdentifier& other) const;
    bool operator>(const AttributeIdentifier& other) const;

    int attributeType = eInvalidItem;
};

Q_DECLARE_METATYPE(AttributeIdentifier)
