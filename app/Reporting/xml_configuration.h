#pragma once

#include "Reporting/images_report_configuration.h"
#include "Reporting/optimized_layouts_report_configuration.h"
#include "Reporting/wizard_reports_configuration.h"

#include <QDomDocument>
#include <QString>
#include <QStringList>

#include <memory>

namespace reporting {

// The process-wide store of report settings and its file "reporting_settings.xml".
class xml_configuration
{
public:
    // The store read from the report settings path of Config, created on first use.
    static xml_configuration* get_instance();

    explicit xml_configuration(const QString& path);
    ~xml_configuration();

    // Replaces the five configuration objects by defaults and reads the file; the header and
    // footer texts are appended to. A file that does not parse is kept as "<path>.bak".
    void load(const QString& path);
    // Whether the whole store reached the file; on failure the old file stays as it was.
    bool store(const QString& path) const;
    // Removes the configuration in memory and from the file as it is on disk; whether the file
    // was rewritten (false also when there is no file).
    bool remove_configuration(const QString& report, const QString& name, const QString& path);
    void cleanup();

    std::unique_ptr<wizard_reports_configuration> parts_list_reports;
    std::unique_ptr<wizard_reports_configuration> purchase_list_reports;
    std::unique_ptr<wizard_reports_configuration> edge_banding_reports;
    std::unique_ptr<optimized_layouts_report_configuration> optimized_layouts_settings;
    std::unique_ptr<images_report_configuration> images_settings;
    QStringList header_texts;
    QStringList footer_texts;

private:
    void read_document(const QDomDocument& document);
    QDomElement store_texts(QDomDocument& document, const char* tag, const QStringList& texts) const;
    static bool write_document(const QDomDocument& document, const QString& path);
};

} // namespace reporting
