#pragma once

// Registers the shell's resources (fonts, style sheets, splash and alignment pictures); the
// static library holding them is otherwise not pulled into programs and tests that link it.
void initShellResources();
