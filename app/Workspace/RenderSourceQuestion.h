#pragma once

class IUserPrompt;

// The question asked when the layout shows no perspective view to render from;
// true for Yes.
bool askToSwitchToPerspective(IUserPrompt& prompt);
