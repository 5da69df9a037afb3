#pragma once

// Setup values of one joinery or edge-profile page, kept by name in the configuration.
struct Preset
{
    double BoxStop1 = 0.0;
    double BoxLength = 0.0;
    double BoxStop2 = 0.0;
    double BoxShoulder1 = 0.0;
    double BoxRadius = 0.0;
    double BoxShoulder2 = 0.0;
    double BoxHorizontal = 0.0;
    bool IsJoinery = false;
    int TabIndex = 0;
};
