#pragma once

#include <list>
#include <string>

class IUserPrompt;

// Shows what the controller's verification reported.
namespace VerificationMessages {

// Nothing is shown for an empty list.
void show(IUserPrompt& prompt, const std::list<std::string>& messages);
// Through the controller's prompt.
void show(const std::list<std::string>& messages);

} // namespace VerificationMessages
