#pragma once

// Registers the main views' resources (tool button arrows, view-count pictures, the count
// dialog's style); they live in a static module, so they must be registered before the first
// use. Idempotent.
void initMainViewResources();
