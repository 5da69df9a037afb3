/*
 * Lenient readers for settings XML, where missing or malformed input yields false, a null element
 * or an unchanged value.
 */
#include "Reporting/xml_reading.h"

namespace reporting {

bool str_to_bool(const QString& text)
{
    const QString trimmed = text.trimmed();
    // The comparison is case-sensitive, so " true " gives true but "TRUE" gives false.
    return trimmed == QLatin1String("true") || trimmed == QLatin1String("1");
}

QDomElement first_element_below(const QDomElement& element, const char* tag)
{
    return element.elementsByTagName(QString::fromLatin1(tag)).item(0).toElement();
}

void read_integer_attribute(const QDomElement& element, const char* attribute, int& value)
{
    const QString text = element.attribute(QString::fromLatin1(attribute));
    bool ok = false;
    const int read = text.toInt(&ok, 10);
    if (!text.isEmpty() && ok)
        value = read;
}

} // namespace reporting
