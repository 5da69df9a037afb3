#pragma once

#include "Model/ItemIdentifier.h"

class AttributeIdentifier;
class CProject;
class FaceIdentifier;
class IEntity;

// Finds the entity that an identifier of model ids names below a project: an item, a face of
// a board, a hole of a face. Every step answers null when a link of the path is missing.
class EntityLookup
{
public:
    explicit EntityLookup(CProject* project);

    // Item, face or attribute by the identifier's class.
    IEntity* find(const ItemIdentifier& identifier) const;
    IEntity* item(const ItemIdentifier& identifier) const;
    // The face that the identifier's face part names on the item, when the item is a board.
    static IEntity* faceOf(IEntity* item, const FaceIdentifier& identifier);
    // The hole that the identifier's attribute part names on the face.
    static IEntity* holeOf(IEntity* face, const AttributeIdentifier& identifier);

private:
    CProject* m_project;
};
