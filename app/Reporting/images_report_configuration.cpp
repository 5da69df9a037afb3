/*
 * Loads and stores the image settings of a report: the save path itself, and the views and preview
 * options through their own objects, which read and write their own elements.
 */
#include "Reporting/images_report_configuration.h"

#include "Reporting/reporting_xml_tags.h"
#include "Reporting/xml_reading.h"

namespace reporting {

images_report_configuration::images_report_configuration()
    : views(std::make_unique<views_configuration>())
    , preview_options(std::make_unique<preview_options_configuration>())
{
}

// Runs the default constructor first, because load calls into both sub-objects and needs them to
// exist.
images_report_configuration::images_report_configuration(const QDomElement& element)
    : images_report_configuration()
{
    load(element);
}

// A missing element leaves its sub-object at its present settings, whereas the save path is
// replaced each time and becomes empty without its attribute.
void images_report_configuration::load(const QDomElement& element)
{
    const QDomElement options = first_element_below(element, TAG_PREVIEW_OPTIONS);
    if (!options.isNull())
        preview_options->load(options);
    const QDomElement selection = first_element_below(element, TAG_VIEWS);
    if (!selection.isNull())
        views->load(selection);
    save_path = element.attribute(ATTR_SAVE_PATH);
}

QDomElement images_report_configuration::store(QDomDocument& document) const
{
    QDomElement element = document.createElement(TAG_IMAGES);
    element.setAttribute(ATTR_SAVE_PATH, save_path);
    if (views)
        element.appendChild(views->store(document));
    if (preview_options)
        element.appendChild(preview_options->store(document));
    return element;
}

} // namespace reporting
