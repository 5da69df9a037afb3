#pragma once

class CDimensionDrawingMixinCollection;
class IEntity;
class IModel;
class ItemIdentifier;

// The container whose dimension drawings the model's current level edits: the current
// project, assembly, door, drawer, hardware item or board; null when there is none.
IEntity* getDrawingEntity(IModel* model);
CDimensionDrawingMixinCollection* getDrawingCollection(IModel* model);
// The drawings of the entity the identifier names; null when it names none or holds none.
CDimensionDrawingMixinCollection* getDrawingCollection(IModel* model, ItemIdentifier* identifier);
