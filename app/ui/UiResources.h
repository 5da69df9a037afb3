#pragma once

// Registers the program's Qt resources (style sheets, icons, pictures). The main library does
// it when it loads; programs that link the interface modules statically, such as the tests,
// call this once before building widgets.
void initUiResources();
