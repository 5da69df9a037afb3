#pragma once

class IOpenSetup;
class IUserPrompt;

// A way out of the project (save, close, open another) meeting a tool setup that holds what the
// user set: one box asks to add it, drop it or go back to it; a setup that cannot add what it
// holds says why and offers only dropping it or going back.
namespace SetupWayOut {

// True when the way out may go on: the setup held nothing, or what it held was added or dropped.
bool take(IOpenSetup& setup, IUserPrompt& prompt);

} // namespace SetupWayOut
