// The fight clock, the end of a fight and the versus places.
#include "play/fight_end.h"

#include <cstdio>

#include "catalogue/family.h"
#include "chara/chara.h"
#include "chara/status.h"
#include "game/game_globals.h"
#include "game/screen_stage.h"
#include "play/event_lines.h"
#include "play/spawn_fighter.h"
#include "shell/effect_sound.h"
#include "shell/effect_sound_table.h"
#include "shell/sound.h"

namespace play {

namespace {

// A null slot plays nothing.
void PlayEffect(int slot) {
  if (EffectSound* effect = g_effectSounds[slot]) effect->Play(false);
}

bool InPlay(const Status& st) { return !st.outOfPlay; }

// In story play the fight is over when no player is in play. Versus with duelMode 0 counts only
// kind-1 persons in play. Other duel modes end unless a player-side person is in play and an
// enemy-side person exists.
bool Finished(const CScreenStage& s) {
  const auto& c = s.charas;
  if (!g_versus) {
    if (s.playerCount < 1) return true;
    for (const Chara* ch : c)
      if (ch->status->playerNo >= 1 && InPlay(*ch->status)) return false;
    return true;
  }
  if (s.duelMode == 0) {
    // Over when every person still in play belongs to one side, or nobody is left.
    bool first = true;
    int16_t side = 0;
    for (const Chara* ch : c) {
      const Status& st = *ch->status;
      if (st.kind != 1 || !InPlay(st)) continue;
      if (first) {
        side = st.side;
        first = false;
      } else if (st.side != side) {
        return false;
      }
    }
    return true;
  }
  bool playersLeft = false, enemiesExist = false;
  for (const Chara* ch : c) {
    const Status& st = *ch->status;
    if (st.kind != 1) continue;
    if (st.side >= 1 && InPlay(st)) playersLeft = true;
    if (st.side < 0) enemiesExist = true;  // beaten ones still on the stage count
  }
  return !(playersLeft && enemiesExist);
}

void AddClockToTotal(CScreenStage& s) {
  // Totals are bytes with one carry each, so clock parts below 60 are assumed. Example: total
  // frames 50 plus clock frames 15 give 65, leaving 5 and carrying one second. Minutes take no
  // carry.
  s.totalTimeFrames = uint8_t(s.totalTimeFrames + s.fightClockFrames);
  if (s.totalTimeFrames >= 60) {
    s.totalTimeSeconds += 1;
    s.totalTimeFrames = uint8_t(s.totalTimeFrames - 60);
  }
  s.totalTimeSeconds = uint8_t(s.totalTimeSeconds + s.fightClockSeconds);
  if (s.totalTimeSeconds >= 60) {
    s.totalTimeMinutes += 1;
    s.totalTimeSeconds = uint8_t(s.totalTimeSeconds - 60);
  }
  s.totalTimeMinutes = int16_t(s.totalTimeMinutes + s.fightClockMinutes);
}

void EndVersusFight(CScreenStage& s) {
  s.mode = -8;
  // A draw holds the result 270 frames, a finish 240.
  s.fightEndCount = s.fightDraw ? 270 : 240;
  StartMusicOnce(s, s.fightDraw ? "Bgms/DuelDraw.wav" : "Bgms/DuelFinish.wav");
  if (s.duelMode == 1)
    for (const Chara* ch : s.charas) {
      const Status& st = *ch->status;
      if (st.kind != 1 || st.side < 1) continue;
      // The score list grows to the side it is asked for.
      if (s.duelScores.size() < size_t(st.side)) s.duelScores.resize(size_t(st.side), 0);
      // Side n adds its versusPoints at index n-1.
      s.duelScores[size_t(st.side - 1)] = int16_t(s.duelScores[size_t(st.side - 1)] + st.versusPoints);
    }
  AddClockToTotal(s);
}

void StartDefeatMusic(CScreenStage& s) {
  s.partyDefeated = 1;
  // CheckFightEnd and CheckAreaLeave wait while this music plays and the delay is nonzero.
  s.defeatDelay = 300;
  StartMusicOnce(s, "Bgms/Lose.wav");
}

// With the boss music over a beaten party, the family on this section says its defeat lines one
// balloon at a time before the defeat music.
void SayDefeatLines(CScreenStage& s) {
  s.mode = 0;
  for (size_t i = 0; i < s.families.size(); ++i) {
    Family& f = *s.families[i];
    if (f.stageNo != s.stageNumber || f.areaNo != s.areaNumber) continue;
    // Past the last line, the code waits for the balloons to clear, then marks the speech done and
    // starts the defeat music. The next frame then takes the leaving branch of CheckFightEnd.
    if (s.eventIndex < 0 || size_t(s.eventIndex) >= f.lines3.size()) {
      if (!s.balloons.empty()) continue;
      s.defeatSpeechDone = 1;
      s.eventIndex = 0;
      StartDefeatMusic(s);
      continue;
    }
    if (!s.balloons.empty()) continue;
    const int32_t v = f.lines3[size_t(s.eventIndex)];
    s.eventIndex += 1;
    // A member index outside the members is skipped; the next line comes in the next quiet frame.
    const int32_t m = v % 10;
    if (m < 0 || size_t(m) >= f.members.size()) continue;
    const int32_t person = ReplacePresetCharacter(s, f.members[size_t(m)]);
    if (person < 0 || size_t(person) >= s.charaNames.size()) continue;
    s.SpeakEventLine(s.charaNames[size_t(person)], v / 10, f.speech);
  }
}

}  // namespace

// Only the first music is released. The second stays paused for later use.
void StartMusicOnce(CScreenStage& s, const char* file) {
  if (s.bgm) s.bgm->Pause();
  if (s.bgm2) s.bgm2->Pause();
  delete s.bgm;
  std::snprintf(s.pathBuffer, sizeof s.pathBuffer, "%s", file);
  s.bgm = new Sound(s.pathBuffer);
  s.bgm->Play(false);
}

void RunFightClock(CScreenStage& s) {
  // The bytes wrap below zero, so 250 or more detects a borrow. For example, frames at 0 become
  // 255, then reset to 59 with one second taken.
  if (g_host) {
    s.fightClockFrames = uint8_t(s.fightClockFrames - 1);
    if (s.fightClockFrames >= 250) {
      s.fightClockFrames = 59;
      s.fightClockSeconds = uint8_t(s.fightClockSeconds - 1);
      if (s.fightClockSeconds >= 250) {
        s.fightClockSeconds = 59;
        s.fightClockMinutes -= 1;
      }
    }
    // In the last minute, as each second starts, seconds 3 to 1 play the count sound, and 0 plays
    // the time-out sound and forces a draw.
    if (s.fightClockMinutes == 0 && s.fightClockFrames == 59) {
      if (s.fightClockSeconds >= 1 && s.fightClockSeconds <= 3) PlayEffect(71);
      if (s.fightClockSeconds == 0) {
        PlayEffect(72);
        s.fightDraw = 1;
      }
    }
  } else if (s.duelMode == 1) {
    s.fightClockFrames += 1;
    if (s.fightClockFrames >= 60) {
      s.fightClockFrames = 0;
      s.fightClockSeconds += 1;
      if (s.fightClockSeconds >= 60) {
        s.fightClockSeconds = 0;
        s.fightClockMinutes += 1;
      }
    }
  }
}

void CheckFightEnd(CScreenStage& s) {
  // A draw ends the fight even with both sides still standing.
  if (!Finished(s) && !s.fightDraw) return;
  if (g_versus) {
    EndVersusFight(s);
    return;
  }
  // Without the boss music, the defeat music starts at once.
  if (!s.partyDefeated && !s.bgm2Active) {
    StartDefeatMusic(s);
    return;
  }
  // Here the party is defeated, or the defeat speech is done, or no family exists. Once the music
  // stops or the delay runs out, every player is marked as gone through an exit, which
  // CheckAreaLeave takes as leaving. Otherwise the boss family's defeat lines are still to come.
  if (s.partyDefeated || !s.bgm2Active || s.defeatSpeechDone || s.families.empty()) {
    if ((s.bgm && s.bgm->IsPlaying()) && s.defeatDelay != 0) return;
    for (Chara* ch : s.charas) {
      Status& st = *ch->status;
      if (st.playerNo < 1) continue;
      st.areaChanged = 1;
      st.destination = {0, 0, 0};
    }
    return;
  }
  SayDefeatLines(s);
}

void TakeFallenOutOfPlay(CScreenStage& s) {
  if (g_versus) return;
  for (Chara* ch : s.charas) {
    Status& st = *ch->status;
    if (st.kind == 1 && st.fallen) st.outOfPlay = 1;
  }
}

// Only persons with no place yet are placed. Each one placed in a frame gets the current nextRank,
// and the next one a place lower.
void PlaceVersusDropOuts(CScreenStage& s) {
  if (!g_versus) return;
  for (Chara* ch : s.charas) {
    Status& st = *ch->status;
    if (st.kind != 1 || !st.outOfPlay || st.resultMark != 0) continue;
    st.resultMark = s.nextRank;
    s.nextRank = uint8_t(s.nextRank - 1);
    st.resultByte1 = s.fightClockFrames;
    st.resultByte2 = s.fightClockSeconds;
    st.resultValue = s.fightClockMinutes;
  }
}

}  // namespace play
