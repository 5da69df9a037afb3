#include "Shell/RendererIdSettings.h"

#include "Shell/ApplicationSettings.h"

RendererIdSettings::RendererIdSettings(ApplicationSettings& settings)
    : m_settings(settings)
{
}

int RendererIdSettings::preferredRenderId() const
{
    return m_settings.preferredRenderId();
}

void RendererIdSettings::setCurrentRenderId(int id)
{
    m_settings.setCurrentRenderId(static_cast<ApplicationSettings::eRenderID>(id));
}
