#pragma once

#include <QtGlobal>

// Texts of the whole wizard, translated where they are shown (context "CabinetBuilder").
namespace CabinetBuilder {

constexpr const char* kTranslationContext = "CabinetBuilder";
constexpr const char* kWizardMessagesTitle = QT_TRANSLATE_NOOP("CabinetBuilder", "Plankvane Cabinet Wizard");
constexpr const char* kShowingAllParamUIText = QT_TRANSLATE_NOOP("CabinetBuilder", "Showing all");
constexpr const char* kHidingAllParamUIText = QT_TRANSLATE_NOOP("CabinetBuilder", "Hiding all");

} // namespace CabinetBuilder
