/*
 * Holds the report settings in memory and moves them between there and one XML file. load installs
 * default objects first and then lets read_document hand child elements to the object that
 * understands them; store builds a new document from memory. remove_configuration instead edits
 * the document found on disk. Both writing paths end in write_document, which replaces the file
 * and logs a failure.
 */
#include "Reporting/xml_configuration.h"

#include "Reporting/reporting_xml_tags.h"
#include "Shell/Config.h"
#include "Utils/BoundedXmlReader.h"
#include "FileReplacement.h"

#include <QDebug>
#include <QFile>

namespace reporting {
namespace {

// Adds exactly three entries in the order left, center, right, which store_texts relies on. A
// missing attribute adds an empty string, so the positions hold.
void append_texts(const QDomElement& element, QStringList& texts)
{
    texts.append(element.attribute(ATTR_LEFT));
    texts.append(element.attribute(ATTR_CENTER));
    texts.append(element.attribute(ATTR_RIGHT));
}

// Keeps a file that could not be read, so that the next store does not silently wipe it.
void keep_unreadable_file(const QString& path, const QString& error)
{
    const QString backup = path + QStringLiteral(".bak");
    QString reason;
    // The outcome is only logged; loading goes on with the defaults whether or not the copy
    // succeeded.
    const bool kept = FileReplacement::copy(path, backup, reason);
    qWarning() << "Report settings file" << path << "does not parse:" << error
               << (kept ? "kept as" : "could not be kept as") << backup << reason << "- using the defaults";
}

} // namespace

xml_configuration* xml_configuration::get_instance()
{
    // Built on the first call, so Config must know the path by then; a later change of the path
    // does not reload the store.
    static xml_configuration instance(Config::instance()->m_reportSettingsFilePath);
    return &instance;
}

xml_configuration::xml_configuration(const QString& path) { load(path); }

xml_configuration::~xml_configuration() { cleanup(); }

// Leaves the five pointers null, which is why store and remove_configuration test the ones they
// use. The header and footer texts are kept.
void xml_configuration::cleanup()
{
    parts_list_reports.reset();
    purchase_list_reports.reset();
    edge_banding_reports.reset();
    optimized_layouts_settings.reset();
    images_settings.reset();
}

void xml_configuration::load(const QString& path)
{
    cleanup();
    // The defaults are in place before the file is opened, so every early return below leaves
    // usable objects, and read_document can use them without null checks.
    parts_list_reports = std::make_unique<wizard_reports_configuration>();
    purchase_list_reports = std::make_unique<wizard_reports_configuration>();
    optimized_layouts_settings = std::make_unique<optimized_layouts_report_configuration>();
    images_settings = std::make_unique<images_report_configuration>();
    edge_banding_reports = std::make_unique<wizard_reports_configuration>();

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    QDomDocument document;
    QString error;
    const bool parsed = BoundedXmlReader::parse(file.readAll(), document, error);
    // Closed before the path is used again for the backup copy.
    file.close();
    if (!parsed) {
        keep_unreadable_file(path, error);
        return;
    }
    read_document(document);
}

void xml_configuration::read_document(const QDomDocument& document)
{
    const QDomElement root = document.documentElement();
    // A document with a foreign root is ignored as a whole. Below the right root, child elements
    // with unknown tags are skipped.
    if (root.tagName() != QLatin1String(TAG_ROOT_ELEMENT))
        return;
    for (QDomElement child = root.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        const QString tag = child.tagName();
        if (tag == QLatin1String(TAG_PARTS_LIST))
            parts_list_reports->load(child);
        else if (tag == QLatin1String(TAG_PURCHASE_LIST))
            purchase_list_reports->load(child);
        else if (tag == QLatin1String(TAG_IMAGES))
            images_settings->load(child);
        else if (tag == QLatin1String(TAG_OPTIMIZED_LAYOUTS))
            optimized_layouts_settings->load(child);
        else if (tag == QLatin1String(TAG_LAYOUT_HEADER))
            append_texts(child, header_texts);
        else if (tag == QLatin1String(TAG_LAYOUT_FOOTER))
            append_texts(child, footer_texts);
    }
}

// Writes only what memory holds, so elements in the old file that this class does not know are not
// carried over.
bool xml_configuration::store(const QString& path) const
{
    QDomDocument document;
    QDomElement root = document.createElement(TAG_ROOT_ELEMENT);
    document.appendChild(root);
    if (parts_list_reports)
        root.appendChild(parts_list_reports->store(document, TAG_PARTS_LIST));
    if (purchase_list_reports)
        root.appendChild(purchase_list_reports->store(document, TAG_PURCHASE_LIST));
    if (optimized_layouts_settings)
        root.appendChild(optimized_layouts_settings->store(document));
    if (images_settings)
        root.appendChild(images_settings->store(document));
    // Exactly three texts are needed, because store_texts reads positions 0 to 2; with any other
    // count the element is left out.
    if (header_texts.size() == 3)
        root.appendChild(store_texts(document, TAG_LAYOUT_HEADER, header_texts));
    if (footer_texts.size() == 3)
        root.appendChild(store_texts(document, TAG_LAYOUT_FOOTER, footer_texts));
    return write_document(document, path);
}

QDomElement xml_configuration::store_texts(QDomDocument& document, const char* tag, const QStringList& texts) const
{
    QDomElement element = document.createElement(tag);
    element.setAttribute(ATTR_LEFT, texts.at(0));
    element.setAttribute(ATTR_CENTER, texts.at(1));
    element.setAttribute(ATTR_RIGHT, texts.at(2));
    return element;
}

// The report argument is the tag of the report's element. The removal in memory comes first and
// stands even if the file step then fails. Other unsaved changes in memory do not reach the file,
// because only the document read from disk is written back.
bool xml_configuration::remove_configuration(const QString& report, const QString& name, const QString& path)
{
    if (report == QLatin1String(TAG_PARTS_LIST) && parts_list_reports)
        parts_list_reports->remove_configuration(name);
    else if (report == QLatin1String(TAG_PURCHASE_LIST) && purchase_list_reports)
        purchase_list_reports->remove_configuration(name);

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QDomDocument document;
    QString error;
    const bool parsed = BoundedXmlReader::parse(file.readAll(), document, error);
    file.close();
    if (!parsed)
        return false;
    const QDomElement root = document.documentElement();
    if (root.tagName() == QLatin1String(TAG_ROOT_ELEMENT)) {
        QDomElement set = root.firstChildElement(report);
        const QDomNodeList entries = set.elementsByTagName(TAG_CONFIGURATION);
        for (int i = 0; i < entries.size(); ++i) {
            QDomElement entry = entries.item(i).toElement();
            if (entry.attribute(ATTR_NAME) == name) {
                // The entry may lie deeper than a direct child, so it is removed through its own
                // parent. The node list is live and shrinks with the removal; leaving the loop at
                // once avoids going on with shifted indexes.
                entry.parentNode().removeChild(entry);
                break;
            }
        }
    }
    // Reached without a match as well: the document is then written back with nothing removed, and
    // the result tells only whether writing worked.
    return write_document(document, path);
}

bool xml_configuration::write_document(const QDomDocument& document, const QString& path)
{
    QString reason;
    // The 1 indents nested elements by one space per level.
    if (FileReplacement::writeBytes(path, document.toByteArray(1), reason))
        return true;
    qWarning("Unable to write %s: %s", qUtf8Printable(path), qUtf8Printable(reason));
    return false;
}

} // namespace reporting
