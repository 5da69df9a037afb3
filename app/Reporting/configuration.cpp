/*
 * Reads a saved column layout from XML and writes it back with the same tags and attributes. The
 * order of the elements is the order of the columns and of the sort keys, so both directions keep
 * it.
 */
#include "Reporting/configuration.h"

#include "Reporting/reporting_xml_tags.h"
#include "Reporting/xml_reading.h"

#include <QDomNodeList>

namespace reporting {

configuration::configuration(const QDomElement& element) { load(element); }

// Columns and sort keys are appended to the lists, while name and filter are replaced, so a layout
// is loaded into a fresh object. Both lists use the same field tag; searching below each list's
// own parent keeps sort keys from being read as columns.
void configuration::load(const QDomElement& element)
{
    const QDomNodeList columns = first_element_below(element, TAG_FIELDS).elementsByTagName(TAG_FIELD);
    for (int i = 0; i < columns.size(); ++i)
        fields.push_back(columns.item(i).toElement().attribute(ATTR_NAME));
    const QDomNodeList keys = first_element_below(element, TAG_ORDER_BY).elementsByTagName(TAG_FIELD);
    for (int i = 0; i < keys.size(); ++i) {
        const QDomElement key = keys.item(i).toElement();
        // Only the descending mark turns the order round; a missing or unknown mark sorts
        // ascending.
        order_by.push_back({key.attribute(ATTR_NAME), key.attribute(ATTR_ORDER) != QLatin1String(ATTR_ORDER_DESC)});
    }
    name = element.attribute(ATTR_NAME);
    where = first_element_below(element, TAG_WHERE_CLAUSE).attribute(ATTR_VALUE);
}

// The returned element belongs to the document but is not yet part of its tree; the caller has to
// append it.
QDomElement configuration::store(QDomDocument& document) const
{
    QDomElement element = document.createElement(TAG_CONFIGURATION);
    element.setAttribute(ATTR_NAME, name);
    QDomElement columns = document.createElement(TAG_FIELDS);
    for (const QString& column : fields) {
        QDomElement field = document.createElement(TAG_FIELD);
        field.setAttribute(ATTR_NAME, column);
        columns.appendChild(field);
    }
    element.appendChild(columns);
    QDomElement keys = document.createElement(TAG_ORDER_BY);
    for (const field_order& key : order_by) {
        QDomElement field = document.createElement(TAG_FIELD);
        field.setAttribute(ATTR_NAME, key.name);
        field.setAttribute(ATTR_ORDER, key.ascending ? ATTR_ORDER_ASC : ATTR_ORDER_DESC);
        keys.appendChild(field);
    }
    element.appendChild(keys);
    // A blank filter is not written, and the absent element reads back as an empty one.
    if (!where.trimmed().isEmpty()) {
        QDomElement filter = document.createElement(TAG_WHERE_CLAUSE);
        filter.setAttribute(ATTR_VALUE, where);
        element.appendChild(filter);
    }
    return element;
}

} // namespace reporting
