/*
 * Both functions walk the stage's chara list in order. Pages from 4 upward are handed out afresh
 * on each call, so they follow list order.
 */
#include "menu/menu_pages.h"

#include "chara/chara.h"
#include "chara/status.h"
#include "game/screen_stage.h"

namespace ingame {

std::vector<std::pair<Chara*, int32_t>> PersonPages(const CScreenStage& s, bool partySideOnly) {
  std::vector<std::pair<Chara*, int32_t>> pages;
  int32_t next = 4;
  for (Chara* chara : s.charas) {
    if (!chara || !chara->status) continue;
    const Status& st = *chara->status;
    if (st.kind != 1 || (partySideOnly && st.side < 0)) continue;
    // For example, kind-1 persons of sides 2, 0 and 0 get pages 1, 4 and 5.
    pages.emplace_back(chara, st.side >= 1 ? st.side - 1 : next++);
  }
  return pages;
}

void BindCurrentChara(CScreenStage& s) {
  for (Chara* chara : s.charas)
    if (chara && chara->status && chara->status->side == s.menuPage + 1) s.currentChara = chara;
}

}  // namespace ingame
