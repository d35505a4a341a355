#pragma once

#include "Bytes.h"

// The camera's picture: eight colour bars, 10 pixels wide, that move 2 columns right every frame.
// A frame is 60 rows of 80 pixels; each row goes out as one RigaVideo message.
class TestPattern {
public:
    void restart() { frame_ = row_ = 0; }
    Bytes nextRow();

private:
    unsigned frame_ = 0;
    unsigned row_ = 0;
};
