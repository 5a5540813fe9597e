#pragma once

#include <QStringList>

// What the sound, note and speech wrappers were asked to do, one line per
// request, so that tests can check it without a sound card. Off unless a
// test turns it on.
//   "sound aSound.wav volume 90"
//   "note 50 velocity 127 instrument 9"
//   "speak interrupt <text>"
namespace AudioLog {
void setEnabled(bool enabled);
bool enabled();
void record(const QString& line);
QStringList lines();
void clear();
}
