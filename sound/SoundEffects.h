#pragma once

#include <functional>

// When the coloring window opens: the chime at volume 90 (sound on).
void playChime();

// After a page change from page `was` to page `now` (sound on): the random
// sound to its end when the change came from RANDOM, then the page-forward or
// page-back sound at volume 100. `randomClicked` is cleared once used.
// Other events run while the random sound plays: when `stillWanted` then says
// no (the window that turned the page has closed), nothing more is touched or
// played and the result is false.
bool playPageTurnSounds(int was, int now, bool& randomClicked, const std::function<bool()>& stillWanted);
