/*
 * Converts the font, page marker and page settings of a print preview to XML and back, one child
 * element for each group. Loading goes through the groups one by one, and a group whose element is
 * null keeps the values it had. Storing writes all three groups, with booleans as "true" or
 * "false" and page sizes by name from a table that both directions share.
 */
#include "Reporting/preview_options_configuration.h"

#include "Reporting/reporting_xml_tags.h"
#include "Reporting/xml_reading.h"

#include <array>
#include <utility>

namespace reporting {
namespace {

// Page size identifiers of the print system and their names in the file.
const std::array<std::pair<int, const char*>, 6> kPageSizeNames{{
    {0, "A4"}, {2, "Letter"}, {5, "A0"}, {6, "A1"}, {7, "A2"}, {8, "A3"}}};

QString boolText(bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); }

QString pageSizeName(int size)
{
    for (const auto& entry : kPageSizeNames) {
        if (entry.first == size)
            return QString::fromLatin1(entry.second);
    }
    // An identifier outside the table is written as Letter: 1 has no entry, so it is stored as
    // "Letter" and loads again as 2.
    return QStringLiteral("Letter");
}

int pageSizeFromName(const QString& name)
{
    for (const auto& entry : kPageSizeNames) {
        if (name == QLatin1String(entry.second))
            return entry.first;
    }
    // An unknown or missing name gives 0, the identifier of A4. The comparison is case-sensitive,
    // so "a3" also ends here.
    return 0;
}

} // namespace

preview_options_configuration::preview_options_configuration(const QDomElement& element) { load(element); }

void preview_options_configuration::load(const QDomElement& element)
{
    parse_font_tag(first_element_below(element, TAG_FONT));
    parse_page_markers_tag(first_element_below(element, TAG_PAGE_MARKERS));
    parse_page_params_tag(first_element_below(element, TAG_PAGE_PARAMETERS));
}

QDomElement preview_options_configuration::store(QDomDocument& document) const
{
    QDomElement element = document.createElement(TAG_PREVIEW_OPTIONS);
    element.appendChild(store_save_tag(document));
    element.appendChild(store_page_marker_tag(document));
    element.appendChild(store_page_parameters_tag(document));
    return element;
}

void preview_options_configuration::parse_font_tag(const QDomElement& element)
{
    if (element.isNull())
        return;
    bold = str_to_bool(element.attribute(ATTR_BOLD));
    italic = str_to_bool(element.attribute(ATTR_ITALIC));
    underline = str_to_bool(element.attribute(ATTR_UNDERLINE));
    const QString face = element.attribute(ATTR_FONT_FACE);
    // A blank or missing face or colour keeps the current one, unlike the three style flags above,
    // which are assigned whenever the font element exists.
    if (!face.trimmed().isEmpty())
        font_face = face;
    const QString color = element.attribute(ATTR_FONT_COLOR);
    if (!color.trimmed().isEmpty())
        font_color = QColor(color);
}

void preview_options_configuration::parse_page_markers_tag(const QDomElement& element)
{
    if (!element.isNull())
        page_markers = str_to_bool(element.attribute(ATTR_VALUE));
}

void preview_options_configuration::parse_page_params_tag(const QDomElement& element)
{
    if (element.isNull())
        return;
    page_size = pageSizeFromName(element.attribute(ATTR_SIZE));
    // Only the exact portrait text gives 0; anything else, a missing attribute included, gives 1,
    // landscape.
    orientation = element.attribute(ATTR_ORIENTATION) == QLatin1String(ATTR_ORIENTATION_PORTRAIT) ? 0 : 1;
}

QDomElement preview_options_configuration::store_save_tag(QDomDocument& document) const
{
    QDomElement element = document.createElement(TAG_FONT);
    element.setAttribute(ATTR_FONT_FACE, font_face);
    // The name has the form #rrggbb, so an alpha value is not stored.
    element.setAttribute(ATTR_FONT_COLOR, font_color.name());
    element.setAttribute(ATTR_BOLD, boolText(bold));
    element.setAttribute(ATTR_ITALIC, boolText(italic));
    element.setAttribute(ATTR_UNDERLINE, boolText(underline));
    return element;
}

QDomElement preview_options_configuration::store_page_marker_tag(QDomDocument& document) const
{
    QDomElement element = document.createElement(TAG_PAGE_MARKERS);
    element.setAttribute(ATTR_VALUE, boolText(page_markers));
    return element;
}

QDomElement preview_options_configuration::store_page_parameters_tag(QDomDocument& document) const
{
    QDomElement element = document.createElement(TAG_PAGE_PARAMETERS);
    element.setAttribute(ATTR_SIZE, pageSizeName(page_size));
    // Only 1 is written as landscape. Any other value becomes portrait and so loads again as 0.
    element.setAttribute(ATTR_ORIENTATION, orientation == 1 ? QLatin1String(ATTR_ORIENTATION_LANDSCAPE)
                                                           : QLatin1String(ATTR_ORIENTATION_PORTRAIT));
    return element;
}

} // namespace reporting
