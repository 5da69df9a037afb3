#pragma once

#include "Shell/IRenderEngine.h"
#include "Shell/RendererIdSettings.h"
#include "Shell/StartupMessageSink.h"

#include "Engine/EngineSession.h"
#include "Views/MeasurementTapeOverlay.h"
#include "Views/ViewTools.h"

#include <memory>

// The program's 3D engine behind the start-up's seam: the engine itself with the views' tools,
// then the hidden first window with the run-time shader system.
class OgreRenderEngine : public IRenderEngine
{
public:
    OgreRenderEngine();

    bool start(const Options& options, QString& message) override;
    bool startShaderSystem(QString& message) override;
    void setPixelRatio(qreal ratio) override;
    void setMainLightColor(const QColor& color) override;
    void setZoomSteps(int steps) override;
    void stop() override;

private:
    QString reason(const QString& fallback) const;

    RendererIdSettings m_rendererIds;
    StartupMessageSink::Kept m_kept; // outlives the session's sink
    render::EngineSession m_session;
    // The views' editors; they go before the engine stops.
    std::unique_ptr<render::ViewTools> m_viewTools;
    // Where the tape measure draws; uninstalled before the engine stops.
    render::MeasurementTapeOverlay m_tapeOverlay;
};
