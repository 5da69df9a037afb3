/*
 * Keeps named configurations in a map that owns them, together with preview options and a save
 * path, and converts the whole to and from XML. Loading passes each configuration through
 * set_configuration, so duplicate names in the XML end with the last one winning.
 */
#include "Reporting/wizard_reports_configuration.h"

#include "Reporting/reporting_xml_tags.h"
#include "Reporting/xml_reading.h"

#include <QDomNodeList>

namespace reporting {

wizard_reports_configuration::wizard_reports_configuration()
    : preview_options(std::make_unique<preview_options_configuration>())
{
}

// Delegates first so that preview_options exists before load dereferences it.
wizard_reports_configuration::wizard_reports_configuration(const QDomElement& element)
    : wizard_reports_configuration()
{
    load(element);
}

void wizard_reports_configuration::load(const QDomElement& element)
{
    const QDomNodeList entries = element.elementsByTagName(TAG_CONFIGURATION);
    for (int i = 0; i < entries.size(); ++i)
        set_configuration(new configuration(entries.item(i).toElement()));
    const QDomElement options = first_element_below(element, TAG_PREVIEW_OPTIONS);
    if (options.isNull())
        return;
    preview_options->load(options);
    save_path = element.attribute(ATTR_SAVE_PATH);
}

// Returns an element not yet attached to the document; the caller has to append it.
QDomElement wizard_reports_configuration::store(QDomDocument& document, const char* element_name) const
{
    QDomElement element = document.createElement(element_name);
    for (const auto& entry : configurations) {
        if (entry.second)
            element.appendChild(entry.second->store(document));
    }
    if (preview_options)
        element.appendChild(preview_options->store(document));
    element.setAttribute(ATTR_SAVE_PATH, save_path);
    return element;
}

// The map keeps ownership: the pointer is valid until that configuration is removed or replaced.
// An unknown name gives null.
configuration* wizard_reports_configuration::get_configuration(const QString& name) const
{
    const auto found = configurations.find(name);
    return found == configurations.end() ? nullptr : found->second.get();
}

QStringList wizard_reports_configuration::get_configuration_names() const
{
    QStringList names;
    for (const auto& entry : configurations)
        names.append(entry.first);
    return names;
}

void wizard_reports_configuration::set_configuration(configuration* entry)
{
    if (!entry)
        return;
    // The key is the name at this moment; renaming the configuration later does not move it in the
    // map.
    std::unique_ptr<configuration>& slot = configurations[entry->name];
    // Setting the very object already held must do nothing, since reset would delete it and keep a
    // dangling pointer.
    if (slot.get() != entry)
        slot.reset(entry);
}

void wizard_reports_configuration::remove_configuration(const QString& name) { configurations.erase(name); }

} // namespace reporting
