// The view brought to the fighters of a party the game settings have just rebuilt, in the frame of
// the confirmation.
#pragma once

class CScreenStage;

namespace ingame {

// Fills the camera's work lists (every chara's speed, the players to follow) and sets the scroll,
// every chara's screen x and the background's scroll. The sound listener is left as it is.
void BringCameraToParty(CScreenStage& s);

}  // namespace ingame
