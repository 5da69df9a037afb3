#pragma once

// Registers the optimizer widgets' pictures; the static library holding them is otherwise not
// pulled into programs and tests that link it. Safe to call more than once.
void initOptimizerUiResources();
