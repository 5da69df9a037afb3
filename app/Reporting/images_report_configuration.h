#pragma once

#include "Reporting/preview_options_configuration.h"
#include "Reporting/views_configuration.h"

#include <QDomDocument>
#include <QDomElement>
#include <QString>

#include <memory>

namespace reporting {

// View selection, preview options and save folder of the image report.
class images_report_configuration
{
public:
    images_report_configuration();
    explicit images_report_configuration(const QDomElement& element);

    void load(const QDomElement& element);
    QDomElement store(QDomDocument& document) const;

    std::unique_ptr<views_configuration> views;
    std::unique_ptr<preview_options_configuration> preview_options;
    QString save_path;
};

} // namespace reporting
