#pragma once

#include "Model/eElementChangeSource.h"

// Change sources that only commands report and that the model's list does not name.
constexpr eElementChangeSource eSpreadsheetFilter = static_cast<eElementChangeSource>(3);
constexpr eElementChangeSource eDeselectAll = static_cast<eElementChangeSource>(35);
