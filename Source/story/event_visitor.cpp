// A visitor scene: a townsperson comes onto the stage where the player's fighter can see it, the two
// face each other and talk in turn (Punch or Kick moves on to the next line), and at the end the
// scene's switches are set, the townsperson leaves and the stage music comes back.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "chara/background/neutral_human.h"
#include "chara/chara.h"
#include "chara/status.h"
#include "game/menus/menu_kit.h"
#include "game/screen_stage.h"
#include "game/story_switches.h"
#include "play/event_lines.h"
#include "play/scenario_processes.h"
#include "play/townspeople.h"
#include "shell/sound.h"
#include "stage/stage.h"
#include "text/speak_chara.h"
#include "text/speech.h"

namespace {

const std::string kVisitorOpenBracket = "\x81\x75";
constexpr int16_t kTalking = 9, kListening = 10;
constexpr int32_t kTalkCycle = 14;  // frames of the talking pose's cycle

// The player's fighter: the last chara of side 1.
Chara* PlayerFighter(const CScreenStage& s) {
  Chara* p = nullptr;
  for (Chara* c : s.charas)
    if (c->status->side == 1) p = c;
  return p;
}

// The scene's row of the townsperson tables, or -1 when the talk row or the townsperson lacks its data.
int32_t VisitorRow(const CScreenStage& s) {
  const int32_t t = s.eventTalkRow;
  if (t < 0 || size_t(t) >= s.eventTalkRows.size() || s.eventTalkRows[size_t(t)].empty()) return -1;
  const int32_t p = s.eventTalkRows[size_t(t)][0];
  if (p < 0 || size_t(p) >= s.neutralCharaRows.size() || size_t(p) >= s.neutralCharaNames.size()) return -1;
  if (s.neutralCharaRows[size_t(p)].size() < 6) return -1;
  return p;
}

// The first follower area lying wholly in view, else area 0.
int32_t AreaInView(const CScreenStage& s) {
  const Stage& stage = *s.stage;
  const int32_t left = int32_t(std::trunc(-s.scrollX * 0.0625));
  const int32_t right = int32_t(std::trunc((640 - s.scrollX) * 0.0625));
  for (size_t u = 0; u < stage.followerCol1.size() && u < stage.followerCol2.size(); ++u)
    if (left <= stage.followerCol1[u] - stage.outsideLeft && stage.followerCol2[u] - stage.outsideLeft <= right)
      return int32_t(u);
  return 0;
}

// Brings the townsperson onto the stage beside the player's fighter and turns the two to each other.
void Arrive(CScreenStage& s, Chara& player, int32_t p) {
  play::TownspersonLook look = play::NeutralRowLook(s, p);
  // Where the player stands until the placement below finds a follower area.
  look.x = player.status->x, look.y = player.status->y, look.z = player.status->z;
  Chara* v = play::NewTownsperson(s, look);
  s.charas.push_back(v);
  s.visitor = v;
  if (s.stage) {
    v->ResetForStage(s.stage->mapColumns, s.stage->mapRows);
    s.stage->PlaceInFollowerArea(*v->status, AreaInView(s));
  }
  const bool playerRight = player.status->x > v->status->x;
  player.status->facing = playerRight ? 0 : 1;
  v->status->facing = playerRight ? 1 : 0;
  if (s.stage)
    for (Chara* c : s.charas)
      if (c->status->shadowOff == 0) s.stage->MoveChara(*c->status, uint16_t(s.accelType));
}

void Speak(CScreenStage& s, Chara& player, Chara& visitor, int32_t code) {
  const Speech* store = s.speeches.size() > 1 ? s.speeches[1] : nullptr;
  const int32_t n = code / 10;
  // A line the store does not have is passed over.
  if (!store || n < 0 || size_t(n) >= store->texts.size()) return;
  const bool playerSpeaks = code % 10 == 0;
  const std::string& name = playerSpeaks ? player.status->name : visitor.status->name;
  player.status->movestate = playerSpeaks ? kTalking : kListening;
  visitor.status->movestate = playerSpeaks ? kListening : kTalking;
  std::string line = name + kVisitorOpenBracket + store->Text(n), second;
  CScreenStage::ExpandSpeechLine(line, second, name, player.status->name);
  s.balloons.push_back(new SpeakChara(s.StageFont(), line, second));
  play::PlayLineVoice(n);
  menukit::StartBalloonWait(s);
}

void EndScene(CScreenStage& s) {
  for (Chara* c : s.charas) c->status->areaEntryFlag = 0, c->status->movestate = 0;
  if (s.processRow >= 0 && size_t(s.processRow) < s.processSetRows.size())
    for (int16_t sw : s.processSetRows[size_t(s.processRow)]) RaiseSwitch(s, sw);
  // The townsperson goes by identity: whatever stands behind it in the list stays.
  for (size_t i = 0; i < s.charas.size(); ++i)
    if (s.charas[i] == s.visitor) {
      s.DestroyChara(i);
      break;
    }
  s.visitor = nullptr;
  delete s.bgm;
  std::snprintf(s.pathBuffer, sizeof s.pathBuffer, "Bgms/Stage%d.wav", int(s.nextStage));
  std::snprintf(s.pathBuffer2, sizeof s.pathBuffer2, "Bgms/Stage%d.txt", int(s.nextStage));
  s.bgm = new Sound(s.pathBuffer, s.pathBuffer2);
  s.bgm->Play(true);
  s.eventIndex = 0;
  s.processRow = 0;
  s.eventTalkRow = 0;
  s.mode = 0;
}

}  // namespace

void CScreenStage::PlayEventVisitor() {
  using namespace menukit;
  const MenuControls in = FirstActiveControls(inputs, PlayerRecords(*this),
                                              kMoveXPushed | kMoveYPushed | kPunch | kKick | kSelect | kStart,
                                              kPunch | kKick);
  if (in.punchPushed || in.kickPushed) DeleteBalloonList(balloons);

  Chara* player = PlayerFighter(*this);
  if (firstFrame) {
    firstFrame = 0;
    eventIndex = 0;
    const int32_t p = VisitorRow(*this);
    if (player && p >= 0) Arrive(*this, *player, p);
  }
  // Without the player's fighter or the townsperson there is nobody to talk: the scene ends at once.
  if (mode == 32) {
    if (!player || !visitor) {
      EndScene(*this);
    } else {
      static const std::vector<int32_t> kNoLines;
      const std::vector<int32_t>& lines =
          eventTalkRow >= 0 && size_t(eventTalkRow) < eventTalkLines.size() ? eventTalkLines[size_t(eventTalkRow)]
                                                                            : kNoLines;
      if (balloons.empty()) {
        if (eventIndex >= 0 && size_t(eventIndex) < lines.size())
          Speak(*this, *player, *visitor, lines[size_t(eventIndex++)]);
        else
          EndScene(*this);
      }
    }
  }

  for (Chara* c : charas) {
    c->Tick();
    if (c->status->movestate == kTalking && c->status->count <= 0) c->status->count = kTalkCycle;
    c->SelectPose();
  }
  UpdateCamera();
  stageStarting = 0;
  AdvanceBlink(modeFrame);
}
