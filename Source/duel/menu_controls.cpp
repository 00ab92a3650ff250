/*
 * Adapts the shared menu kit to the set-up screens: MergeControls copies the first active slot's
 * pushes and holds, treating punch as A and kick as B, and the stepper and the menu sound forward
 * to the kit unchanged.
 */
#include "duel/menu_controls.h"

#include "game/menus/menu_kit.h"

namespace duel {

MenuControls MergeControls(const std::vector<Inputconvert*>& inputs) {
  const menukit::MenuControls merged = menukit::FirstActiveControls(inputs, inputs.size());
  MenuControls in;
  in.x = merged.moveXPushed;
  in.y = merged.moveYPushed;
  in.heldX = merged.moveXHeld;
  in.heldY = merged.moveYHeld;
  in.a = merged.punchPushed > 0;
  in.b = merged.kickPushed > 0;
  in.select = merged.selectPushed > 0;
  in.start = merged.startPushed > 0;
  return in;
}

void PlayMenuSound() { menukit::PlayEffect(menukit::kSelectSound); }

bool StepCursor(int32_t& c, int pushed, int held, int32_t& repeat, int32_t count, int32_t step) {
  return menukit::StepCursor(c, pushed, held, repeat, count, step);
}

}  // namespace duel
