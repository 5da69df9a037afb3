#pragma once

#include <list>
#include <string>

// Shows what the controller's verification reported, through the controller's prompt.
namespace VerificationMessages {

// Nothing is shown for an empty list.
void show(const std::list<std::string>& messages);

} // namespace VerificationMessages
