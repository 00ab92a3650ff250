// The control output: jump buttons over the frames of a request, the timed step, the carrying and
// holding overrides, held moves, hold fire, a downed fighter, the defeat line and the battle lines.
#include <memory>
#include <string>

#include "com/ground_rig.h"
#include "com/planner_controls.h"
#include "shell/effect_sound.h"
#include "shell/game_random.h"
#include "shell/sound_fixture.h"
#include "shell/startup_objects.h"
#include "shell/system_settings.h"
#include "support/temp_dir.h"
#include "support/wave_bytes.h"
#include "text/speak_chara.h"
#include "text/speech.h"

namespace comtest {
namespace {

// One output frame after the set-up's clearing of the controls.
void Frame(Rig& r) {
  // Clearing first means every value read afterwards was written by OutputControls in this frame
  // alone, never carried over from the previous frame.
  comcontrols::ClearAll(*r.in);
  r.planner.OutputControls();
}

// A full jump press shows as 4 (punch and kick both pushed and held). Nothing pressed shows as 0.
int Buttons(const Inputconvert& in) { return in.punchPushed + in.kickPushed + in.punchHeld + in.kickHeld; }

TEST(ControlOutput, AKindOneRequestPressesForOneFrameAndEndsOnTheGround) {
  // Still on the ground in the next frame: the request ends there without a second press.
  Rig r;
  r.Place(300, 5);
  r.planner.jumpKind = 1;
  // First frame of the request: both buttons are pushed and held, and jumpPressed records that the
  // press happened.
  Frame(r);
  EXPECT_EQ(Buttons(*r.in), 4);
  EXPECT_EQ(r.planner.jumpPressed, 1);
  // Still on the ground after the press, so the request ends here: jumpKind and jumpPressed go
  // back to 0 without a second press.
  Frame(r);
  EXPECT_EQ(Buttons(*r.in), 0);
  EXPECT_EQ(r.planner.jumpKind, 0);
  EXPECT_EQ(r.planner.jumpPressed, 0);

  // Airborne: nothing held in the air, the end comes with the landing.
  r.planner.jumpKind = 1;
  Frame(r);
  // Movestate 3 with z 20 keeps the fighter airborne for the five frames below, so the request
  // stays open and presses nothing.
  r.s->movestate = 3;
  r.s->z = 20;
  for (int i = 0; i < 5; ++i) {
    Frame(r);
    EXPECT_EQ(Buttons(*r.in), 0);
    EXPECT_EQ(r.planner.jumpKind, 1);
  }
  // Landing (movestate 5, z 0) is what closes an airborne kind-one request.
  r.s->movestate = 5;
  r.s->z = 0;
  Frame(r);
  EXPECT_EQ(r.planner.jumpKind, 0);
  EXPECT_EQ(Buttons(*r.in), 0);
}

TEST(ControlOutput, AKindTwoRequestHoldsUntilEightFramesAfterThePress) {
  Rig r;
  r.Place(300, 5);
  r.planner.jumpKind = 2;
  Frame(r);
  EXPECT_EQ(Buttons(*r.in), 4);
  // The hold counter starts at 7 and drops by one each frame. The buttons stay held on loop frames
  // 1 to 7, and after ten frames the counter is 7 - 10 = -3.
  EXPECT_EQ(r.planner.jumpHoldCount, 7);
  r.s->movestate = 3;
  r.s->z = 10;
  r.s->moveZ = 5;  // rising
  for (int frame = 1; frame <= 10; ++frame) {
    Frame(r);
    const int16_t held = frame < 8 ? 1 : 0;
    EXPECT_EQ(r.in->punchHeld, held) << frame;
    EXPECT_EQ(r.in->kickHeld, held) << frame;
    EXPECT_EQ(r.in->punchPushed + r.in->kickPushed, 0) << frame;
  }
  EXPECT_EQ(r.planner.jumpHoldCount, -3);
}

TEST(ControlOutput, AFallingFighterWithAnAirJumpPressesAgain) {
  struct Case {
    int32_t kind;
    uint8_t airJump, used;
    double moveZ;
    bool presses;
  };
  // Each row is kind, air-jump item, move-start flag, vertical speed and whether a press follows.
  // Only kinds 2 and 3, with item 30 on, the flag clear and moveZ not above zero, press again.
  const Case cases[] = {{2, 1, 0, -1, true}, {3, 1, 0, 0, true}, {2, 1, 0, 2, false},
                        {3, 1, 1, -1, false}, {2, 0, 0, -1, false}, {1, 1, 0, -1, false}};
  for (const Case& c : cases) {
    Rig r;
    r.Place(300, 5, 30, 3);
    r.s->topographyZ = 0;  // in the air
    r.planner.jumpKind = c.kind;
    r.planner.jumpPressed = 1;
    // The first press is done and its hold is spent, so any press seen here comes from the air
    // jump.
    r.planner.jumpHoldCount = -5;
    r.s->itemEffects[30] = c.airJump;
    r.s->moveStartFlag = c.used;
    r.s->moveZ = c.moveZ;
    Frame(r);
    EXPECT_EQ(r.in->punchPushed + r.in->kickPushed, c.presses ? 2 : 0) << c.kind << " " << c.moveZ;
    // A kind-two air jump restarts the hold counter at 7, as the ground press does.
    if (c.presses && c.kind == 2) { EXPECT_EQ(r.planner.jumpHoldCount, 7); }
  }
}

TEST(ControlOutput, AKindThreeRequestHoldsWhileInTheAir) {
  Rig r;
  r.Place(300, 5);
  r.planner.jumpKind = 3;
  Frame(r);
  EXPECT_EQ(Buttons(*r.in), 4);
  // Moved into the air with moveZ 3. Over thirty frames both buttons stay held, well past the
  // point where a kind-two hold lets go.
  r.Place(300, 5, 40, 3);
  r.s->topographyZ = 0;
  r.s->moveZ = 3;
  for (int frame = 0; frame < 30; ++frame) {
    Frame(r);
    EXPECT_EQ(r.in->punchHeld + r.in->kickHeld, 2);
  }
}

TEST(ControlOutput, TheTimedStepWalksOrRunsEachWay) {
  struct Case {
    int32_t direction;
    int16_t x, y;  // the stick afterwards
  };
  // Directions run 1 to 8 round from +x. For example, 2 gives stick (1, 1), 5 gives (-1, 0) and 7
  // gives (0, -1).
  const Case cases[] = {{1, 1, 0}, {2, 1, 1}, {3, 0, 1}, {4, -1, 1}, {5, -1, 0}, {6, -1, -1}, {7, 0, -1}, {8, 1, -1}};
  for (const Case& c : cases) {
    for (int32_t run : {0, 1}) {
      Rig r;
      r.Place(300, 5);
      r.planner.stepDirection = c.direction;
      r.planner.stepTimer = 4;
      r.planner.runFlag = run;
      comcontrols::ClearAll(*r.in);
      // Stale stick and aux values show that the step overwrites the stick and clears aux whether
      // walking or running.
      r.in->moveXHeld = r.in->moveYHeld = 7;
      r.in->auxXHeld = r.in->auxXPushed = 1;
      r.planner.OutputControls();
      EXPECT_EQ(r.in->moveXHeld, c.x) << c.direction << " run " << run;
      EXPECT_EQ(r.in->moveYHeld, c.y) << c.direction << " run " << run;
      // Walking presses nothing across; running pushes the stick from a standstill.
      EXPECT_EQ(r.in->moveXPushed, run ? c.x : 0) << c.direction << " run " << run;
      EXPECT_EQ(r.in->auxXHeld + r.in->auxXPushed, 0);
    }
  }
}

TEST(ControlOutput, TheStickIsPushedToStartOrBreakARun) {
  struct Case {
    int32_t direction, run;
    int16_t facing;  // running (movestate 2) this way
    int16_t pushed;
  };
  const Case cases[] = {
      {1, 0, 0, 1},  {1, 0, 1, 0},   // walking: only breaks a run the other way
      {5, 0, 1, -1}, {5, 0, 0, 0},
      {1, 1, 1, 0},  {1, 1, 0, 1},   // running: keeps a run that way, turns one the other way
      {5, 1, 0, 0},  {5, 1, 1, -1},
  };
  for (const Case& c : cases) {
    Rig r;
    // Movestate 2 makes the fighter already run the given way, so the push decides whether that
    // run is kept, broken or turned.
    r.Place(300, 5, 0, 2, c.facing);
    r.planner.stepDirection = c.direction;
    r.planner.stepTimer = 1;
    r.planner.runFlag = c.run;
    Frame(r);
    EXPECT_EQ(r.in->moveXPushed, c.pushed) << c.direction << " run " << c.run << " facing " << c.facing;
  }
}

TEST(ControlOutput, AnEndedStepClearsItsDirectionAndLeavesTheStick) {
  Rig r;
  r.Place(300, 5);
  r.planner.stepDirection = 3;
  r.planner.stepTimer = 0;
  comcontrols::ClearAll(*r.in);
  r.in->moveXHeld = 1;
  r.in->auxXHeld = 1;
  // stepTimer 0 means the step is over: its direction resets while the held stick and aux are left
  // as they were.
  r.planner.OutputControls();
  EXPECT_EQ(r.planner.stepDirection, 0);
  EXPECT_EQ(r.in->moveXHeld, 1);
  EXPECT_EQ(r.in->auxXHeld, 1);
}

TEST(ControlOutput, CarryingAndHoldingStatesOverrideTheButtons) {
  struct Want {
    int16_t punchPushed, kickPushed, punchHeld, kickHeld, moveXPushed, auxX;
    int32_t program, jumpKind;
  };
  struct Case {
    const char* what;
    void (*make)(Rig&, Status& carried);
    Want want;
  };
  // Before each case: pushed buttons 1 (held 0), aux 1, program 3.
  const Case cases[] = {
      {"carrying 33 presses both", [](Rig& r, Status&) { r.s->takeType = 33; }, {1, 1, 1, 1, 0, 2, 3, 0}},
      {"carrying 35 walks on facing right", [](Rig& r, Status&) { r.s->takeType = 35; }, {0, 0, 0, 0, 1, 0, 3, 0}},
      {"carrying 72 facing left", [](Rig& r, Status&) { r.s->takeType = 72, r.s->facing = 0; },
       {0, 0, 0, 0, -1, 0, 3, 0}},
      {"carrying with move 55 on starts program 155",
       [](Rig& r, Status&) {
         r.s->takeType = 35;
         // learnedMoves needs an entry at index 55. Value 2 there switches a carrier to program
         // 155 with both buttons pushed.
         r.s->learnedMoves.assign(180, 0);
         r.s->learnedMoves[55] = 2;
       },
       {1, 1, 0, 0, 1, 0, 155, 0}},
      {"left of the screen turns back in", [](Rig& r, Status&) { r.s->takeType = 35, r.s->facing = 0, r.s->screenX = -31.99; },
       {0, 0, 0, 0, 1, 0, 3, 0}},
      {"right of the screen turns back in", [](Rig& r, Status&) { r.s->takeType = 35, r.s->screenX = 639.99; },
       {0, 0, 0, 0, -1, 0, 3, 0}},
      {"stopped at an edge turns round", [](Rig& r, Status&) { r.s->takeType = 35, r.planner.edgeStopped = 1; },
       {0, 0, 0, 0, -1, 0, 3, 0}},
      {"lit bomb in hand is thrown",
       [](Rig& r, Status& carried) {
         r.s->itemEffects[52] = 1;
         // Kind 17 with itemEffects[12] set is the lit bomb. With item 52 on, the thrower keeps
         // only punch pushed.
         carried.kind = 17;
         carried.itemEffects[12] = 1;
         r.s->takeStatus = &carried;
       },
       {1, 0, 0, 0, 0, 2, 3, 0}},
      {"an unlit bomb is not", [](Rig& r, Status& carried) {
         r.s->itemEffects[52] = 1;
         carried.kind = 17;
         r.s->takeStatus = &carried;
       },
       {1, 1, 0, 0, 0, 2, 3, 0}},
      {"carrying 36 kicks", [](Rig& r, Status&) { r.s->takeType = 36; }, {0, 1, 0, 0, 0, 2, 3, 0}},
      {"held 36 jumps", [](Rig& r, Status&) { r.s->holdType = 36; }, {1, 1, 1, 1, 0, 2, 3, 2}},
  };
  for (const Case& c : cases) {
    Rig r;
    r.Place(300, 5);
    // Screen x 300 keeps the fighter inside the screen, so only the cases at -31.99 and 639.99
    // turn it back in.
    r.s->screenX = 300;
    Status carried;
    c.make(r, carried);
    comcontrols::ClearAll(*r.in);
    r.in->punchPushed = r.in->kickPushed = 1;
    r.in->auxXHeld = r.in->auxXPushed = 1;
    // Program 3 is set beforehand so a change shows; of these cases only move 55 moves it (to
    // 155).
    r.planner.program = 3;
    r.planner.OutputControls();
    const Inputconvert& in = *r.in;
    EXPECT_EQ(in.punchPushed, c.want.punchPushed) << c.what;
    EXPECT_EQ(in.kickPushed, c.want.kickPushed) << c.what;
    EXPECT_EQ(in.punchHeld, c.want.punchHeld) << c.what;
    EXPECT_EQ(in.kickHeld, c.want.kickHeld) << c.what;
    EXPECT_EQ(in.moveXPushed, c.want.moveXPushed) << c.what;
    EXPECT_EQ(in.auxXHeld + in.auxXPushed, c.want.auxX) << c.what;
    EXPECT_EQ(r.planner.program, c.want.program) << c.what;
    EXPECT_EQ(r.planner.jumpKind, c.want.jumpKind) << c.what;
    // Every case leaves jumpPressed at 0, including the held-36 case that sets jumpKind 2.
    EXPECT_EQ(r.planner.jumpPressed, 0) << c.what;
    // The carried object lives on this iteration's stack, so the pointer is cleared before it goes
    // out of scope.
    r.s->takeStatus = nullptr;
  }
}

TEST(ControlOutput, AStandingBoxMakesTheFighterJumpOff) {
  for (uint32_t seed = 1; seed <= 6; ++seed) {
    Rig r;
    r.Place(300, 5);
    r.s->onStandingBox = 1;
    // pick -1 must come through the box jump unchanged.
    r.planner.pick = -1;
    SeedRandom(seed);
    // The expected kind is the same draw scaled by 3/32768 plus one, giving 1 to 3. Reseeding
    // makes OutputControls draw that same value.
    const int32_t kind = int32_t(int64_t(Random()) * 3 / 32768) + 1;
    SeedRandom(seed);
    comcontrols::ClearAll(*r.in);
    // Of the moves requested beforehand, the box keeps move 7 and drops 8, 44 and 51.
    for (size_t move : {7, 8, 44, 51}) r.in->moveFlagsB[move] = 1;
    r.planner.OutputControls();
    EXPECT_EQ(r.planner.jumpKind, kind);
    EXPECT_EQ(r.planner.pick, -1);
    EXPECT_EQ(Buttons(*r.in), 4);
    EXPECT_EQ(r.in->moveFlagsB[7], 1);
    EXPECT_EQ(r.in->moveFlagsB[8] + r.in->moveFlagsB[44] + r.in->moveFlagsB[51], 0);
    // The next frame follows the request's own rules: pressed from the ground once more.
    Frame(r);
    // Still on the ground, the request presses again on the next frame, as a fresh kind-one
    // request does.
    EXPECT_EQ(r.planner.jumpPressed, 1);
  }
  // In the air the box does nothing.
  Rig r;
  r.Place(300, 5, 20, 3);
  r.s->topographyZ = 0;
  r.s->onStandingBox = 1;
  Frame(r);
  EXPECT_EQ(r.planner.jumpKind, 0);
  EXPECT_EQ(Buttons(*r.in), 0);
}

TEST(ControlOutput, HeldMovesHoldFireAndADownedFighter) {
  struct Case {
    const char* what;
    int16_t attackType, hitType;
    int32_t program;
    uint8_t holdFire, bold;
    int16_t downCount;
    int16_t punchPushed, kickPushed, punchHeld, kickHeld;
  };
  // Before each case: punch pushed and held, kick pushed (held 0).
  const Case cases[] = {
      {"114 outside its program", 114, 0, 0, 0, 0, 0, 1, 1, 1, 1},
      {"114 in program -114", 114, 0, -114, 0, 0, 0, 1, 1, 1, 0},
      {"-114 in program 114", -114, 0, 114, 0, 0, 0, 1, 1, 1, 1},
      {"-114 in its program", -114, 0, -114, 0, 0, 0, 1, 1, 1, 0},
      {"117 outside its program", 117, 0, 0, 0, 0, 0, 1, 1, 1, 1},
      {"123 lets go", 123, 0, 123, 0, 0, 0, 0, 0, 0, 0},
      {"124 outside its program", 124, 0, 0, 0, 0, 0, 1, 0, 0, 0},
      {"124 in its program", 124, 0, 124, 0, 0, 0, 1, 1, 1, 0},
      {"hold fire", 114, 0, 0, 1, 0, 0, 0, 0, 0, 0},
      {"downed", 0, 11, 0, 0, 0, 5, 0, 0, 1, 0},
      {"downed bold, hit twice", 0, 12, 0, 0, 1, 2, 1, 1, 1, 0},
      {"downed bold, hit once", 0, 12, 0, 0, 1, 1, 0, 0, 1, 0},
  };
  for (const Case& c : cases) {
    Rig r;
    r.Place(300, 5);
    r.s->attackType = c.attackType;
    r.s->hitType = c.hitType;
    // personFlag is the bold flag. A bold downed fighter with downCount 2 pushes both buttons, but
    // with 1 it pushes neither.
    r.s->personFlag = c.bold;
    r.s->downCount = c.downCount;
    r.planner.program = c.program;
    r.planner.holdFire = c.holdFire;
    comcontrols::ClearAll(*r.in);
    // Every row starts from punch pushed and held plus kick pushed. The row's last four values are
    // what remains; for example, attack 123 in program 123 lets everything go.
    r.in->punchPushed = r.in->punchHeld = r.in->kickPushed = 1;
    r.planner.OutputControls();
    EXPECT_EQ(r.in->punchPushed, c.punchPushed) << c.what;
    EXPECT_EQ(r.in->kickPushed, c.kickPushed) << c.what;
    EXPECT_EQ(r.in->punchHeld, c.punchHeld) << c.what;
    EXPECT_EQ(r.in->kickHeld, c.kickHeld) << c.what;
  }
}

TEST(ControlOutput, DetourCountersMoveTowardZero) {
  Rig r;
  r.Place(300, 5);
  // sideStep 2 goes to 1 then 0, and depthStep -1 goes to 0 and stays: one step toward zero per
  // frame, stopping at zero.
  r.planner.sideStep = 2;
  r.planner.depthStep = -1;
  Frame(r);
  EXPECT_EQ(r.planner.sideStep, 1);
  EXPECT_EQ(r.planner.depthStep, 0);
  Frame(r);
  EXPECT_EQ(r.planner.sideStep, 0);
  EXPECT_EQ(r.planner.depthStep, 0);
}

// The battle-line store and voices 0..35 for a test's length; voices are 3-D so their place shows.
class BattleLines {
 public:
  // The voice list and 3-D flag are saved before anything changes, so the destructor can put back
  // what the test replaced.
  BattleLines() : saved_(g_voiceLists[0]), saved3D_(g_sound3D) {
    EnsureSoundDevice();
    g_sound3D = 1;
    dir_.Write("beep.wav", testing_support::PcmWave(1, 16, 1000, std::string(4000, '\x07')));
    std::string text;
    // Line n's phrase is "line" followed by n, which the tests match against the balloon text.
    for (int i = 0; i < 36; ++i) text += "L" + std::to_string(i) + ",line" + std::to_string(i) + ",\n";
    speech = std::make_unique<Speech>(Speech::FromBytes(text));
    g_voiceLists[0].clear();
    for (int i = 0; i < 36; ++i) {
      // Each line gets its own sound object built from the same file, so Playing(n) tells which
      // line was sounded.
      voices.push_back(std::make_unique<EffectSound>((dir_ / "beep.wav").string().c_str()));
      g_voiceLists[0].push_back(voices.back().get());
    }
  }
  ~BattleLines() {
    g_voiceLists[0] = saved_;
    g_sound3D = saved3D_;
  }
  // The voices of line n that sound.
  int Playing(int n) const {
    int count = 0;
    // Counts the voices of line n that are playing now, from 0 up to kVoiceCount.
    for (int v = 0; v < EffectSound::kVoiceCount; ++v) count += voices[size_t(n)]->IsVoicePlaying(v) ? 1 : 0;
    return count;
  }
  int PlayingAll() const {
    int count = 0;
    for (int n = 0; n < 36; ++n) count += Playing(n);
    return count;
  }
  std::unique_ptr<Speech> speech;
  std::vector<std::unique_ptr<EffectSound>> voices;

