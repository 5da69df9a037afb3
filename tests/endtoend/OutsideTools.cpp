/*
 * Runs command-line programs as child processes and turns what they print into values the checks
 * can compare. Each reader and check goes through runTool, which blocks until the child ends or
 * the time is up. The readers hand back only parsed output, while the checks return the whole
 * ToolRun so that a caller can show its errors.
 */
#include "OutsideTools.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>

namespace endtoend
{
ToolRun runTool(const QString& program, const QStringList& arguments, int timeoutMs)
{
    QProcess process;
    process.start(program, arguments);
    ToolRun run;
    // A program that can't start or overruns is killed and waited for, so none outlives the call;
    // exitCode keeps its -1 and ok() is false.
    if (!process.waitForStarted() || !process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        run.errors = program + QStringLiteral(" did not run to its end");
        return run;
    }
    // After a crash exitCode() means nothing, so -1 stands in for it.
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.output = QString::fromUtf8(process.readAllStandardOutput());
    run.errors = QString::fromUtf8(process.readAllStandardError());
    return run;
}

int pdfPages(const QString& pdf)
{
    const ToolRun info = runTool(QStringLiteral("pdfinfo"), {pdf});
    // Multiline lets ^ match at each line's start: "Pages:   12" further down gives 12.
    const QRegularExpressionMatch pages = QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)"),
                                                             QRegularExpression::MultilineOption)
                                              .match(info.output);
    return info.ok() && pages.hasMatch() ? pages.captured(1).toInt() : -1;
}

QString pdfText(const QString& pdf)
{
    return runTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")}).output;
}

ToolRun qpdfCheck(const QString& pdf)
{
    return runTool(QStringLiteral("qpdf"), {QStringLiteral("--check"), pdf});
}

QStringList sqliteRows(const QString& database, const QString& sql)
{
    // Read-only: the check must not change what it checks.
    const ToolRun run = runTool(QStringLiteral("sqlite3"), {QStringLiteral("-readonly"), database, sql});
    // A failed query that prints nothing gives an empty list, just like one without rows.
    return run.output.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

ToolRun pythonCheck(const QString& script, const QStringList& arguments)
{
    return runTool(QStringLiteral("/usr/bin/python3"),
                   QStringList{QStringLiteral(PV_ENDTOEND_DIR "/") + script} + arguments);
}

ToolRun projectTree(const QString& database, const QString& project, const QString& earlier)
{
    QStringList arguments{database, project};
    if (!earlier.isEmpty())
        arguments << QStringLiteral("--equals") << earlier;
    return pythonCheck(QStringLiteral("project_tree.py"), arguments);
}

bool writeText(const QString& path, const QString& text)
{
    QFile file(path);
    // Sizes are compared in UTF-8 bytes, not characters: "é" counts as 2.
    return file.open(QIODevice::WriteOnly | QIODevice::Text) && file.write(text.toUtf8()) == text.toUtf8().size();
}
} // namespace endtoend
