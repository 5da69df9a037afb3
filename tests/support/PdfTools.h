#pragma once

// Reads PDF files back with the tools users have (poppler-utils, qpdf).

#include <QProcess>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace PdfTools {

// The standard output of a program run without a shell.
inline QString run(const QString& program, const QStringList& arguments, int* exitCode = nullptr)
{
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(30000)) << program.toStdString();
    if (exitCode)
        *exitCode = process.exitCode();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The value of one pdfinfo line, such as "Pages".
inline QString info(const QString& file, const QString& key)
{
    for (const QString& line : run(QStringLiteral("pdfinfo"), {file}).split(QLatin1Char('\n')))
        if (line.startsWith(key + QLatin1Char(':')))
            return line.mid(key.size() + 1).trimmed();
    return QString();
}

// The text of every page, laid out.
inline QStringList pages(const QString& file)
{
    QStringList pages = run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")})
                            .split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

// The rows of pdfimages -list below its two header lines.
inline QStringList images(const QString& file)
{
    QStringList rows = run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), file}).split(QLatin1Char('\n'));
    rows = rows.mid(2);
    rows.removeAll(QString());
    return rows;
}

inline bool checks(const QString& file)
{
    int exitCode = -1;
    run(QStringLiteral("qpdf"), {QStringLiteral("--check"), file}, &exitCode);
    return exitCode == 0;
}

} // namespace PdfTools
