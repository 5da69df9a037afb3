#pragma once

#include <QString>
#include <QStringList>

// How many key presses the program's widget map counts for what xdotool is told to press or type.
namespace program_test
{

// Each key of a chord ("ctrl+s") is pressed once.
inline int pressesOf(const QStringList& keys)
{
    int presses = 0;
    for (const QString& chord : keys)
        presses += chord.split(QLatin1Char('+')).size();
    return presses;
}

// One a character, and the shift before each that takes one on this display's keyboard (a
// capital, "_", "\"").
inline int pressesOf(const QString& text)
{
    static const QString shifted = QStringLiteral("~!@#$%^&*()_+{}|:\"<>?");
    int presses = 0;
    for (const QChar character : text)
        presses += character.isUpper() || shifted.contains(character) ? 2 : 1;
    return presses;
}

} // namespace program_test
