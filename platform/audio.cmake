target_sources(glimmerpage_core PRIVATE
  AudioLog.cpp
  SoundWav.cpp
  Sound_qt.cpp
  NotePlayer_fluidsynth.cpp
  Speech_flite.cpp
)
target_link_libraries(glimmerpage_core PRIVATE PkgConfig::FLUIDSYNTH)

# flite and its American English voice "slt" (package flite1-dev).
find_path(FLITE_INCLUDE_DIR flite/flite.h REQUIRED)
target_include_directories(glimmerpage_core PRIVATE ${FLITE_INCLUDE_DIR})
foreach(lib IN ITEMS flite_cmu_us_slt flite_usenglish flite_cmulex flite)
  find_library(FLITE_${lib} ${lib} REQUIRED)
  target_link_libraries(glimmerpage_core PRIVATE ${FLITE_${lib}})
endforeach()
