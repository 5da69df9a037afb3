#pragma once

// Small model-changing commands for the controller tests: each appends a suffix to an
// entity's name (undo removes exactly that suffix from the end, so reversing in the wrong
// order shows), or moves an entity; either may throw half-way.

#include "commands/ActionDetails.h"
#include "commands/CActionInfo.h"
#include "commands/ICommand.h"
#include "Model/IModel.h"

#include "Model/IEntity.h"
#include "Model/ItemIdentifier.h"

#include <memory>
#include <stdexcept>
#include <string>

class AppendNameCommand : public ICommand
{
public:
    AppendNameCommand(const ItemIdentifier& item, std::string suffix) : m_item(item), m_suffix(std::move(suffix)) {}
    ~AppendNameCommand() override
    {
        if (destroyed)
            ++*destroyed;
    }

    std::vector<CActionInfo> Do(IModel* model) override
    {
        IEntity* entity = model->getEntityFromId(m_item);
        entity->setName(entity->getName() + m_suffix);
        if (throwInDo)
            throw std::runtime_error("probe failed half-way");
        return record(false);
    }

    std::vector<CActionInfo> Undo(IModel* model) override
    {
        IEntity* entity = model->getEntityFromId(m_item);
        std::string name = entity->getName();
        if (name.size() >= m_suffix.size() && name.compare(name.size() - m_suffix.size(), m_suffix.size(), m_suffix) == 0)
            name.erase(name.size() - m_suffix.size());
        else
            name += "<bad undo>";
        entity->setName(name);
        if (throwInUndo)
            throw std::runtime_error("probe undo failed half-way");
        return record(true);
    }

    eElementChangeSource getChangeSource() const override { return static_cast<eElementChangeSource>(m_item.type); }
    bool editModel() override { return edits; }

    bool throwInDo = false;
    bool throwInUndo = false;
    bool edits = true;
    ActionDetails::eActionType action = ActionDetails::eUpdateAction;
    int* destroyed = nullptr;

private:
    std::vector<CActionInfo> record(bool undo)
    {
        auto details = std::make_shared<ActionDetails>();
        details->actionType = action;
        details->undo = undo;
        details->setIdentifier(m_item);
        return {CActionInfo(getChangeSource(), details)};
    }

    ItemIdentifier m_item;
    std::string m_suffix;
};

// Moves an entity to a place and back; reports an update of it.
class MoveCommand : public ICommand
{
public:
    MoveCommand(const ItemIdentifier& item, const geometry::Vec3& at) : m_item(item), m_at(at) {}

    std::vector<CActionInfo> Do(IModel* model) override { return exchange(model, false); }
    std::vector<CActionInfo> Undo(IModel* model) override { return exchange(model, true); }
    eElementChangeSource getChangeSource() const override { return static_cast<eElementChangeSource>(m_item.type); }

private:
    std::vector<CActionInfo> exchange(IModel* model, bool undo)
    {
        IEntity* entity = model->getEntityFromId(m_item);
        const geometry::Vec3 previous = entity->getCoordinates();
        entity->setCoordinates(m_at);
        m_at = previous;
        auto details = std::make_shared<ActionDetails>();
        details->actionType = ActionDetails::eUpdateAction;
        details->undo = undo;
        details->setIdentifier(m_item);
        return {CActionInfo(getChangeSource(), details)};
    }

    ItemIdentifier m_item;
    geometry::Vec3 m_at;
};
