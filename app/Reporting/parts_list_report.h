#pragma once

#include "Reporting/reports_base.h"

#include <map>

namespace reporting {

// Which model size a parts list column shows.
enum class ColumnType
{
    PartWidth = 1,
    PartLength = 2,
    CutWidth = 3,
    CutLength = 4
};

// The parts list: shows the boards' part and cut sizes as measured on the model.
class parts_list_report : public reports_base
{
public:
    explicit parts_list_report(CDatabase* database = nullptr);

    QString get_report_name() const override { return "Parts list"; }
    QSqlQuery execute_query(const QStringList& fields, const std::vector<field_ordering>& orderings,
                            const QString& filter, QString* error) override;
    QSqlQuery execute_information_query(QString* error) override;
    report_configuration* get_default_configuration() const override;
    QVariant value(const QSqlQuery& query, int columnIndex, const QString& columnName, int keyIndex) override;

private:
    struct board_sizes
    {
        double partLength = 0.0;
        double partWidth = 0.0;
        double cutLength = 0.0;
        double cutWidth = 0.0;
    };

    void fill_board_values();
    double board_value(int boardId, ColumnType type);

    std::map<int, board_sizes> m_boardValues;
    bool m_filled = false;
};

} // namespace reporting
