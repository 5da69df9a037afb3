/*
 * Starts the 3D engine in two steps and takes it down again. start() brings up the session, then
 * applies the light and zoom options and sets the program-wide hooks; startShaderSystem() comes
 * after it. Messages kept during both steps supply the text when one fails. stop() clears the
 * hooks before it ends the session.
 */
#include "Application/OgreRenderEngine.h"

#include "Shell/ApplicationSettings.h"
#include "Tools/HoleUtils.h"

#include "Model/CBoard.h"

#include "Engine/OgreEngine.h"
#include "SettingsManager.h"
#include "Views/MeasurementTape.h"
#include "Views/ViewServices.h"

#include <OgreColourValue.h>

#include <QCoreApplication>

namespace {

// The board verification checks holes on a scratch render board, which needs the engine.
bool checkBoardHoles(CBoard& board, std::string& text)
{
    return HoleUtils::verifyHoles(board, &text);
}

} // namespace

OgreRenderEngine::OgreRenderEngine()
    : m_rendererIds(*ApplicationSettings::instance())
{
}

bool OgreRenderEngine::start(const Options& options, QString& message)
{
    // Drops what an earlier attempt left, so a failure reports only its own messages.
    m_kept = {};
    render::EngineSetup setup;
    setup.sink = std::make_unique<StartupMessageSink>(m_kept);
    setup.rendererIds = &m_rendererIds;
    // A failure returns before any of the hooks below are set.
    if (!m_session.startEngine(options.logFile, std::move(setup))) {
        message = reason(QCoreApplication::translate("OgreRenderEngine", "The 3D engine could not be started."));
        return false;
    }
    // Has to follow the session's start: without an engine the call does nothing.
    setMainLightColor(options.lightColor);
    setZoomSteps(options.zoomSteps);
    CBoard::setHoleCheck(checkBoardHoles);
    // No selection of its own: the views keep the engine's selection manager.
    m_viewTools = std::make_unique<render::ViewTools>();
    // The services get a raw pointer while m_viewTools keeps the ownership, so stop() uninstalls
    // it before the reset.
    render::ViewServices::install(nullptr, m_viewTools.get());
    render::MeasurementTape::instance()->setOverlay(&m_tapeOverlay);
    return true;
}

bool OgreRenderEngine::startShaderSystem(QString& message)
{
    if (!m_session.startShaderSystem()) {
        message = reason(QCoreApplication::translate("OgreRenderEngine", "The shader system could not be started."));
        return false;
    }
    m_kept.keeping = false;
    return true;
}

QString OgreRenderEngine::reason(const QString& fallback) const
{
    return m_kept.text.isEmpty() ? fallback : m_kept.text;
}

void OgreRenderEngine::setPixelRatio(qreal ratio)
{
    if (render::OgreEngine* engine = m_session.engine())
        engine->updatePixelRatio(ratio);
}

void OgreRenderEngine::setMainLightColor(const QColor& color)
{
    // The colour parts run from 0 to 1, so a red of 255 becomes 1.0; the alpha of the QColor is
    // not passed on.
    if (render::OgreEngine* engine = m_session.engine())
        engine->setMainLightColor(Ogre::ColourValue(color.redF(), color.greenF(), color.blueF()));
}

void OgreRenderEngine::setZoomSteps(int steps)
{
    render::SettingsManager::instance().zoomSteps = steps;
}

void OgreRenderEngine::stop()
{
    // The hooks go first because two of them point into this object; the tools are then freed
    // while the engine still runs.
    CBoard::setHoleCheck(nullptr);
    render::MeasurementTape::instance()->setOverlay(nullptr);
    render::ViewServices::install(nullptr, nullptr);
    m_viewTools.reset();
    m_session.stop();
}
