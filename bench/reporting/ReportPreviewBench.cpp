// The cut list of a stored project of 1,000 boards (joinery, an edging and 5 face holes each),
// metric and imperial: the report's query alone (the baseline), the preview made ready (the
// query and the preview's table, without showing it) and the PDF written, its pages read back by
// pdfinfo. Goals: the preview within 3 times the query and under 1 s; the PDF under 3 s.
// The report wizard on the metric project: binding the parts list (its information query and
// every column's values) against the information query alone, goal within 2 times it and under
// 1 s; Generate over five columns without ordering, the hierarchy accepted at once, up to the
// table rebuilt from its tree, goal under 1 s.
#include "StoredBoardsDatabase.h"

#include "CDatabaseServiceManager.h"
#include "Model/CModel.h"
#include "Model/CProject.h"
#include "Reporting/parts_list_report.h"
#include "Reporting/reporting_table_widget.h"
#include "Reporting/reports_predefined_configurations.h"
#include "Reporting/ui/ReportDialog.h"
#include "Reporting/ui/ReportHierarchicalViewDialog.h"
#include "Reporting/ui/ReportVisualizerDialog.h"
#include "Reporting/ui/Ui_ReportDialog.h"
#include "Reporting/ui/report_type.h"
#include "commands/CController.h"
#include "commands/IUserPrompt.h"
#include "ui/dialogs/ModalDialogs.h"

#include <QApplication>
#include <QFile>
#include <QListWidget>
#include <QProcess>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

namespace {

constexpr int kBoards = 1000;

// Names the PDF file and keeps quiet about the result.
class FilePrompt : public IUserPrompt
{
public:
    int ask(const QString&, const QString&, const QStringList&, int, int escape) override { return escape; }
    void warn(const QString&, const QString& text) override { last = text; }
    void inform(const QString&, const QString& text) override { last = text; }
    QString saveFileName(const QString&, const QString&, const QString&) override { return file; }

    QString file;
    QString last;
};

// One stored project in the given units, current in the controller's model.
class Fixture
{
public:
    explicit Fixture(int units)
    {
        auto* project = new CProject();
        project->setName("Workshop");
        project->setUnits(static_cast<eUnits>(units));
        StoredBoardsDatabase::addCarcass(*project, kBoards);
        m_project = project;
        activate();
        m_saved = m_stored.save(*project);
    }

    // Makes this project the current one and its database the services' database.
    void activate()
    {
        CDatabaseServiceManager::init(m_stored.context());
        auto* model = static_cast<CModel*>(CController::getController()->accessModel());
        if (model->getCurrentProject() != m_project) {
            CController::getController()->newModel();
            model = static_cast<CModel*>(CController::getController()->accessModel());
            model->setCurrentProject(m_project);
        }
    }

    bool saved() const { return m_saved; }
    CDatabase* database() const { return m_stored.database(); }
    QString pdf() const { return m_stored.filePath("cut list.pdf"); }

