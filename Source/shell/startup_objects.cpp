#include "shell/startup_objects.h"

#include "platform/problem_log.h"
#include "platform/text_file.h"
#include "shell/application.h"

std::vector<EffectSound*> g_voiceLists[4];
std::vector<std::vector<int32_t>> g_paletteRows;

void ConstructStartupObjects() {
  plat::ForgetReports();
  g_application.emplace();
  for (auto& list : g_voiceLists) list.clear();
  g_paletteRows.clear();
}

void DestroyStartupObjects() {
  g_paletteRows.clear();
  for (int i = 3; i >= 0; --i) g_voiceLists[i].clear();  // the sounds themselves live to the end
  g_application.reset();
  // What the start said of the data folder's folders holds for this run only.
  plat::ForgetFoldersNotUsed();
}
