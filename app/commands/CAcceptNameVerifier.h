#pragma once

#include "commands/VerifierBase.h"

namespace helpers {

// Accepts the requested name as it is: projects have no siblings to compare with.
class CAcceptNameVerifier : public VerifierBase
{
public:
    explicit CAcceptNameVerifier(std::string requested) : m_result(requested, requested) {}

    const Result* Verify(IModel&) override { return &m_result; }

private:
    Result m_result;
};

} // namespace helpers
