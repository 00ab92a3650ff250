// Every player slot's virtual controls follow its keys or joystick through the real input path: the
// scripted events feed the key state, and the frame converts it.
#include <gtest/gtest.h>

#include "shell/inputconvert.h"
#include "shell/keyinput.h"
#include "support/game_run.h"

namespace input_conversion_test {

using namespace testing_support;

// The 24 control values of a record, in declaration order.
std::vector<int16_t> Values(const Inputconvert& in) {
  return {in.moveXHeld, in.moveXPushed, in.moveXReleased, in.moveYHeld,  in.moveYPushed,  in.moveYReleased,
          in.auxXHeld,  in.auxXPushed,  in.auxXReleased,  in.auxYHeld,   in.auxYPushed,   in.auxYReleased,
          in.punchHeld, in.punchPushed, in.punchReleased, in.kickHeld,   in.kickPushed,   in.kickReleased,
          in.startHeld, in.startPushed, in.startReleased, in.selectHeld, in.selectPushed, in.selectReleased};
}

// Slot s plays with the keyboard codes 100 + 9s + column (slots 0 to 5) or with joystick s - 6.
int Code(int slot, int column) { return 100 + 9 * slot + column; }
constexpr int kRight = 3, kPunch = 7, kBoth = 8;

std::string ConfigText() {
  std::string text =
      "#JOYSTICKPLACESTART#\r\n, -1, -1, -1, -1, -1, -1, 0, 1,\r\n#JOYSTICKPLACEEND#\r\n#KEYPLACESTART#\r\n";
  for (int slot = 0; slot < 8; ++slot) {
    for (int c = 0; c < 9; ++c)
      text +=
          ", " + std::to_string(slot < 6 ? Code(slot, c) : std::vector<int>{-1, -2, -3, -4, 0, 1, 2, 3, 4}[size_t(c)]);
    text += ",\r\n";
  }
  return text + "#KEYPLACEEND#\r\n";
}

TEST(InputConversion, EverySlotFollowsItsKeysOrJoystick) {
  TempDir dir;
  dir.Write("Datas/config.txt", ConfigText());
  // Slot s acts from frame 2 + 3s: Right, A+B and Punch go down; then Right and A+B come up; then Punch.
  std::string script;
  auto at = [](int frame) { return std::to_string(frame) + " "; };
  for (int s = 0; s < 8; ++s) {
    const int f = 2 + 3 * s;
    if (s < 6) {
      script += at(f) + "down " + std::to_string(Code(s, kRight)) + "\n";
      script += at(f) + "down " + std::to_string(Code(s, kBoth)) + "\n";
      script += at(f) + "down " + std::to_string(Code(s, kPunch)) + "\n";
      script += at(f + 1) + "up " + std::to_string(Code(s, kRight)) + "\n";
      script += at(f + 1) + "up " + std::to_string(Code(s, kBoth)) + "\n";
      script += at(f + 2) + "up " + std::to_string(Code(s, kPunch)) + "\n";
    } else {
      const std::string joy = "joy " + std::to_string(s - 6) + " ";
      script += at(f) + joy + "axis 0 1000\n" + at(f) + joy + "button 4 down\n" + at(f) + joy + "button 3 down\n";
      script += at(f + 1) + joy + "axis 0 0\n" + at(f + 1) + joy + "button 4 up\n";
      script += at(f + 2) + joy + "button 3 up\n";
    }
  }
  // What slot s reads in the three frames of its turn (held, pushed, released of each control).
  const std::vector<int16_t> expected[3] = {
      {1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 2, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0},
      {0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0},
      {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0},
  };
  const std::vector<int16_t> idle(24, 0);
  InProcessRun run;
  run.script = script;
  run.frames = 2 + 3 * 8 + 1;
  run.prepare = [](plat::HeadlessBackend& backend) { backend.SetJoystickCount(2); };
  int checkedFrames = 0;
  run.afterFrame = [&](uint64_t n) {
    const int frame = int(n) - 1;
    ASSERT_EQ(g_pScreen->inputs.size(), 8u);
    for (int s = 0; s < 8; ++s) {
      const int step = frame - (2 + 3 * s);
      const std::vector<int16_t>& want = step >= 0 && step < 3 ? expected[step] : idle;
      EXPECT_EQ(Values(*g_pScreen->inputs[size_t(s)]), want) << "slot " << s << ", frame " << frame;
    }
    ++checkedFrames;
  };
  EXPECT_EQ(RunInProcess(dir.path(), run), 0);
  EXPECT_EQ(checkedFrames, run.frames);
}

TEST(InputConversion, DirectionsAgainstEachOther) {
  TempDir dir;
  std::filesystem::create_directories(dir / "Datas");
  // 1P (the arrow keys by default): Left held, then Right pushed; Up pushed; then Left released.
  const std::string script =
      "1 down 203\n"
      "2 down 205\n2 down 200\n"
      "3 up 203\n3 down 208\n";
  InProcessRun run;
  run.script = script;
  run.frames = 4;
  run.afterFrame = [](uint64_t n) {
    const Inputconvert& in = *g_pScreen->inputs[0];
    if (n == 3) {
      EXPECT_EQ(in.moveXHeld, 0);
      EXPECT_EQ(in.moveXPushed, 1);
      EXPECT_EQ(in.moveYPushed, -1);
    }
    if (n == 4) {
      EXPECT_EQ(in.moveXHeld, 1);
      EXPECT_EQ(in.moveXReleased, -1);
      EXPECT_EQ(in.moveYHeld, 0);  // Up and Down both held
      EXPECT_EQ(in.moveYPushed, 1);
    }
  };
  EXPECT_EQ(RunInProcess(dir.path(), run), 0);
}

TEST(InputConversion, KeyAndJoystickQueries) {
  TempDir dir;
  std::filesystem::create_directories(dir / "Datas");
  RunFrames(
      dir, 2,
      [](CScreenStage& s) {
        EXPECT_EQ(s.GetKeyState(57, 3), 3);
        EXPECT_EQ(s.GetKeyState(57, -7), -7);
        EXPECT_EQ(s.GetKeyState(57, 0x101), 1);  // only the low byte of the kind counts
        EXPECT_EQ(s.GetJoystickState(16, 0, 0), 0);
        EXPECT_EQ(s.GetJoystickState(16, 2, 0), 2);
        EXPECT_EQ(s.GetJoystickState(-5, 1, 0), 1);
        EXPECT_EQ(s.GetJoystickState(-1, 7, 0), 7);
        // A joystick or key code outside the state reads as never touched.
        for (int joystick : {-1, 1, 16, 1000})
          for (int kind : {0, 1, 2}) EXPECT_EQ(s.GetJoystickState(3, kind, joystick), 0);
        for (int code : {-1, 256, 100000})
          for (int kind : {0, 1, 2}) EXPECT_EQ(s.GetKeyState(code, kind), 0);
        EXPECT_EQ(s.GetKeyState(57, 0), 1);
        EXPECT_EQ(s.GetJoystickState(0, 1, 0), 1);
        EXPECT_EQ(s.GetJoystickState(-4, 0, 0), 1);
      },
      "1 down Space\n1 joy 0 button 0 down\n1 joy 0 axis 0 900\n",
      [](plat::HeadlessBackend& backend) { backend.SetJoystickCount(1); });
}

}  // namespace input_conversion_test
