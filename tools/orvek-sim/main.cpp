// orvek-sim: a stand-in for the Orvek robot on a pseudo-terminal, for end-to-end tests and demos.

#include "ControlPipe.h"
#include "ExitSignals.h"
#include "Log.h"
#include "Options.h"
#include "PtyLink.h"
#include "Simulator.h"

#include <cstdio>
#include <memory>
#include <stdexcept>

int main(int argc, char** argv) {
    Options options;
    std::string error;
    if (!parseOptions(argc, argv, options, error)) {
        std::fprintf(stderr, "orvek-sim: %s\n%s\n", error.c_str(), usage());
        // A bad command line exits with 2, setup failures with 1.
        return 2;
    }
    if (options.clockMicroseconds) logMonotonicMicroseconds();
    const int signalFd = watchExitSignals();
    if (signalFd < 0) {
        std::perror("orvek-sim: pipe");
        return 1;
    }
    try {
        // link is destroyed when run returns or a throw leaves the block, and its destructor
        // closes the line and removes the COMn link.
        PtyLink link(options.dir, options.port);
        std::unique_ptr<ControlPipe> pipe;
        if (!options.controlPipe.empty()) pipe = std::make_unique<ControlPipe>(options.controlPipe);
        // -1 tells the Simulator there is no pipe, when --controllo was not given.
        Simulator simulator(options, link, signalFd, pipe ? pipe->fd() : -1);
        return simulator.run();
    } catch (const std::runtime_error& e) {
        std::fprintf(stderr, "orvek-sim: %s\n", e.what());
        return 1;
    }
}
