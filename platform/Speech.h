#pragma once

#include <QString>

// Reads text aloud with the system's speech engine; silent when there is no
// engine or no audio device.
namespace Speech {
// With `interrupt`, speech still going on stops and `text` is read from its start.
void Speak(const QString& text, bool interrupt);
}