    QSqlQuery query(reporting::parts_list_report& report) const
    {
        const reporting::cutlist_report_configuration config;
        return report.execute_query(config.get_selected_items(), config.get_column_orderings(), QString(), nullptr);
    }

private:
    StoredBoardsDatabase m_stored;
    CProject* m_project = nullptr;
    bool m_saved = false;
};

// The project of the benchmark's units; building one lets the other go, as the model holds one.
Fixture& fixture(int units)
{
    static std::map<int, std::unique_ptr<Fixture>> fixtures;
    std::unique_ptr<Fixture>& made = fixtures[units];
    if (!made) {
        fixtures.clear();
        CController::getController()->newModel();
        fixtures[units] = std::make_unique<Fixture>(units);
    }
    fixtures[units]->activate();
    return *fixtures[units];
}

void BM_CutListQuery(benchmark::State& state)
{
    Fixture& stored = fixture(int(state.range(0)));
    if (!stored.saved()) {
        state.SkipWithError("save failed");
        return;
    }
    for (auto _ : state) {
        reporting::parts_list_report report(stored.database());
        QSqlQuery query = stored.query(report);
        if (!query.first())
            state.SkipWithError("query failed");
    }
}
BENCHMARK(BM_CutListQuery)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_CutListPreviewReady(benchmark::State& state)
{
    Fixture& stored = fixture(int(state.range(0)));
    for (auto _ : state) {
        reporting::parts_list_report report(stored.database());
        QSqlQuery query = stored.query(report);
        if (!query.first()) {
            state.SkipWithError("query failed");
            break;
        }
        reporting::ReportVisualizerDialog dialog(reporting::parts_list_report_type, &report, query, nullptr, false, {});
        state.PauseTiming();
        if (dialog.table()->rowCount() < kBoards / 50)
            state.SkipWithError("rows missing");
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CutListPreviewReady)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_CutListPdf(benchmark::State& state)
{
    Fixture& stored = fixture(int(state.range(0)));
    auto* prompt = new FilePrompt;
    prompt->file = stored.pdf();
    CController::getController()->setPrompt(std::unique_ptr<IUserPrompt>(prompt));
    reporting::parts_list_report report(stored.database());
    QSqlQuery query = stored.query(report);
    if (!query.first()) {
        state.SkipWithError("query failed");
        return;
    }
    reporting::ReportVisualizerDialog dialog(reporting::parts_list_report_type, &report, query, nullptr, false, {});
    int pages = 0;
    for (auto _ : state) {
        dialog.onExportPDF();
        QProcess info;
        info.start("pdfinfo", {stored.pdf()});
        info.waitForFinished(30000);
        const QString text = QString::fromUtf8(info.readAllStandardOutput());
        const int at = text.indexOf("Pages:");
        pages = at < 0 ? 0 : text.mid(at + 6).section('\n', 0, 0).trimmed().toInt();
        if (pages < 1)
            state.SkipWithError(("no PDF: " + prompt->last).toStdString().c_str());
    }
    state.counters["pages"] = pages;
}
BENCHMARK(BM_CutListPdf)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_WizardInformationQuery(benchmark::State& state)
{
    Fixture& stored = fixture(0);
    for (auto _ : state) {
        reporting::parts_list_report report(stored.database());
        QSqlQuery query = report.execute_information_query(nullptr);
        if (!query.last())
            state.SkipWithError("query failed");
    }
}
BENCHMARK(BM_WizardInformationQuery)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_WizardSetReport(benchmark::State& state)
{
    Fixture& stored = fixture(0);
    for (auto _ : state) {
        reporting::parts_list_report report(stored.database());
        reporting::ReportDialog wizard;
        wizard.setReport(&report, reporting::parts_list_report_type);
        state.PauseTiming();
        if (wizard.form().availableColumnsList->count() < 30)
            state.SkipWithError("columns missing");
        state.ResumeTiming();
    }
}
BENCHMARK(BM_WizardSetReport)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_WizardGenerateHierarchy(benchmark::State& state)
{
    Fixture& stored = fixture(0);
    CController::getController()->setPrompt(std::make_unique<FilePrompt>());
    int rows = 0;
    ModalDialogs::install([&rows](QDialog& dialog) {
        if (qobject_cast<ReportHierarchicalViewDialog*>(&dialog))
            return int(QDialog::Accepted);
        if (auto* preview = qobject_cast<reporting::ReportVisualizerDialog*>(&dialog))
            rows = preview->table()->rowCount();
        return int(QDialog::Rejected);
    });
    reporting::parts_list_report report(stored.database());
    reporting::ReportDialog wizard;
    wizard.setReport(&report, reporting::parts_list_report_type);
    QListWidget* available = wizard.form().availableColumnsList;
    for (const char* name : {"Assembly", "Sub-assembly", "Part Name", "Cut Width", "Cut Length"})
        for (QListWidgetItem* item : available->findItems(QString::fromLatin1(name), Qt::MatchExactly))
            item->setSelected(true);
    wizard.on_available_column_move();
    for (auto _ : state) {
        rows = 0;
        wizard.on_generate_button_click();
        if (rows < 2)
            state.SkipWithError("no preview");
    }
    state.counters["rows"] = rows;
    ModalDialogs::install(nullptr);
}
BENCHMARK(BM_WizardGenerateHierarchy)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
