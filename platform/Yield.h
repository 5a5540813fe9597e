#pragma once

#include <chrono>

// One pass of a loop inside a handler: lets the window system repaint and
// timers tick. Input from the child is held back until the loop is over, so no
// handler runs inside another. A loop that waits for something outside the
// program (a sound to end) rests a moment per pass instead of spinning.
void YieldToFramework(std::chrono::milliseconds rest = std::chrono::milliseconds(0));
