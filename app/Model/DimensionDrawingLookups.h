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
// True when the view (0 to 9) shows no open dimension drawing: the current container keeps
// drawings and the view's open drawing id is -1 or names none of them. Other view numbers
// count as open.
bool IsDimensionEntered(IModel* model, int view);
