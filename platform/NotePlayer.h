#pragma once

// Plays single notes on a General MIDI instrument. All note players of the run
// share one synthesizer; with no audio server or no soundfont they are silent.
class NotePlayer
{
public:
    NotePlayer();

    // General MIDI instrument number counted from 1 (9 is the celesta).
    void Instrument(int instrument);
    int instrument() const { return m_instrument; }
    // Starts `note` (a MIDI note number) at `velocity` 1..127; velocity 0 stops it.
    void PlayNote(int note, int velocity);

private:
    int m_instrument = 1;
};
