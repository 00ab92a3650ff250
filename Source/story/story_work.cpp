// The story's working lists that a new game starts without: the facings of the travel map's family
// markers, and what the town's hall keeps per member (taking part, the stake, odd called, the stake
// placed, the hand played) with the amount being entered, its digit cursor, the hall's wait and the
// member who leads the card game.
#include "game/screen_stage.h"

void CScreenStage::ResetStoryWork() {
  mapFlags.clear();
  hallEntrants.clear();
  betAmounts.clear();
  oddBets.clear();
  betPlaced.clear();
  handOfMember.clear();
  amountDigits.clear();
  amountDigitCursor = 0;
  hallWait = 0;
  leadMember = 0;
}
