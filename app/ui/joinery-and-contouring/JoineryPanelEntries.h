#pragma once

class DockFormFactory;

// The dock's entries for the joinery and edge-profile setup panels.
namespace JoineryPanelEntries {

void addTo(DockFormFactory& factory);

} // namespace JoineryPanelEntries
