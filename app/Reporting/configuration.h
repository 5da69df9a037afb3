#pragma once

#include "Reporting/field_order.h"

#include <QDomDocument>
#include <QDomElement>
#include <QString>

namespace reporting {

// One saved column layout of a report: selected columns, sort keys, filter and name.
class configuration
{
public:
    configuration() = default;
    explicit configuration(const QDomElement& element);

    void load(const QDomElement& element);
    QDomElement store(QDomDocument& document) const;

    fields_configuration fields;
    order_by_fields_configuration order_by;
    QString where;
    QString name;
};

} // namespace reporting
