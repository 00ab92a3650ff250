/*
 * Reduces the players' input records to the single set of menu controls a frame acts on.
 * FirstActiveControls walks the records in index order and lets the first one showing activity in
 * the tested fields supply the frame. PageOwnerControls picks either the page owner's record or
 * that scan, then takes Kick and Select from every player.
 */
#include <algorithm>

#include "game/menus/menu_kit.h"
#include "game/screen_stage.h"
#include "shell/inputconvert.h"

namespace menukit {

namespace {
int Sign(int v) { return v > 0 ? 1 : v < 0 ? -1 : 0; }
}  // namespace

MenuControls FirstActiveControls(const std::vector<Inputconvert*>& inputs, size_t records, unsigned tested,
                                 unsigned kept) {
  MenuControls in;
  records = std::min(records, inputs.size());
  for (size_t i = 0; i < records; ++i) {
    const Inputconvert* r = inputs[i];
    if (!r) continue;
    bool active = false;
    auto axis = [&](unsigned field, int value, int& out) {
      // Any nonzero direction counts as activity and is kept as its sign, e.g. moveXPushed -3
      // becomes -1.
      if (!(tested & field) || value == 0) return;
      active = true;
      if (kept & field) out = Sign(value);
    };
    auto button = [&](unsigned field, int value, int& out) {
      // A button counts only when its value is above 0.
      if (!(tested & field) || value <= 0) return;
      active = true;
      if (kept & field) out = 1;
    };
    axis(kMoveXPushed, r->moveXPushed, in.moveXPushed);
    axis(kMoveYPushed, r->moveYPushed, in.moveYPushed);
    axis(kMoveXHeld, r->moveXHeld, in.moveXHeld);
    axis(kMoveYHeld, r->moveYHeld, in.moveYHeld);
    button(kPunch, r->punchPushed, in.punchPushed);
    button(kKick, r->kickPushed, in.kickPushed);
    button(kSelect, r->selectPushed, in.selectPushed);
    button(kStart, r->startPushed, in.startPushed);
    // With record 0 idle and record 1 pushing Punch, record 1 supplies every kept field and
    // records 2 onward are never read.
    if (active) break;
  }
  return in;
}

size_t PlayerRecords(const CScreenStage& s) { return size_t(std::max(s.playerCount, 0)); }

MenuControls PageOwnerControls(const CScreenStage& s) {
  const size_t players = std::min(PlayerRecords(s), s.inputs.size());
  MenuControls in;
  // A negative page, or one at or past the player count, goes to the scan instead; the owner's
  // values are copied as they are, not reduced to their sign.
  if (s.menuPage >= 0 && size_t(s.menuPage) < players) {
    if (const Inputconvert* r = s.inputs[size_t(s.menuPage)]) {
      in.moveXPushed = r->moveXPushed;
      in.moveYPushed = r->moveYPushed;
      in.moveXHeld = r->moveXHeld;
      in.moveYHeld = r->moveYHeld;
      in.punchPushed = r->punchPushed;
      in.startPushed = r->startPushed;
    }
  } else {
    in = FirstActiveControls(s.inputs, players, kMoveXPushed | kMoveYPushed | kMoveXHeld | kMoveYHeld | kPunch | kStart,
                             kMoveXPushed | kMoveYPushed | kMoveXHeld | kMoveYHeld | kPunch | kStart);
  }
  // Kick and Select are OR-ed over all players after either branch, overriding any 0 the owner
  // gave.
  for (size_t i = 0; i < players; ++i) {
    if (const Inputconvert* r = s.inputs[i]) {
      if (r->kickPushed > 0) in.kickPushed = 1;
      if (r->selectPushed > 0) in.selectPushed = 1;
    }
  }
  return in;
}

}  // namespace menukit
