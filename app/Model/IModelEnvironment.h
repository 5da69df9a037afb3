#pragma once

#include <QDateTime>

#include <optional>

class IMaterial;
template <class T>
class EntityCollection;

// What the entities and the settings need of the open model without linking the controller:
// its current units and its materials. The controller installs one through ModelEnvironment.
class IModelEnvironment
{
public:
    virtual ~IModelEnvironment() = default;
    // 0 metric, 1 imperial; -1 while there is no model.
    virtual int currentUnits() const = 0;
    // The model's material with that database id, or null.
    virtual const IMaterial* getTexture(int materialId) const = 0;
    // The model's materials by their keys; null while there is no model.
    virtual const EntityCollection<IMaterial>* materials() const { return nullptr; }
    // The work-time tracker of the open project: started from a loaded project's time spent,
    // read by the save while it runs. Without a tracker nothing is measured.
    virtual void startWorkTime(const QDateTime&) {}
    virtual std::optional<QDateTime> workTime() const { return std::nullopt; }
    // The hierarchy level being edited (eHierarchyLevelType); -1 while there is no model.
    virtual int currentLevel() const { return -1; }
};
