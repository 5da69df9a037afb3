// The open-project dialog built and shown over a database of projects with preview pictures,
// timed to the first paint of its table; the empty database is the reference.

#include "ApplicationDatabase.h"

#include "Model/CProject.h"
#include "Persistence/CustomerProjectRecords.h"
#include "Shell/Config.h"
#include "commands/CController.h"
#include "commands/IUserPrompt.h"
#include "ui/UiResources.h"
#include "Onboarding/onboarding/OpenProjectDialog.h"
#include "ui/widgets/StyledTableView.h"

#include <QApplication>
#include <QEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>

#include <benchmark/benchmark.h>

#include <clocale>
#include <memory>

namespace
{
constexpr int kPreviewWidth = 320;
constexpr int kPreviewHeight = 240;

// Answers each question at once with its escape button and drops messages, so that no modal box
// can hold up a run that has no user.
class SilentPrompt : public IUserPrompt
{
public:
    int ask(const QString&, const QString&, const QStringList&, int, int escapeButton) override { return escapeButton; }
    void warn(const QString&, const QString&) override {}
    void inform(const QString&, const QString&) override {}
};

// A picture of the size the workspace stores, different for every project.
QPixmap preview(int index)
{
    // The pixels are undefined until painted; the gradient covers the whole rectangle.
    QPixmap picture(kPreviewWidth, kPreviewHeight);
    QPainter painter(&picture);
    QLinearGradient gradient(0, 0, kPreviewWidth, kPreviewHeight);
    // Both hues repeat after 360 projects, and the number drawn on top keeps the pictures apart.
    // Index 100 runs from hue 100 to hue 340, which is 700 modulo 360.
    gradient.setColorAt(0, QColor::fromHsv(index % 360, 200, 220));
    gradient.setColorAt(1, QColor::fromHsv((index * 7) % 360, 120, 90));
    painter.fillRect(picture.rect(), gradient);
    painter.drawText(picture.rect(), Qt::AlignCenter, QString::number(index));
    return picture;
}

// Writes all projects in one transaction, so the connection is opened before it begins and closed
// after the commit. A count of 0 still adds the customer but stores no project.
void storeProjects(ApplicationDatabase& application, int count)
{
    const int customer = application.addCustomer("Bench");
    CDatabase& database = application.database();
    database.connect();
    database.beginTransaction();
    for (int i = 0; i < count; ++i) {
        CProject project;
        project.setName("Project " + std::to_string(i));
        project.setCustomerInfoId(customer);
        // The second dimension grows with the index, from 600 to 1599 for 1,000 projects, so no
        // two have the same size.
        project.setProjectDimension({720, 600.0 + i, 560});
        project.setPreviewImage(preview(i));
        persistence::saveProject(database, project);
    }
    database.commitTransaction();
    database.disconnect();
}

// Notes that a paint event reached the watched widget. The flag is not reset, so each opening
// needs a watcher of its own.
class FirstPaint : public QObject
{
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        // False passes the event on, so the table still paints itself.
        return false;
    }
    bool painted = false;
};

void OpenDialogToFirstPaint(benchmark::State& state)
{
    ApplicationDatabase application;
    if (!application.ready()) {
        state.SkipWithError("no application database");
        return;
    }
    // Filled once before the loop, so storing the projects is not timed.
    storeProjects(application, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        OpenProjectDialog dialog;
        // Declared after the dialog and so destroyed before it; Qt drops an event filter when the
        // filter object goes.
        FirstPaint watch;
        // An item view paints on its viewport, so the filter sits there and not on the view. It is
        // installed before show so that the first paint cannot slip past.
        dialog.findChild<StyledTableView*>(QStringLiteral("projectsTable"))->viewport()->installEventFilter(&watch);
        dialog.show();
        // The filter sees the event just before the table does, but the flag is tested after
        // processEvents returns, so the measured time includes the painting itself.
        while (!watch.painted)
            QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    state.counters["projects"] = static_cast<double>(state.range(0));
}

BENCHMARK(OpenDialogToFirstPaint)->Arg(0)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(5);
}

int main(int argc, char** argv)
{
    // A platform chosen in the environment is kept, which allows a run on a real screen. The
    // choice must be made before QApplication is constructed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // On Unix, QApplication takes the locale from the environment, so the decimal point for the C
    // number functions is restored after it.
    std::setlocale(LC_NUMERIC, "C");
    initUiResources();
    if (!Config::m_Instance)
        Config::m_Instance = new Config;
    // Put in place before any dialog exists; the controller takes ownership.
    CController::getController()->setPrompt(std::make_unique<SilentPrompt>());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
