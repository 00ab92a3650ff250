// actions/: the fighter's action step: move requests, upkeep, hit reactions, action choice, basic actions.
// The steps of the fighter's action step (Human::Act), one function each, called in this order.
#pragma once

class Human;

namespace fighteractions {

// Step 2: the special-move requests of the controls (players) and of a guard in the counter window.
void MoveCommands(Human& fighter);
// Step 4: one growth of the attributes, when enough growth points are there (empty for now).
void GrowthStep(Human& fighter);
// Step 5: regeneration, boost expiry, take-off, grab box, take and hold resets, damage numbers, poise.
void Upkeep(Human& fighter);
// Step 7: the frame of the current hit reaction (empty for now).
void RunHitReaction(Human& fighter);
// Step 9: the next action from the controls and the requests, the facing and the jump (empty for now).
void SelectAction(Human& fighter);
// Step 10: the frame of the current action by its attack type (each empty for now).
void RunBasicAction(Human& fighter);          // |attackType| below 100
void RunSpecialMove100To134(Human& fighter);  // 100 to 134 and their negatives
void RunSpecialMove135To199(Human& fighter);  // 135 to 199 and their negatives
void RunMove200To299(Human& fighter);         // 200 to 299 and their negatives

}  // namespace fighteractions
