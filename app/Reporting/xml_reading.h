#pragma once

#include <QDomElement>
#include <QString>

// Reading rules of the report settings file shared by its records.
namespace reporting {

// True only for "true" or "1", blanks at both ends ignored.
bool str_to_bool(const QString& text);
// The first element of that name anywhere below the element, or a null element.
QDomElement first_element_below(const QDomElement& element, const char* tag);
// Sets the value only when the attribute is present, not empty and a whole base-10 integer.
void read_integer_attribute(const QDomElement& element, const char* attribute, int& value);

} // namespace reporting
