#pragma once

#include <string>

namespace persistence {

// The translated text (of the "ModelPersistence" context) with the name put in for %1.
std::string userMessage(const char* text, const std::string& name);

} // namespace persistence
