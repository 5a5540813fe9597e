#pragma once

#include <QString>

// Reads text aloud with the system's speech engine; silent when there is no
// engine or no audio device. A sentence is prepared away from the event loop
// and starts playing once it is ready; the caller never waits for it.
namespace Speech {
// With `interrupt`, speech still going on or still being prepared stops and
// `text` is read from its start; without it, `text` follows what is being read.
void Speak(const QString& text, bool interrupt);
// Stops what is being read and drops what is still being prepared or waiting:
// nothing asked for before is heard.
void Stop();
}
