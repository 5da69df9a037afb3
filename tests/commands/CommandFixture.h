/*
 * Each helper fills a fresh identifier through EntityGraphOperations::buildIdentifier and returns
 * it by value, so a test can address an entity by where it now stands in the model instead of
 * spelling out ids by hand.
 */
#pragma once

// Identifiers of the fixture's faces and holes, built by the entities themselves.

#include "ControllerFixture.h"

#include "Model/AttributeIdentifier.h"
#include "Model/EntityGraphOperations.h"

inline FaceIdentifier faceOf(const IEntity& face)
{
    FaceIdentifier identifier;
    EntityGraphOperations::buildIdentifier(face, identifier);
    return identifier;
}

inline AttributeIdentifier holeOf(const IEntity& hole)
{
    AttributeIdentifier identifier;
    EntityGraphOperations::buildIdentifier(hole, identifier);
    return identifier;
}

inline ItemIdentifier itemOf(const IEntity& item)
{
    ItemIdentifier identifier;
    EntityGraphOperations::buildIdentifier(item, identifier);
    return identifier;
}
