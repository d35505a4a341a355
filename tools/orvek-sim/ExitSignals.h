#pragma once

// SIGTERM and SIGINT become a readable byte on the returned descriptor, so the poll() loop can end
// normally and remove the link. SIGPIPE is ignored. Returns -1 on failure.
int watchExitSignals();
