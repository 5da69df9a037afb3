#pragma once

// Printing a shop drawing shown in the dimension toolbar, and reading the printed page back,
// for the drawing step and for the drawing printed again after the reopen.

#include "UserInput.h"
#include "WidgetScreen.h"

#include <QString>
#include <QStringList>

namespace endtoend
{
// Print: the shop drawings dialog, the named drawing ticked, saved as the PDF, the dialog
// closed. Fails the test where a window does not come or go. Gives the time from the file
// name's Return to the program's word that the PDF is written.
void printDrawing(const WidgetScreen& screen, UserInput& input, const QString& drawing, const QString& pdf,
                  qint64& printingMs);
// The printed drawing against the values its stored model gives (check_drawing_pdf.py): each
// once beside the middle of a red line of its length, no other number. What is wrong, or empty.
QString drawingFaults(const QString& pdf, const QStringList& values);
} // namespace endtoend
