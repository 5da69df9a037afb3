#pragma once

#include "Reporting/preview_options_configuration.h"

#include <QDomDocument>
#include <QDomElement>
#include <QString>

#include <memory>

namespace reporting {

// Preview options and save folder of the optimized layouts report.
class optimized_layouts_report_configuration
{
public:
    optimized_layouts_report_configuration();
    explicit optimized_layouts_report_configuration(const QDomElement& element);

    void load(const QDomElement& element);
    QDomElement store(QDomDocument& document) const;

    std::unique_ptr<preview_options_configuration> preview_options;
    QString save_path;
};

} // namespace reporting
