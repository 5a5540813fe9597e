#pragma once

// One pass of a waiting loop inside a handler: lets the window system repaint
// and timers tick, and rests a moment so the wait does not spin. Input from the
// child is held back until the wait is over, so no handler runs inside another.
void YieldToFramework();
