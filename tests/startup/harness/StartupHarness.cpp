// A whole start-up with scripted boxes, for the start-up tests and the benchmark.
// Environment: PV_TRANSCRIPT (file of the boxes shown), PV_ANSWERS (button indices, comma
// separated), PV_INSTANCE_KEY, PV_RESOURCES (folder of the prepared database), PV_ENGINE
// ("none", "fails", "works": a stand-in engine that closes the main window once it is shown).

#include "TranscriptPrompt.h"

#include "Application/ApplicationInitializer.h"
#include "Shell/IRenderEngine.h"
#include "Application/SingleApplication.h"
#include "Application/StartupServices.h"
#include "ui/misc/MainWindow.h"

#include <QTimer>

#include <memory>

namespace
{
QString setting(const char* name)
{
    return QString::fromUtf8(qgetenv(name));
}

class StandInEngine : public IRenderEngine
{
public:
    explicit StandInEngine(bool works)
        : m_works(works)
    {
    }

    bool start(const Options&, QString& message) override
    {
        if (!m_works)
            message = QStringLiteral("No available renderers");
        return m_works;
    }

    bool startShaderSystem(QString&) override
    {
        // The application exists by now: close the main window as soon as it is shown.
        auto* watch = new QTimer(SingleApplication::instance());
        QObject::connect(watch, &QTimer::timeout, watch, [watch] {
            MainWindow* window = SingleApplication::instance()->mainWindow();
            if (!window || !window->isVisible())
                return;
            watch->stop();
            window->close();
        });
        watch->start(10);
        return true;
    }

    void setPixelRatio(qreal) override {}
    void setMainLightColor(const QColor&) override {}
    void setZoomSteps(int) override {}
    void stop() override {}

private:
    bool m_works;
};
}

int main(int argc, char** argv)
{
    const QString answers = setting("PV_ANSWERS");
    TranscriptPrompt prompt(setting("PV_TRANSCRIPT"),
                            answers.isEmpty() ? QStringList() : answers.split(QLatin1Char(',')));
    StartupServices services;
    services.prompt = &prompt;
    services.databasePrompt = &prompt;
    services.resourcesDirectory = setting("PV_RESOURCES");
    services.instanceKey = setting("PV_INSTANCE_KEY");
    const QString engine = setting("PV_ENGINE");
    if (engine == QLatin1String("fails") || engine == QLatin1String("works")) {
        const bool works = engine == QLatin1String("works");
        services.createEngine = [works] { return std::make_unique<StandInEngine>(works); };
    }
    return ApplicationInitializer::run(argc, argv, services);
}
