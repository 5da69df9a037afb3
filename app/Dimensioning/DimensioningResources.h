#pragma once

// Registers the dimensioning tool's icons and style; they live in a static module, so they
// must be registered before the first use. Idempotent.
void initDimensioningResources();
