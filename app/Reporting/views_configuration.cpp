/*
 * Reads and writes the image report's view selection as XML, where a view is selected by the
 * presence of its element. Since loading only adds to the flags, call reset first to get exactly
 * what the element holds.
 */
#include "Reporting/views_configuration.h"

#include "Reporting/reporting_xml_tags.h"
#include "Reporting/xml_reading.h"

#include <QDomNodeList>

#include <array>
#include <utility>

namespace reporting {

void views_configuration::reset() { *this = views_configuration(); }

void views_configuration::load(const QDomElement& element)
{
    // Pairs each name with the member it sets, so a value that matches no name is passed over.
    const std::array<std::pair<const char*, bool*>, 6> flags{{{FRONT_VIEW, &front}, {BACK_VIEW, &back},
        {TOP_VIEW, &top}, {BOTTOM_VIEW, &bottom}, {LEFT_VIEW, &left}, {RIGHT_VIEW, &right}}};
    // Finds matching elements at any depth below, not just direct children.
    const QDomNodeList views = element.elementsByTagName(TAG_VIEW);
    for (int i = 0; i < views.size(); ++i) {
        const QString value = views.item(i).toElement().attribute(ATTR_VALUE);
        for (const auto& flag : flags) {
            if (value == QLatin1String(flag.first))
                *flag.second = true;
        }
    }
    read_integer_attribute(element, ATTR_NUMBER_OF_COLUMNS, number_of_columns);
    read_integer_attribute(element, ATTR_NUMBER_OF_ROWS, number_of_rows);
}

QDomElement views_configuration::store(QDomDocument& document) const
{
    QDomElement element = document.createElement(TAG_VIEWS);
    element.setAttribute(ATTR_NUMBER_OF_COLUMNS, number_of_columns);
    element.setAttribute(ATTR_NUMBER_OF_ROWS, number_of_rows);
    const std::array<std::pair<const char*, bool>, 6> written{{{BOTTOM_VIEW, bottom}, {BACK_VIEW, back},
        {FRONT_VIEW, front}, {LEFT_VIEW, left}, {RIGHT_VIEW, right}, {TOP_VIEW, top}}};
    for (const auto& view : written) {
        // An unselected view is left out rather than written as false; load then leaves its flag
        // alone.
        if (!view.second)
            continue;
        QDomElement child = document.createElement(TAG_VIEW);
        child.setAttribute(ATTR_VALUE, view.first);
        element.appendChild(child);
    }
    return element;
}

} // namespace reporting
