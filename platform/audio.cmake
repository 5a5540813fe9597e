target_sources(glimmerpage_core PRIVATE
  AudioLog.cpp
  SoundWav.cpp
  Sound_qt.cpp
  NotePlayer_fluidsynth.cpp
  Speech_qt.cpp
)
target_link_libraries(glimmerpage_core PRIVATE PkgConfig::FLUIDSYNTH)
