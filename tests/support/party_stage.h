// A story game paused on a flat stage with a party: members made as real fighters (with their planners
// at the same party index), four party records, the built data (fonts, pictures, item catalogue), the
// effect sounds played recorded, and frames of one screen run with the players' pushes.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../../tools/datagen/stage_writer.h"
#include "catalogue/party.h"
#include "chara/back.h"
#include "chara/human.h"
#include "chara/status.h"
#include "com/com_action.h"
#include "game/game_globals.h"
#include "game/screen_stage.h"
#include "shell/effect_sound.h"
#include "shell/effect_sound_table.h"
#include "shell/game_random.h"
#include "shell/inputconvert.h"
#include "stage/stage.h"
#include "story/party_slots.h"
#include "support/flat_stage.h"
#include "support/game_run.h"
#include "support/temp_dir.h"
#include "support/test_world.h"

namespace partytest {

struct Keys {
  int x = 0, y = 0, punch = 0, kick = 0, select = 0, start = 0;
};

struct PartyStage {
  CScreenStage& s;
  std::vector<int> sounds;

  // A benched member at x (side 0, its own controls) with its planner.
  Human* Member(const std::string& name, double x = 200) {
    testworld::FighterArgs f;
    f.name = name;
    f.side = 0;
    f.x = x;
    Human* h = testworld::NewFighter(f);
    Status& st = *h->status;
    st.mapColumns = s.stage->mapColumns;
    st.mapRows = s.stage->mapRows;
    st.screenX = x + s.scrollX;
    s.party.push_back(h);
    auto* planner = new COMAction();
    planner->fighter = h;
    s.partyComActions.push_back(planner);
    return h;
  }
  // Members seated in slots 0, 1, ... in the order given; the counts in force become players + partners.
  void Seat(std::vector<Human*> members, int players) {
    s.playerCount = players;
    s.comCount = int32_t(members.size()) - players;
    for (size_t k = 0; k < members.size(); ++k) story::PutIntoSlot(s, *members[k], int32_t(k), players);
  }
  // `count` members M0, M1, ... standing 40 apart from x 100, seated with `players` players, each with
  // 1000 money.
  std::vector<Human*> SeatedMembers(int count, int players) {
    std::vector<Human*> members;
    for (int k = 0; k < count; ++k) members.push_back(Member("M" + std::to_string(k), 100 + 40 * k));
    Seat(members, players);
    for (Human* m : members) m->status->party->money = 1000;
    return members;
  }
  void Keys(int who, const partytest::Keys& k) {
    Inputconvert& r = *s.inputs[size_t(who)];
    r.moveXPushed = int16_t(k.x);
    r.moveYPushed = int16_t(k.y);
    r.punchPushed = int16_t(k.punch);
    r.kickPushed = int16_t(k.kick);
    r.selectPushed = int16_t(k.select);
    r.startPushed = int16_t(k.start);
  }
  // One frame of the current mode's screen; pushes are cleared afterwards and the balloon wait counts
  // down as the frame dispatcher counts it.
  void Frame() {
    switch (s.mode) {
      case 11: s.GameSettingMenu(); break;
      case 51: s.SelectCompanions(); break;
      case 52: s.SelectWeapons(); break;
      case 21: s.NameEntry(); break;
      default: break;
    }
    ClearPushes();
    if (!s.speakWait.empty() && s.speakWait[0] > 0) --s.speakWait[0];
  }
  // Every player's pushes of the frame undone.
  void ClearPushes() {
    for (Inputconvert* r : s.inputs)
      r->moveXPushed = r->moveYPushed = r->punchPushed = r->kickPushed = r->selectPushed = r->startPushed = 0;
  }
  void Frame(int who, const partytest::Keys& k) {
    Keys(who, k);
    Frame();
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
  }
  int Count(int slot) const {
    int n = 0;
    for (int played : sounds) n += played == slot;
    return n;
  }
};

// A flat stage of 40 x 10 cells with a row of stand points.
inline stagegen::StageDesc Flat() {
  return testing_support::FlatStage(40, 10);
}

inline void WithParty(const std::function<void(PartyStage&)>& body, int pictureWidth = 1280) {
  testing_support::TempDir dir;
  testing_support::CopyBuiltData(dir.path());
  RunFrames(dir, 1, [&](CScreenStage& s) {
    dir.Write("Stages/Stage0-0.txt", stagegen::WriteStageFile(Flat()));
    s.DeleteStages();
    s.DeleteStageObjects();
    s.stage = new Stage(0, 0, false, false);
    ASSERT_EQ(s.stage->loadFailed, 0);
    SeedRandom(20240613);
    s.scrollX = 0;
    s.pictureInfo[1].bmWidth = pictureWidth;
    static const gdi::HDC none = nullptr;
    static const gdi::BITMAP noInfo{};
    s.background = new Back(nullptr, &none, &none, &noInfo, 0, 0, 0, 0, 0, -1, 0, 0, 0, 0, 0, 0);
    for (int i = 0; i < 4; ++i) s.parties.push_back(new Party);
    for (Inputconvert* r : s.inputs) *r = Inputconvert();
    s.modeFrame = s.menuPage = s.menuSlide = s.cursorX = s.cursorY = s.modeStep = 0;
    s.speakSpeed = 2;
    if (s.speakers.size() < 2) s.speakers.resize(2, nullptr);
    if (s.speakWait.size() < 2) s.speakWait.resize(2, 0);
    PartyStage party{s, {}};
    g_playWatcher = [&party](const EffectSound& sound, double, double, double) {
      for (int slot = 0; slot < kEffectSoundSlots; ++slot)
        if (g_effectSounds[slot] == &sound) party.sounds.push_back(slot);
    };
    body(party);
    g_playWatcher = nullptr;
    s.currentChara = nullptr;
    s.DeleteBalloons();
    s.DeleteStageObjects();
    g_partyHit = 0;
    g_soloPlay = 0;
  });
}

}  // namespace partytest
