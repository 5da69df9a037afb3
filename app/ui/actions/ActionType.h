#pragma once

// Names of the named actions that the workspace window keeps in its tables of measurement and
// insertion actions.
namespace ActionType
{
constexpr const char* kShowResizePoints = "kShowResizePoints";
constexpr const char* kShowCornerPoints = "kShowCornerPoints";
constexpr const char* kShowPointOfOrigin = "kShowPointOfOrigin";
constexpr const char* kShowMeasurementTape = "kShowMeasurementTape";
constexpr const char* kSwitchDistancesRelativesToProject = "kSwitchDistancesRelativesToProject";
}
