#pragma once

// Stops the program, naming the first missing one, unless start-up has installed every host
// that lower modules reach through a seam of their own.
void requireInstalledHosts();
