#pragma once

#include "commands/UniqueObjectName.h"
#include "commands/VerifierBase.h"

#include <memory>

namespace helpers {

// Compares the requested name with the children of the helper's kind in the container that
// the identifier's path names. The last id of the path is the item's own, excluded from the
// comparison (-1 when comparing with another kind).
template <class Helper>
class CMakeUniqueNameVerifier : public VerifierBase
{
public:
    CMakeUniqueNameVerifier(std::string requested, const ItemIdentifier& identifier)
        : m_requested(std::move(requested)), m_identifier(identifier)
    {
        m_identifier.type = Helper::itemType;
    }

    const Result* Verify(IModel& model) override
    {
        auto* parent = dynamic_cast<typename Helper::ParentType*>(containerOf(model, m_identifier));
        if (!parent || m_identifier.ids.empty())
            return m_result.get();
        const std::string proposed = GetUniqueObjectName(m_requested, m_identifier.ids.back(), m_helper, *parent);
        m_result = std::make_unique<Result>(m_requested, proposed);
        return m_result.get();
    }

private:
    std::string m_requested;
    ItemIdentifier m_identifier;
    Helper m_helper;
    std::unique_ptr<Result> m_result;
};

} // namespace helpers
