#pragma once

#include "Model/eElementChangeSource.h"

#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>

class ActionDetails;
class ICommand;

// One change record. Copies share the details, which the command that made them rewrites
// at its next run, so observers must not keep records beyond the broadcast.
class CActionInfo
{
public:
    explicit CActionInfo(eElementChangeSource changeSource, std::shared_ptr<ActionDetails> details = nullptr)
        : m_changeSource(changeSource), m_details(std::move(details))
    {
    }

    // Names the command's class, for observers that tell records of one source apart by
    // the command that made them.
    template <class Command, class = std::enable_if_t<std::is_base_of_v<ICommand, Command>>>
    CActionInfo(const Command& command, std::shared_ptr<ActionDetails> details)
        : m_changeSource(command.getChangeSource()), m_details(std::move(details)),
          m_typeName(typeid(command).name())
    {
    }

    eElementChangeSource getChangeSource() const { return m_changeSource; }
    ActionDetails* getDetails() const { return m_details.get(); }
    const std::shared_ptr<ActionDetails>& sharedDetails() const { return m_details; }
    const std::string& getTypeName() const { return m_typeName; }

private:
    eElementChangeSource m_changeSource;
    std::shared_ptr<ActionDetails> m_details;
    std::string m_typeName;
};
