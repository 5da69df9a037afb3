/*
 * Keeps the options as public members with defaults, so a default-constructed object is complete
 * without any XML. The values travel as QDomElement trees through load and store, with private
 * helpers that split the work by tag.
 */
#pragma once

#include <QColor>
#include <QDomDocument>
#include <QDomElement>
#include <QString>

namespace reporting {

// Preview and print options of one report kind: font, page-break markers, page size, orientation.
class preview_options_configuration
{
public:
    preview_options_configuration() = default;
    explicit preview_options_configuration(const QDomElement& element);

    void load(const QDomElement& element);
    // New elements come from a QDomDocument's factory methods, hence the document parameter.
    QDomElement store(QDomDocument& document) const;

    QString font_face = QStringLiteral("Calibri");
    QColor font_color = Qt::black;
    int font_point_size = 8;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool page_markers = true;
    int page_size = 2;
    int orientation = 1;

private:
    void parse_font_tag(const QDomElement& element);
    void parse_page_markers_tag(const QDomElement& element);
    void parse_page_params_tag(const QDomElement& element);
    QDomElement store_save_tag(QDomDocument& document) const;
    QDomElement store_page_marker_tag(QDomDocument& document) const;
    QDomElement store_page_parameters_tag(QDomDocument& document) const;
};

} // namespace reporting
