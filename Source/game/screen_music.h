// Changing the screen's music: a piece still held is stopped and deleted first, so two pieces never play
// at once, and "Bgms/<name>.wav" with its loop-point file takes its place, looping unless told to wait.
#pragma once
#include <cstdio>

#include "game/screen_stage.h"
#include "shell/sound.h"

inline Sound* ChangeScreenMusic(CScreenStage& s, const char* name, bool play = true) {
  std::snprintf(s.pathBuffer, sizeof s.pathBuffer, "Bgms/%s.wav", name);
  std::snprintf(s.pathBuffer2, sizeof s.pathBuffer2, "Bgms/%s.txt", name);
  if (s.bgm) {
    s.bgm->Pause();
    delete s.bgm;
  }
  s.bgm = new Sound(s.pathBuffer, s.pathBuffer2);
  if (play) s.bgm->Play(true);
  return s.bgm;
}
