#pragma once

#include "Engine/IRendererIdStore.h"

class ApplicationSettings;

// Hands the 3D engine's start the renderer ids of the application settings.
class RendererIdSettings : public render::IRendererIdStore
{
public:
    explicit RendererIdSettings(ApplicationSettings& settings);

    int preferredRenderId() const override;
    void setCurrentRenderId(int id) override;

private:
    ApplicationSettings& m_settings;
};
