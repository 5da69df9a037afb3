#pragma once

#include <QString>

#include <functional>
#include <optional>

class IUserPrompt;

// The rename questions the library tables share: the name first asked for, then asked again
// while it is taken. None when the user cancels, or keeps an empty or the same name.
std::optional<QString> askLibraryName(IUserPrompt& prompt, const QString& current,
                                      const std::function<bool(const QString&)>& taken);

// The texts of the library tables' boxes.
namespace LibraryTexts {
QString title();
QString deleteQuestion(const QString& name);
QString renameFailed();
QString deleteFailed();
} // namespace LibraryTexts
