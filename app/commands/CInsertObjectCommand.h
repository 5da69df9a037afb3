#pragma once

#include "commands/CActionInfo.h"
#include "commands/ICommand.h"
#include "commands/Int2Type.h"

#include "Model/ItemIdentifier.h"

#include <functional>
#include <memory>
#include <string>

class ActionDetails;
class CNestedCommands;
class IEntity;

// Adds a new item (a default entity of its kind, or a copy of a prototype) to a container
// of the current project, named uniquely among its siblings, and makes it current.
class CInsertObjectCommand : public ICommand
{
public:
    using Configurator = std::function<void(IEntity*)>;

    // Keeps its own copy of the prototype; clearStandard drops the copy's library mark.
    CInsertObjectCommand(eElementChangeSource itemType, std::string name, IEntity* prototype,
                         const ItemIdentifier& target, bool clearStandard);
    ~CInsertObjectCommand() override;

    // The insert after the step that fixes what is current: the current item selected for
    // an item of an assembly or the project, else a change to the container's level.
    static CNestedCommands* create(eElementChangeSource itemType, const std::string& name, IEntity* prototype,
                                   const ItemIdentifier& target);
    static CNestedCommands* create(eElementChangeSource itemType, const std::string& name,
                                   const ItemIdentifier& target, const Configurator& configurator);
    // Into the current container; for items of the project or an assembly the current item
    // is selected first.
    template <int N>
    static CNestedCommands* create(Int2Type<N>, const std::string& name, IEntity* prototype)
    {
        static_assert(N >= eAssemblyItem && N <= eBoardInHardwareInDrawer, "not an insertable item");
        return createInCurrent(static_cast<eElementChangeSource>(N), name, prototype);
    }

    void setConfigurator(const Configurator& configurator);
    ItemIdentifier getNewItemIdentifier() const;

    std::vector<CActionInfo> Do(IModel* model) override;
    std::vector<CActionInfo> Undo(IModel* model) override;
    eElementChangeSource getChangeSource() const override;

private:
    static CNestedCommands* createInCurrent(eElementChangeSource itemType, const std::string& name,
                                            IEntity* prototype);
    static ICommand* firstStep(eElementChangeSource itemType, const ItemIdentifier& target);
    IEntity* makeEntity(IModel& model) const;
    void prepareActionDetails(bool undo);

    std::string m_name;
    std::shared_ptr<ActionDetails> m_details;
    eElementChangeSource m_itemType;
    ItemIdentifier m_newItem;
    ItemIdentifier m_previousCurrent;
    std::unique_ptr<IEntity> m_prototype;
    int m_modelId = -1;
    ItemIdentifier m_target;
    Configurator m_configurator;
};
