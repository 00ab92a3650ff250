// The one game object: every screen's state, the back buffer, and the method of each mode.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "shell/ostevran.h"
#include "shell/screen.h"

class CScreenStage : public CScreen {
 public:
  CScreenStage();
  ~CScreenStage() override;

  void RestoreDeviceObjects() override {}
  void ReleaseDeviceObjects() override {}
  void Update() override;
  void UpdateStage() override {}
  void EndFrame() override;
  bool PostClose() override;

  int32_t ClearFrame();

  int32_t mode = 0;
  int32_t getDCResult = 0;
  OstevranDll::CText2D* text2D = nullptr;
  gdi::HBRUSH brush = nullptr;
  int32_t lastResult = 0;
  uint32_t fpsTimer = 0;
  int32_t fpsFrames = 0;
  int32_t fps = 0;
  std::string workText;
  std::vector<uint8_t> debugFlags = std::vector<uint8_t>(13, 0);
};
