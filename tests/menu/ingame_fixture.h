// A running game object (the built data: fonts, sounds, catalogue) on which the tests of the in-game
// menus set the mode and the entry state themselves, add persons with their own bags, push the
// players' controls and call the screen's frame directly.
#pragma once
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "catalogue/party.h"
#include "chara/chara.h"
#include "chara/status.h"
#include "game/menus/menu_kit.h"
#include "game/screen_stage.h"
#include "shell/effect_sound.h"
#include "shell/effect_sound_table.h"
#include "shell/inputconvert.h"
#include "support/game_run.h"
#include "support/idle_chara.h"
#include "support/temp_dir.h"
#include "text/speak_chara.h"
#include "text/string_chara.h"

namespace ingame_test {

// What one player does in the coming frame: pushes (one frame) and holds (kept until changed).
struct Push {
  int x = 0, y = 0, punch = 0, kick = 0, select = 0, start = 0;
};

struct Menu {
  CScreenStage& s;
  std::deque<Party> parties;
  std::vector<int> sounds;  // effect-sound slots played, in order

  // A person of `side` (page side - 1 for side >= 1) with its own bag; kind 1 unless told otherwise.
  Chara* AddPerson(const std::string& name, int16_t side, int16_t kind = 1) {
    auto* chara = new testing_support::IdleChara<Chara>();
    Status& st = *chara->status;
    st.name = name;
    st.side = side;
    st.kind = kind;
    st.hudSlot = int16_t(side - 1);
    st.growth.fill(1);
    parties.emplace_back();
    st.party = &parties.back();
    s.charas.push_back(chara);
    return chara;
  }
  static Status& St(Chara* c) { return *c->status; }

  // Pushes of player `who` this frame; holds stay until changed.
  void Set(int who, const Push& p) {
    Inputconvert& r = *s.inputs[size_t(who)];
    r.moveXPushed = int16_t(p.x);
    r.moveYPushed = int16_t(p.y);
    r.punchPushed = int16_t(p.punch);
    r.kickPushed = int16_t(p.kick);
    r.selectPushed = int16_t(p.select);
    r.startPushed = int16_t(p.start);
  }
  void Hold(int who, int x, int y) {
    s.inputs[size_t(who)]->moveXHeld = int16_t(x);
    s.inputs[size_t(who)]->moveYHeld = int16_t(y);
  }
  // One frame of the current mode's screen; the pushes are cleared afterwards, the balloon wait counts
  // down as the frame dispatcher counts it.
  void Frame() {
    switch (s.mode) {
      case 3: s.ItemMenu(); break;
      case 4: s.StatusMenu(); break;
      case 5: s.GrowthMenu(); break;
      case 6: s.SkillMenu(); break;
      case 7: s.SpecialEquipMenu(); break;
      case 9: s.TacticsMenu(); break;
      case 10: s.EstablishMenu(); break;
      case 12: s.ReviveTeams(); break;
      case 21: s.NameEntry(); break;
      case -9: s.EditMode(); break;
      case -3: s.KeyConfigMenu(); break;
      case -2: s.PlayerSetupMenu(); break;
      default: break;
    }
    for (Inputconvert* r : s.inputs)
      r->moveXPushed = r->moveYPushed = r->punchPushed = r->kickPushed = r->selectPushed = r->startPushed = 0;
    if (!s.speakWait.empty() && s.speakWait[0] > 0) --s.speakWait[0];
  }
  // A frame with player `who`'s pushes.
  void Frame(int who, const Push& p) {
    Set(who, p);
    Frame();
  }
  int Count(int slot) const {
    int n = 0;
    for (int played : sounds) n += played == slot;
    return n;
  }
  uint32_t Pixel(int x, int y) const { return s.backDC->bitmap->PixelColor(x, y) & 0xFFFFFF; }
  // The colour of the empty picture at height y: the band between 80 and 400, near black elsewhere.
  static gdi::COLORREF Ground(int y) { return y >= 80 && y < 400 ? gdi::RGB(27, 63, 95) : gdi::RGB(5, 5, 5); }
  // Whether the cells at (x, y) hold exactly `text` as `painter` draws it on the empty picture: the
  // cells are painted over with the empty picture and the text drawn there, and the two pictures compared.
  bool Shows(int x, int y, const std::string& text, StringChara* painter = nullptr) {
    if (!painter) painter = s.stringCharas[0];
    const int width = int(text.size() / 2) * 16;
    std::vector<uint32_t> before;
    for (int dy = 0; dy < 16; ++dy)
      for (int dx = 0; dx < width; ++dx) before.push_back(Pixel(x + dx, y + dy));
    menukit::FillPanel(s, Ground(y), x, y, x + width + 1, y + 17);
    painter->DrawString(s.backDC, text, x, y);
    size_t i = 0;
    bool same = true;
    for (int dy = 0; dy < 16; ++dy)
      for (int dx = 0; dx < width; ++dx) same = same && before[i++] == Pixel(x + dx, y + dy);
    return same;
  }
  // Whether the cells at (x, y) show nothing but the empty picture (`cells` cells wide).
  bool Blank(int x, int y, int cells = 1) const {
    for (int dy = 0; dy < 16; ++dy)
      for (int dx = 0; dx < 16 * cells; ++dx)
        if (Pixel(x + dx, y + dy) != Ground(y + dy)) return false;
    return true;
  }
};

// Runs the body on a game object in `mode`, with `players` players and `partners` partners, the
// entry state the pause menu leaves (cursors, slide and page 0, the blink at 0, no balloons).
// `systemText`, when given, replaces the data folder's system.txt (to choose the drawing mode).
inline void WithMenu(int mode, int players, int partners, const std::function<void(Menu&)>& body,
                     const std::string& systemText = "") {
  testing_support::TempDir dir;
  testing_support::CopyBuiltData(dir.path());
  if (!systemText.empty()) dir.Write("system.txt", systemText);
  RunFrames(dir, 1, [&](CScreenStage& s) {
    Menu menu{s, {}, {}};
    g_playWatcher = [&menu](const EffectSound& sound, double, double, double) {
      for (int slot = 0; slot < kEffectSoundSlots; ++slot)
        if (g_effectSounds[slot] == &sound) menu.sounds.push_back(slot);
    };
    s.mode = mode;
    s.playerCount = players;
    s.comCount = partners;
    s.menuSlide = s.menuPage = s.cursorX = s.cursorY = s.modeStep = s.modeFrame = 0;
    s.repeatDelayX = s.repeatDelayY = 0;
    s.stageNumber = 3;
    if (s.speakers.size() < 2) s.speakers.resize(2, nullptr);
    if (s.speakWait.size() < 2) s.speakWait.resize(2, 0);
    for (Inputconvert* r : s.inputs) *r = Inputconvert();
    body(menu);
    g_playWatcher = nullptr;
    for (auto it = s.charas.rbegin(); it != s.charas.rend(); ++it) delete *it;
    s.charas.clear();
    s.currentChara = nullptr;
    s.DeleteBalloons();
  });
}

}  // namespace ingame_test
