#pragma once

#include "Model/ItemIdentifier.h"

class AttributeIdentifier;

// An edge or surface of a board: the board's ids followed by the face's id. itemCount still
// counts the board's ids only.
class FaceIdentifier : public ItemIdentifier
{
public:
    FaceIdentifier();
    FaceIdentifier(const FaceIdentifier& other);
    // Drops the attribute's own ids.
    FaceIdentifier(const AttributeIdentifier& other);
    explicit FaceIdentifier(const AttributeIdentifier* other);
    // For a reference whose getType() is face or attribute: copied unchanged.
    explicit FaceIdentifier(const ItemIdentifier& other);
    FaceIdentifier& operator=(const FaceIdentifier& other);
    FaceIdentifier& operator=(const AttributeIdentifier& other);
    ~FaceIdentifier() override;

    IdentifierType getType() const override;

    void downgradeToFaceIdentifier(const AttributeIdentifier* source);
    ItemIdentifier parentItemIdentifier() const;

    bool operator==(const FaceIdentifier& other) const;
    bool operator!=(const FaceIdentifier& other) const;
    bool operator<(const FaceIdentifier& other) const;
    bool operator>(const FaceIdentifier& other) const;

    int faceType = eInvalidItem;
    int faceCount = 0;

protected:
    void copyFace(const FaceIdentifier& other);
};
