// The fighter: a chara driven by a player's or a computer planner's virtual controls.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "chara/chara.h"

namespace tables {
struct ColorTables;
}

class Human : public Chara {
 public:
  // A fighter draws no band.
  void DrawBand(gdi::HDC) override {}

  // ===== Construction, lifecycle, contact, body box, gauges and physics =====
  // Builds a fighter from what its creator hands over: pictures (copied handles and size records), the
  // name, the controls (null: the fighter keeps its own), identity, place, the eight fight stats, spirit
  // and stamina (current and maximum), the learned special moves, four colours and the HUD slot.
  Human(const gdi::HDC& target, const gdi::HDC& facePic, const gdi::HDC& facePicMask, const gdi::HDC& followerPic,
        const gdi::HDC& followerPicMask, const gdi::HDC& body, const gdi::HDC& bodyMask,
        const gdi::BITMAP& facePicSize, const gdi::BITMAP& followerPicSize, const gdi::BITMAP& bodySize,
        const gdi::HDC& face90, const gdi::HDC& face90Mask, const gdi::BITMAP& face90Size,
        const gdi::HDC& face180, const gdi::HDC& face180Mask, const gdi::BITMAP& face180Size,
        const gdi::HDC& face270, const gdi::HDC& face270Mask, const gdi::BITMAP& face270Size,
        const gdi::HDC& follower90, const gdi::HDC& follower90Mask, const gdi::BITMAP& follower90Size,
        const gdi::HDC& follower180, const gdi::HDC& follower180Mask, const gdi::BITMAP& follower180Size,
        const gdi::HDC& follower270, const gdi::HDC& follower270Mask, const gdi::BITMAP& follower270Size,
        const std::string& name, Inputconvert* controls, int16_t playerNo, int16_t side, int16_t styleNo,
        int32_t graphicIndex, uint8_t mainFace, int32_t personNo, uint8_t personFlag, int32_t rewardMoney,
        double x, double y, double z, double topographyZ, int16_t facing, int16_t punch, int16_t kick,
        int16_t weaponSkill, int16_t throwing, int16_t agility, int16_t jump, int16_t guard, int16_t defence,
        int16_t spirit, int16_t spiritMax, int16_t stamina, int16_t staminaMax, std::vector<uint8_t> learned,
        const std::vector<uint8_t>& clothes, const std::vector<uint8_t>& skin, const std::vector<uint8_t>& line,
        const std::vector<uint8_t>& eyes, int16_t hudSlot);
  ~Human() override;

  // The four colours (clothes, skin, line, eyes) a creator hands to a new fighter, looked up by colour
  // numbers that come from data files: a number without a row takes row 0.
  static std::array<std::vector<uint8_t>, 4> ColoursFromTables(const tables::ColorTables& tables, int64_t clothes,
                                                               int64_t skin, int64_t line, int64_t eyes);

  void Tick() override;
  void ResetForStage(int mapColumns, int mapRows) override;
  void ResetForArea(int mapColumns, int mapRows) override;
  void ResetAll() override;
  void SetWaterFlow(int speed, int phase, int influence) override;
  void SetGaugeGraphics(const gdi::HDC& gauge, const gdi::HDC& gauge2, const gdi::BITMAP& gaugeSize,
                        const gdi::HDC& gauge3, const gdi::HDC& gauge4, const gdi::BITMAP& gaugeSize2) override;

  // Pays a touching person the reward of a beaten fighter lying on the stage.
  void CheckContact(Status* other) override;
  // Shapes the body box for the current action, reaction and motion.
  void UpdateBodySize() override;

  void DrawGauges(gdi::HDC target, int stripOffset) override;
  void DrawGaugesTransparent(gdi::HDC target, int stripOffset) override;
  void DrawBox(gdi::HDC target) override;
  void DrawDebugState(OstevranDll::CText2D* text) override;

  // The frame's velocity from gravity, the floor, the controls and the current action or reaction.
  void ApplyPhysics() override;
  // Adds the velocity to the position; the water-entry splash and the wading ripples.
  void Move() override;
  // The motion of the current hit reaction (hitType not 0), in place of walking and jumping.
  void ApplyReactionMotion();
  // The motion of the current action when it has a rule of its own; false when the action walks and
  // jumps like a fighter without one.
  bool ApplyActionMotion();

  // ===== Actions =====
  // The action step of one frame: controls into move requests, upkeep, the hit reaction, the action
  // choice and the current action, then the landing, running and walking states and the tap timers.
  void Act() override;
  // Starts action `attackType` (-1000 cancels the running one and stores 0): its length in count,
  // its start sound and the fields its first frame needs.
  void SetAttackType(int attackType);
  // Starts hit reaction `hitType` (landing, down, defeat, coin drop, get-ups, exhausted pause).
  void SetHitType(int hitType);
  // Changes the motion state; a take-off and a landing do their first-frame work.
  void SetMoveState(int movestate);

  // ===== Poses, drawing and palette =====
  void SelectPose() override;
  // Applies pose `pose` of the pose table to the draw parameters; always 0.
  int SetPose(int pose);
  void Draw(gdi::HDC target) override;
  void ApplyPalette() override;

  gdi::HDC gaugeDC = nullptr;   // gauge blocks
  gdi::HDC gaugeDC2 = nullptr;  // source of bars longer than 16 blocks
  gdi::HDC gaugeDC3 = nullptr;  // damage digits
  gdi::HDC gaugeDC4 = nullptr;  // their mask
  std::array<int32_t, 4> partX{};  // screen corners of the four pose pieces, from the latest draw
  std::array<int32_t, 4> partY{};
  double walkSpeed = 0;                  // agility / 60 + 1.75
  double jumpSpeed = 0;                  // initial vertical jump speed, jump / 60 + 8
  std::array<double, 6> poseOffsets{};   // written by the pose choice, read by the drawing
  int32_t cooldownTimer = 0;
  int32_t growthThreshold = 0;           // growth points needed before the attributes grow
  double roundedScreenX = 0;             // floor(screenX + 0.5)
  // Drawing-effect lists: x offset, y offset, source x, source y, width, height.
  std::array<std::vector<int32_t>, 6> effectLists;
  std::vector<uint8_t> colourA;  // recolouring colours (red, green, blue)
  std::vector<uint8_t> colourB;
  std::vector<uint8_t> colourC;
  std::vector<uint8_t> colourD;
  std::vector<uint8_t> colourE;  // stays empty for fighters
  std::vector<uint8_t> learnCandidates;  // weighted move ids of a learning draw
};

// What a difficulty setting 0..6 (the story's or the free battle's) adds to a computer enemy's eight
// stats, twice that to its gauges; 0 for any other value.
int32_t DifficultyOffset(int32_t difficulty);
