#pragma once

// The report preview's three files saved through its buttons, and what the saved ones hold,
// compared with the database's parts.

#include "PdfTools.h"
#include "PreviewFixture.h"

#include "Reporting/parts_list_report.h"
#include "Reporting/reports_predefined_configurations.h"
#include "Reporting/ui/report_type.h"

#include <QFile>
#include <QPushButton>
#include <QSqlQuery>

#include <cerrno>
#include <cstring>

namespace preview_test {

inline const QByteArray kEarlier = "the earlier file\n";
inline const QString kEarlierKept = QStringLiteral("The earlier file was left as it was.");

inline QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool writeText(const QString& path, const QByteArray& text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

inline QString systemText(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// The preview's three files: which button, what the file is called, how to read it back.
enum class Output { Pdf, Csv, CutList };

class ReportFiles : public PreviewFixture
{
protected:
    // The board names of the saved project, as the database holds them.
    QStringList storedNames()
    {
        QStringList names;
        m_database->connect();
        {
            QSqlQuery query = m_database->createQuery();
            query.prepare(QStringLiteral("SELECT board_board_name FROM board WHERE assembly_id IN "
                                         "(SELECT assembly_id FROM assembly WHERE project_id = ?) "
                                         "ORDER BY board_board_name"));
            query.addBindValue(CProject::getCurrentProject()->getId());
            query.exec();
            while (query.next())
                names << query.value(0).toString();
        }
        m_database->disconnect();
        return names;
    }

    void save(Output output, const QString& file)
    {
        reporting::parts_list_report report(m_database.get());
        preview(reporting::parts_list_report_type, report, reporting::cutlist_report_configuration(),
                [&](reporting::ReportVisualizerDialog& dialog) {
                    m_prompt->files = {file};
                    if (output == Output::Pdf)
                        dialog.findChild<QPushButton*>("exportPDFButton")->click();
                    else if (output == Output::Csv)
                        dialog.findChild<QPushButton*>("exportCSVButton")->click();
                    else
                        dialog.export_report_file();
                });
    }

    // The part names a written file holds, in the order of the database's.
    QStringList namesIn(Output output, const QString& file)
    {
        QStringList names;
        if (output == Output::Pdf) {
            const QString text = PdfTools::pages(file).join('\n');
            for (const QString& name : storedNames())
                if (text.contains(name))
                    names << name;
            return names;
        }
        const std::vector<QStringList> rows = csvRows(file);
        if (rows.empty())
            return names;
        const int column = rows[0].indexOf(QStringLiteral("Part Name"));
        for (std::size_t row = 1; row < rows.size(); ++row)
            if (column >= 0 && column < rows[row].size() && !rows[row][column].isEmpty())
                names << rows[row][column];
        names.sort();
        return names;
    }
};

} // namespace preview_test
