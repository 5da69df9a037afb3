#pragma once

class QPrinter;

namespace reporting {

// Landscape US Letter with margins of 20 device pixels on every side: the page of the layout
// reports and of the page template's preview.
void setup_letter_landscape_printer(QPrinter& printer);

} // namespace reporting
