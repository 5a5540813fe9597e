#pragma once

// When the coloring window opens: the chime at volume 90 (sound on).
void playChime();

// After a page change from page `was` to page `now` (sound on): the random
// sound to its end when the change came from RANDOM, then the page-forward or
// page-back sound at volume 100. `randomClicked` is cleared once used.
void playPageTurnSounds(int was, int now, bool& randomClicked);
