// The fighter: a chara driven by a player's or a computer planner's virtual controls.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "chara/chara.h"

class Human : public Chara {
 public:
  // A fighter draws no band.
  void DrawBand(gdi::HDC) override {}

  // Poses, drawing, palette and motion of actions and reactions
  void SelectPose() override;
  // Applies pose `pose` of the pose table to the draw parameters; always 0.
  int SetPose(int pose);
  void Draw(gdi::HDC target) override;
  void ApplyPalette() override;
  // The motion of the current hit reaction (hitType != 0), a step of the physics.
  void ApplyReactionMotion();
  // The motion of the current action when it has a row of its own; false when the locomotion rules
  // move the fighter instead.
  bool ApplyActionMotion();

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
