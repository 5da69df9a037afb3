/*
 * Turns the report's save folder and preview options into one XML element and back: the folder is
 * an attribute, the options a child element that preview_options_configuration reads and writes
 * itself.
 */
#include "Reporting/optimized_layouts_report_configuration.h"

#include "Reporting/reporting_xml_tags.h"
#include "Reporting/xml_reading.h"

namespace reporting {

optimized_layouts_report_configuration::optimized_layouts_report_configuration()
    : preview_options(std::make_unique<preview_options_configuration>())
{
}

// Delegates to the default constructor first, because load writes through preview_options and
// needs it allocated.
optimized_layouts_report_configuration::optimized_layouts_report_configuration(const QDomElement& element)
    : optimized_layouts_report_configuration()
{
    load(element);
}

void optimized_layouts_report_configuration::load(const QDomElement& element)
{
    const QDomElement options = first_element_below(element, TAG_PREVIEW_OPTIONS);
    if (options.isNull())
        return;
    preview_options->load(options);
    save_path = element.attribute(ATTR_SAVE_PATH);
}

QDomElement optimized_layouts_report_configuration::store(QDomDocument& document) const
{
    QDomElement element = document.createElement(TAG_OPTIMIZED_LAYOUTS);
    element.setAttribute(ATTR_SAVE_PATH, save_path);
    // With an empty pointer the element is written without the child.
    if (preview_options)
        element.appendChild(preview_options->store(document));
    return element;
}

} // namespace reporting
