#pragma once
// The link as the windows get it: commands go out on it (ComandiOrvek), the robot's answer is awaited
// within its bound, status-bar panel 3 shows what happened, and the bytes waiting to be read can be
// dropped. The port and the receive buffer stay inside the link.
#include "link/AttesaRisposta.h"
#include "link/CanaleComandi.h"

class LineaRobot : public CanaleComandi, public AttesaRisposta {
public:
    // Drops what waits at the port and what the receive buffer holds.
    virtual void scartaInArrivo() = 0;
};
