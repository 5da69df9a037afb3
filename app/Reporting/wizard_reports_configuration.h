#pragma once

#include "Reporting/configuration.h"
#include "Reporting/preview_options_configuration.h"

#include <QDomDocument>
#include <QDomElement>
#include <QString>
#include <QStringList>

#include <map>
#include <memory>

namespace reporting {

// The saved column layouts and the preview options of one report kind.
class wizard_reports_configuration
{
public:
    wizard_reports_configuration();
    explicit wizard_reports_configuration(const QDomElement& element);

    // Adds to what is held: a configuration replaces one of the same name.
    void load(const QDomElement& element);
    QDomElement store(QDomDocument& document, const char* element_name) const;

    configuration* get_configuration(const QString& name) const;
    QStringList get_configuration_names() const;
    // Takes ownership; replaces the configuration of the same name; ignores null.
    void set_configuration(configuration* entry);
    void remove_configuration(const QString& name);

    // Ordered by QString's code-unit comparison.
    std::map<QString, std::unique_ptr<configuration>> configurations;
    std::unique_ptr<preview_options_configuration> preview_options;
    QString save_path;
};

} // namespace reporting