 private:
  std::vector<EffectSound*> saved_;
  uint8_t saved3D_;
  testing_support::TempDir dir_;
};

TEST(ControlOutput, ABattleLineShowsTheNameAndPhraseAndSoundsAtTheFighter) {
  BattleLines lines;
  Rig r;
  r.planner.speech = lines.speech.get();
  r.Place(300, 5, 12);
  r.s->name = "Bo";
  r.s->screenX = 140;
  r.s->boxWidth = 20;
  r.s->moveX = 4, r.s->moveY = -8, r.s->moveZ = 2;
  r.planner.SayBattleLine(2, 3);
  // The balloon text is the fighter's name, the fixed two-byte separator, then the phrase.
  EXPECT_EQ(r.planner.balloonText, std::string("Bo\x81\x75") + "line11");
  ASSERT_NE(r.planner.balloon, nullptr);
  EXPECT_EQ(r.planner.balloon->text, r.planner.balloonText);
  ASSERT_EQ(lines.Playing(11), 1);
  EXPECT_EQ(lines.PlayingAll(), 1);
  dsound::D3DVECTOR at, velocity;
  lines.voices[11]->voices3D[0]->GetPosition(&at);
  lines.voices[11]->voices3D[0]->GetVelocity(&velocity);
  // The sound's place uses screenX plus half the box width, 140 + 20 / 2 = 160, with the fighter's
  // y and a z of 12. Its velocity comes from moveX, moveY and moveZ.
  const dsound::D3DVECTOR wantAt = ToSoundPoint(160, r.s->y, 12), wantVelocity = ToSoundPoint(4, -8, 2);
  EXPECT_FLOAT_EQ(at.x, wantAt.x);
  EXPECT_FLOAT_EQ(at.y, wantAt.y);
  EXPECT_FLOAT_EQ(at.z, wantAt.z);
  EXPECT_FLOAT_EQ(velocity.x, wantVelocity.x);
  EXPECT_FLOAT_EQ(velocity.y, wantVelocity.y);
  EXPECT_FLOAT_EQ(velocity.z, wantVelocity.z);

  // A new line replaces the balloon (the old one is deleted: the sanitizer build would see a leak).
  r.planner.SayBattleLine(0, 0);
  // The balloon now holds the new phrase.
  EXPECT_EQ(r.planner.balloon->text, std::string("Bo\x81\x75") + "line0");
  // A line the store and the voices do not have shows an empty phrase and sounds nothing more.
  r.planner.SayBattleLine(9, 0);
  // The name and separator still appear even though the line is missing.
  EXPECT_EQ(r.planner.balloonText, std::string("Bo\x81\x75"));
  EXPECT_EQ(lines.PlayingAll(), 2);
}

TEST(ControlOutput, TheDefeatLineComesOnceAtCountThirtyTwo) {
  BattleLines lines;
  for (uint8_t bold : {0, 1}) {
    Rig r;
    r.planner.speech = lines.speech.get();
    r.Place(300, 5);
    r.s->personFlag = bold;
    // hitType 25 is the reaction that carries the defeat line. The check at the end uses 24 to
    // show that count 32 alone is not enough.
    r.s->hitType = 25;
    int spoken = 0;
    for (int32_t count = 0; count < 60; ++count) {
      r.s->count = count;
      // A change of balloon pointer marks a spoken line.
      SpeakChara* before = r.planner.balloon;
      Frame(r);
      if (r.planner.balloon != before) {
        ++spoken;
        EXPECT_EQ(count, 32);
        EXPECT_GE(r.planner.pick, 0);
        EXPECT_LE(r.planner.pick, 3);
        EXPECT_EQ(r.planner.balloonText, "Fighter\x81\x75line" + std::to_string(4 + r.planner.pick));
      }
    }
    // Across counts 0 to 59, a bold fighter never speaks the line and any other fighter speaks it
    // exactly once.
    EXPECT_EQ(spoken, bold ? 0 : 1);
  }
  // The same count in another reaction says nothing.
  Rig r;
  r.Place(300, 5);
  r.s->hitType = 24;
  r.s->count = 32;
  Frame(r);
  // No balloon was ever made, so the pointer stays null.
  EXPECT_EQ(r.planner.balloon, nullptr);
}

}  // namespace
}  // namespace comtest
