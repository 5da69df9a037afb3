// The user's import of a project file whose name is far past its limit (1,000 characters and
// 16 MiB), from choosing the file to the refusal box laid out on the screen (a real message box,
// shown and closed, not waited on): the time, the box's width and the longest log line. Beside
// it, as the earlier program showed it, a box of the same refusal quoting the 1,000 characters
// whole (the 16 MiB one took minutes and is left out). Under xvfb-run with QT_QPA_PLATFORM=xcb
// the boxes have a real screen's widths; offscreen ones keep within its 800 pixels.
#include "BenchApplication.h"

#include "ImportExport/ProjectExportImport.h"
#include "QuotedText.h"

#include <QApplication>
#include <QMessageBox>
#include <QSqlDatabase>

#include <benchmark/benchmark.h>

#include <algorithm>

using namespace bench_exchange;

namespace {

BenchApplication* application = nullptr;
int longestLogLine = 0;

// Shows every box as the program's prompt does, closes it at once.
class ShowingPrompt : public SilentPrompt
{
public:
    void inform(const QString& title, const QString& text) override
    {
        SilentPrompt::inform(title, text);
        QMessageBox box;
        box.setWindowTitle(title);
        box.setTextFormat(Qt::PlainText);
        box.setText(text);
        box.show();
        QApplication::processEvents();
        width = box.width();
        box.close();
    }
    int width = 0;
};

QString fileWithName(int length)
{
    const QString file = application->file(QString("long-%1.db3").arg(length));
    if (QFileInfo::exists(file))
        return file;
    SilentPrompt prompt;
    const int project = application->saveProject({});
    ProjectExportImport::exportProject(file, project, &application->database(), prompt);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "bench_file");
        db.setDatabaseName(file);
        db.open();
        QSqlQuery update(db);
        update.prepare("UPDATE project SET project_project_name = ?");
        update.addBindValue(QString(length, 'K'));
        update.exec();
        db.close();
    }
    QSqlDatabase::removeDatabase("bench_file");
    return file;
}

void BM_RefuseLongProjectName(benchmark::State& state)
{
    const int length = int(state.range(0));
    ShowingPrompt prompt;
    prompt.fileToOpen = fileWithName(length);
    longestLogLine = 0;
    for (auto _ : state) {
        int project = -1;
        if (ProjectExportImport::importProject(0, project, nullptr, prompt))
            state.SkipWithError("the file was imported");
    }
    state.counters["box_px"] = prompt.width;
    state.counters["box_chars"] = prompt.shown.size();
    state.counters["log_chars"] = longestLogLine;
}
BENCHMARK(BM_RefuseLongProjectName)->Arg(1000)->Arg(16 << 20)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_BoxQuotingTheWholeName(benchmark::State& state)
{
    const int length = int(state.range(0));
    ShowingPrompt prompt;
    const QString text = QString("The file \"long.db3\" cannot be imported: table \"project\", row 1, column "
                                 "\"project_project_name\": '%1', not a name of at most 250 characters.")
                             .arg(QString(length, 'K'));
    for (auto _ : state)
        prompt.inform("Import Project", text);
    state.counters["box_px"] = prompt.width;
}
BENCHMARK(BM_BoxQuotingTheWholeName)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qt(argc, argv);
    benchmark::Initialize(&argc, argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
        longestLogLine = std::max(longestLogLine, int(text.size()));
    });
    BenchApplication bench;
    application = &bench;
    benchmark::RunSpecifiedBenchmarks();
    application = nullptr;
    return 0;
}
