#pragma once

#include <string>
#include <utility>

class IModel;

namespace helpers {

// One step of the rename check: compares a requested name with one kind of sibling.
class VerifierBase
{
public:
    // (requested name, proposed name)
    using Result = std::pair<std::string, std::string>;

    virtual ~VerifierBase() = default;
    // The latest result, replaced at every run; null while it never found its container.
    virtual const Result* Verify(IModel& model) = 0;
};

} // namespace helpers
