// The pages of the free-battle set-up screen (mode -7), one handler per page for a frame's logic and
// one for its drawing, and the work done when the screen is entered or left.
#pragma once
#include <cstdint>

#include "duel/menu_controls.h"

class CScreenStage;

namespace duel {

// The fighter and team pools from the free-battle tables and the switches raised so far: all the
// fighters taken, no team taken.
void BuildPools(CScreenStage& s);
// The work of the first frame after the title's choice.
void EnterSetup(CScreenStage& s);
// Leaves the set-up for the title: the rosters, the summary and the scratch record go, the music stops.
void LeaveForTitle(CScreenStage& s);

void MainMenuPage(CScreenStage& s, const MenuControls& in);    // kind of battle
void OptionMenuPage(CScreenStage& s, const MenuControls& in);  // rosters and start
void DrawMainMenu(CScreenStage& s);
void DrawOptionMenu(CScreenStage& s);

void FighterCountPage(CScreenStage& s, const MenuControls& in);
void PlayerCountPage(CScreenStage& s, const MenuControls& in);
void TeamCountPage(CScreenStage& s, const MenuControls& in);
void TeamSizePage(CScreenStage& s, const MenuControls& in);
void PlaceOwnerPage(CScreenStage& s, const MenuControls& in);
void SurvivalRoundPage(CScreenStage& s, const MenuControls& in);
// The hub: the fighter choice (once the roster can fill the places), the settings or the item page.
void HubPage(CScreenStage& s, const MenuControls& in);
void GameSettingsPage(CScreenStage& s, const MenuControls& in);
void ItemPage(CScreenStage& s, const MenuControls& in);
void DrawHub(CScreenStage& s);
void DrawGameSettings(CScreenStage& s);
void DrawItemPage(CScreenStage& s);

// The pools: free-battle characters and teams switched on or off.
void FighterPoolPage(CScreenStage& s, const MenuControls& in);
void TeamPoolPage(CScreenStage& s, const MenuControls& in);
void DrawFighterPool(CScreenStage& s);
void DrawTeamPool(CScreenStage& s);
// The save slots and the characters of the opened slot.
void SaveSlotPage(CScreenStage& s, const MenuControls& in);
void SaveCharaPage(CScreenStage& s, const MenuControls& in);
void DrawSaveSlots(CScreenStage& s);
void DrawSaveCharas(CScreenStage& s);
// The fighter choice: one roster entry and weapon per place.
// Place i starts on roster entry i, or on the last entry when the roster is shorter; no weapons.
void FillPlaces(CScreenStage& s, int32_t rosterSize);
// The fighter choice's lasting help balloon.
void PushFighterChoiceHelp(CScreenStage& s);
void FighterChoicePage(CScreenStage& s, const MenuControls& in);
void DrawFighterChoice(CScreenStage& s);
// The map choice: a confirmed map starts the battle in the same frame.
void StageChoicePage(CScreenStage& s, const MenuControls& in);
void DrawStageChoice(CScreenStage& s);

// The counts, teams and place owners shown on the battle-size, team-size and survival pages.
void DrawPlacesPanel(CScreenStage& s);

}  // namespace duel
