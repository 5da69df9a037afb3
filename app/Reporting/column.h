#pragma once

#include <QString>
#include <QVariant>

#include <set>

namespace reporting {

// One column of a bound report, with the values met in its information query.
class column
{
public:
    column(const QString& name, const QVariant& type);

    QString get_name() const { return m_name; }
    // Only the value's type matters.
    QVariant get_type() const { return m_type; }
    std::set<QString> get_available_values() const { return m_values; }
    bool is_determined_type_numeric() const { return m_numeric; }
    // Empty values are ignored; one value that is no number makes the column non-numeric for good.
    void add_available_value(const QString& value);

private:
    QString m_name;
    QVariant m_type;
    std::set<QString> m_values;
    bool m_numeric = true;
};

} // namespace reporting
