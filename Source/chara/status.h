// The state record of one chara (fighter, object, background object or townsperson): plain public
// fields that the characters, the collision boxes, the terrain, the planner, stage play, the menus and
// the save code read and write directly. A new record holds 0, null or empty everywhere except the
// defaults written below. Copying copies every field, the string and the vectors by value.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace gdi {
class Dc;
}
class Party;

struct Status {
  // Drawing target the chara was made for (the back buffer); kept, never read
  gdi::Dc* targetDC = nullptr;
  int16_t playerNo = 0;                 // controlling player 1..4; 0 or less: a computer fighter
  // Below 0: an enemy family; above 0: the players and companions (versus: sides 1..8); 0: neutral
  int16_t side = 0;
  // Character number: row of the computer-style table and of the style name
  int16_t styleNo = 0;
  int32_t rowNo = 0;                    // the character number again, 32-bit; line of the debug state text
  // Picture row of the character: its face cells start at y = 16 x graphicIndex
  int32_t graphicIndex = 0;
  int32_t altGraphicIndex = 0;          // second copy of the picture index given at construction
  // Non-zero: drawn from the main face pictures; 0: from the follower faces
  uint8_t mainFace = 0;
  uint8_t altMainFace = 0;              // second copy of the face-sheet choice given at construction
  // Person number, matched against the scenario tables; saved with the character
  int32_t personNo = 0;
  // Staged-defeat flag: second body piece in poses 128/129 and reaction 27
  uint8_t personFlag = 0;
  double x = 0;                         // position across, pixels, growing to the right
  double y = 0;                         // depth position, pixels (the ground line; drawing order key)
  double z = 0;                         // height above 0, pixels; the feet appear at screen y = y - z
  int16_t boxX = 0;                     // body box: left edge = x - 2 x boxX (half pixels)
  // Body box width in half pixels (right edge = left edge + 2 x boxWidth)
  int16_t boxWidth = 0;
  int16_t boxCentre = 0;                // x offset of the body centre column, whole pixels (16 for fighters)
  int16_t boxDepth = 0;                 // body box half depth, whole pixels (y - boxDepth .. y + boxDepth)
  int16_t boxHeight = 0;                // body box height in half pixels (z .. z + 2 x boxHeight)
  double moveX = 0;                     // velocity in pixels per frame: across, depth, height
  double moveY = 0;
  double moveZ = 0;
  // Signed push-back speed for the next terrain step (moveX = -reboundSpeed)
  double reboundSpeed = 0;
  double spareMotion1 = 0;              // cleared by the stage and full resets; never read
  double spareMotion2 = 0;              // cleared by the stage and full resets; never read
  double stepHeight = 0;                // z at the start of the physics step, compared by the movement step
  double chargeValue = 0;               // multiplier of the action step that the damage calculation applies
  // 0 looks toward smaller x, 1 toward larger x (for every kind of chara)
  int16_t facing = 0;
  double gravity = 0.5;                 // fall acceleration per frame
  int16_t spareShort1 = 0;              // cleared by the resets and by new objects; never read
  // Frame counter of the current action or reaction, moved toward 0 each frame
  int32_t count = 0;
  // 0 stand, 1 walk, 2 run, 3/4 airborne, 5/6 landing crouch, 7.. others
  int16_t movestate = 0;
  int32_t tapTimer = 0;                 // signed double-tap window of the X axis (+-16, sign = direction)
  int32_t runTimer = 0;                 // run and brake countdown; zeroed each frame unless running
  int32_t runFrames = 0;                // frames spent in the current run, up to 80
  uint8_t actionStart = 0;              // 1 on the first frame of an action, reaction or launch
  // Direction of the current jump: 1 when it faced +x at take-off, else 0
  int16_t jumpKind = 0;
  int16_t attackType = 0;               // current action code (negative: mirrored variant)
  int16_t hitType = 0;                  // current hit-reaction code
  int16_t knockSide = 0;                // side of the last knock-back or fall, in facing terms (0/1)
  double topographyZ = 0;               // height of the ground under the chara
  int16_t hudSlot = 0;                  // gauge position of a player (column = hudSlot / 2, row by parity)
  int16_t downCount = 0;                // damage taken toward being knocked down
  // Effective stats: base value plus the enemy difficulty offset and items
  int16_t punch = 0;
  int16_t kick = 0;
  int16_t weaponSkill = 0;
  int16_t throwing = 0;
  int16_t agility = 0;
  int16_t jump = 0;
  int16_t guard = 0;
  int16_t defence = 0;
  int16_t spirit = 0;                   // spirit and stamina gauges; stamina is the fighter's life
  int16_t spiritMax = 0;
  int16_t stamina = 0;
  int16_t staminaMax = 0;
  int16_t basePunch = 0;                // base attributes in status-screen order
  int16_t baseKick = 0;
  int16_t baseWeapon = 0;
  int16_t baseThrow = 0;
  int16_t baseAgility = 0;
  int16_t baseJump = 0;
  int16_t baseGuard = 0;
  int16_t baseDefence = 0;
  int16_t baseSpirit = 0;
  int16_t baseStamina = 0;
  std::array<uint8_t, 10> growth{};     // growth-allocation byte per base attribute, same order
  int32_t experience = 0;               // growth points gained in fights
  double lastDamage = 0;                // damage of the last hit taken
  int32_t recoveryPool = 0;             // balance against staggering and knock-downs, lowered by each blow
  int32_t hitReactionValue = 0;         // weight of the last blow taken; never read
  int32_t reactionTimer = 0;            // reaction frames: 40 after a stagger, 720 after an emptied balance
  // To be deleted: the stage play removes the chara and every link to it
  uint8_t removed = 0;
  int16_t specialMove = 0;              // weapon kind 12..17 to put in the fighter's hands; 0 none
  uint8_t finishHit = 0;                // stands in another fighter's finishing-blow box this frame
  uint8_t guarding = 0;                 // front guard decided against an incoming blow
  uint8_t guardSide = 0;                // side of an incoming blow: 1 front, 2 back
  uint8_t grabbedBy = 0;                // what can be taken hold of in grab band 0 (0, 1, 4, 5)
  uint8_t grabbedKind = 0;              // the same for grab band 1 (0, 2)
  uint8_t grabbedDir = 0;               // the same for grab band 2 (0, 3..6)
  int16_t holdType = 0;                 // hold type, following the holder's takeType
  int16_t takeType = 0;                 // take type: what this chara does with the one it holds or carries
  int32_t carryMode = 0;                // carrying mode 0, 2, 6 or 31/33
  int16_t headDrawY = 0;                // vertical offset of the head sprite, half pixels (positive = lower)
  int16_t bodyDrawY = 0;                // vertical offset of the body sprite, half pixels (positive = lower)
  int16_t kind = 0;                     // 1 person; 2..6 objects by size; 11..17 weapons
  int16_t heldKind = 0;                 // kind of what the chara holds (0 none)
  int16_t wallCellA = 0;                // set to -1 by damage walls and the resets; never read
  int16_t wallCellB = 0;                // set to -1 by damage walls and new objects; never read
  int16_t throwState = 0;               // movestate of the chara that threw, held or launched this one
  // The ten stats of the chara that threw or launched this one, in this order: punch, kick, weaponSkill,
  // throwing (for a bomb: its blast power), agility, jump, guard, defence, spiritMax, staminaMax.
  int32_t hitValue1 = 0;
  int32_t hitValue2 = 0;
  int32_t hitValue3 = 0;
  int32_t hitValue4 = 0;
  int32_t hitValue5 = 0;
  int32_t hitValue6 = 0;
  int32_t hitValue7 = 0;
  int32_t hitValue8 = 0;
  int32_t hitValue9 = 0;
  int32_t hitValue10 = 0;
  uint8_t knockedAway = 0;              // knocked away or grabbed by the last blow
  int32_t comboCount = 0;               // consecutive-attack counter (compared with 3)
  int32_t randomValue = 0;              // random number drawn once a frame by an object
  uint8_t objectFlag1 = 0;              // object flag: rolls / lies flat
  uint8_t objectFlag2 = 1;              // object flag: the next landing bounces
  uint8_t objectFrame = 0;              // object animation frame 0..23
  int32_t prevAreaXLA = 1;              // the five grid cells below, as of the previous frame
  int32_t prevAreaXMA = 0;
  int32_t prevAreaXRA = 0;
  int32_t prevAreaYA = 0;
  int32_t prevAreaXOA = 0;
  int32_t areaXLA = 1;                  // grid column of the body's left edge
  int32_t areaXMA = 0;                  // grid column of the body centre
  int32_t areaXRA = 0;                  // grid column of the body's right edge
  int32_t areaYA = 0;                   // grid row of the depth position
  int32_t areaXOA = 0;                  // grid column used by placements and route planning
  int32_t areaA = 0;                    // area value
  int16_t terrainContact = 0;           // terrain-contact code 0..8 of the last terrain step
  uint8_t smoothOn = 0;                 // slope smoothing switch
  uint8_t onSlope = 0;                  // an object was airborne (in flight) at the last terrain step
  // Values written by the terrain step (8.0, 9.0, 4.7, 5.7, ...); never read
  double terrainParam1 = 0;
  double terrainParam2 = 0;
  double terrainParam3 = 0;
  double terrainParam4 = 0;
  double terrainParam5 = 0;
  int16_t floorCode = 0;                // SLOPE code 0..18 of the cell under the chara (despite the name)
  int16_t floorCodeAhead = 0;           // FLOOR code of the origin cell (22, 34, ...)
  // Height above topographyZ of the surface the feet rest on (water, carrier)
  double waterDepth = 0;
  uint8_t shadowFlag = 0;               // drawing toggle (object shadow over water)
  int32_t waterEntryTimer = 0;          // splash timer: 26 when the feet pass below the water surface
  int32_t wadeTimer = 0;                // ripple cycle 24..1 while wading
  double floatZ = 0;                    // extra height above the ground while floating
  int32_t splashTimer = 0;              // timer set to 16, moved toward 0 each frame
  uint8_t bounceFlag = 0;               // object flag: slide or bounce starts
  double friction = 1.0;                // floor friction factor (0.6 while floating)
  double frictionX = 0;                 // working values of the fighter physics
  double frictionY = 0;
  uint8_t onStandingBox = 0;            // stands on another chara's standing box this frame
  int32_t rampFrames = 0;               // frames in motion on special floors; on ice the x slide length
  int32_t rampFramesY = 0;              // on ice the depth slide length
  int16_t resistType = 0;               // FLOOR code of the ground cell (terrain reaction type)
  int16_t flowSpeed = 0;                // water-flow speed setting 0..4
  int16_t flowInfluence = 0;            // water-flow influence setting 0..2 (none, little, full)
  double pushX = 0;                     // extra velocity from water flow and conveyors
  double pushY = 0;
  Status* takeStatus = nullptr;         // the chara this one carries or takes (not owned)
  Status* holdStatus = nullptr;         // the chara holding this one, or held by it (not owned)
  int16_t layerKind = 0;                // background layer kind
  int16_t shadowOff = 0;                // 1 for background and scenery objects (no drawing order, no grabs)
  int16_t drawBehind = 0;               // drawing-order flag of background objects
  uint8_t areaChanged = 0;              // entered an area-change or shop box this frame
  std::array<int32_t, 3> destination = {-1, -1, -1};  // area-change destination values; -1 when none
  double screenX = 0;                   // x on the screen (x minus the camera scroll)
  std::string name;                     // character name (bytes)
  int32_t angryCount = 0;               // anger counter of a computer fighter
  int32_t hitCount = 0;                 // hit counter of a computer fighter
  Status* lastAttacker = nullptr;       // the attacker that hit this chara this frame (not owned)
  std::vector<uint8_t> learnedMoves;    // per move id: 0 unknown, 1 learned but off, 2 learned and on
  std::vector<uint8_t> masteredMoves;   // per move id: 2 once mastered
  uint8_t attackLanded = 0;             // an own attack box hit this frame
  uint8_t cleanHit = 0;                 // set with attackLanded; cleared when the target guards
  uint8_t wallTouch = 0;                // the terrain step stopped the x move
  uint8_t edgeTouch = 0;                // the terrain step stopped the depth move
  int32_t commandTimer1 = 0;            // signed command windows of the X and Y axes (+-16)
  int32_t commandTimer2 = 0;
  int32_t bounceCount = 0;              // relaunch and landing counter (set to 3)
  uint8_t specialActive = 0;            // charge move released
  double specialPower = 0;              // charge power of the running special move
  uint8_t specialFlag = 0;              // stored charge ready for re-release
  int32_t preserveCount = 0;            // preserve counter (8, 16 or 32 when set)
  uint8_t preserveFlag = 0;             // one frame: the attack ran out this frame
  // Stage width in 16-pixel columns, stored by the stage and area resets
  int32_t mapColumns = 0;
  int32_t mapRows = 0;                  // stage depth in rows, stored by the stage and area resets
  uint8_t shoutFlag = 0;                // one frame: screen flash request
  uint8_t eventFlag = 0;                // one frame: aim at the opponent ahead
  double footX = 0;                     // aim point (all three 0: no aim)
  double footY = 0;
  double footZ = 0;
  double footGroundZ = 0;               // ground height at the aim point
  uint8_t talkFlag = 0;                 // held out of the fight (townsperson, event member); planner idle
  uint8_t fallen = 0;                   // fell out of the stage
  uint8_t outOfPlay = 0;                // out of the fight: not drawn, no gauges, no contact, no planner
  uint8_t messagePending = 0;           // a message balloon is due for this chara
  int32_t objectTimer = 0;              // object timer (spun swing)
  int32_t rewardMoney = 0;              // money the chara gives when touched
  uint8_t collectable = 0;              // retired by reaction 27 or stage play; pays its reward on contact
  std::array<int16_t, 2> shopValues = {-1, -1};  // shop values of the shop box entered; -1 when none
  Party* party = nullptr;               // money and bag of the party slot this fighter belongs to (not owned)
  uint8_t areaEntryFlag = 0;            // passing an exit or entering a section; the renderer hides the chara
  uint8_t moveChosen = 0;               // weapon or re-entry request of the planner
  int16_t load = 0;                     // weight standing on this chara's standing box
  int16_t loadTaken = 0;                // copy of another chara's load taken by the grab test
  std::vector<bool> switches;           // nine bits: timed +25 boosts of eight stats, bit 8 luck
  int32_t messageTimer = 0;             // timed-boost timer; a message shows at 1
  // Special-item effects: one 60-byte block that whole-record and whole-block copies move in one piece.
  // The named bytes are reached through the accessors below; the effect-code tables index the block by
  // byte offset. Bytes 6 and 7 are padding and bytes 8..11 hold itemTimer, so no table indexes 6..11.
  std::array<uint8_t, 60> itemEffects{};
  int16_t airAttackState = 0;           // queued action code (-1000 cancels)
  int16_t airAttackTimer = 0;           // frames the queued action stays valid
  uint8_t attackChain = 0;              // the current action may be cancelled by a new one
  int32_t objectState = 0;              // object action-state timer; air-frame count of a fighter
  uint8_t knockFlag = 0;                // set by the hit reaction; read by the action step (landing stun)
  std::array<double, 3> snapShift{};    // distance a hold moved the chara onto its place this frame (x, y, z)
  uint8_t hitThisFrame = 0;             // an own attack box hit this frame
  uint8_t wallHit = 0;                  // extra jump of attack 125 used
  // Takes no stamina damage and counts as alive; its planner may walk it off
  uint8_t stageFlag = 0;
  uint8_t runCarry = 0;                 // run coasting ended during an action
  uint8_t dashFlag = 0;                 // one frame: a carrying action ended
  uint8_t grabState = 0;                // side of a downed fighter's depth line now: 1 at or beyond, 2 before
  uint8_t grabBlock = 0;                // the same at the previous grab test
  uint8_t soundFlagA = 0;               // one frame: aim 32 pixels behind the target
  uint8_t soundFlagB = 0;               // one frame: transformation switched
  uint8_t growthPending = 0;            // transformation on
  uint8_t growthReady = 0;              // transformation ended by a reset
  uint8_t frameFlagA = 0;               // one frame: seek a target
  uint8_t objectHit = 0;                // the object is exploding
  uint8_t frameFlagB = 0;               // one frame: pull objects
  uint8_t frameFlagC = 0;               // one frame: hurl the pulled objects
  uint8_t attackFlag = 0;               // pull every free object
  uint8_t comboHit = 0;                 // a hit on a person copies its position to the aim point
  uint8_t actionMark = 0;               // vertical aim 1 up, 2 down; never read
  uint8_t slideState = 0;               // slide state 0, 1 or 2
  uint8_t guardedThisFrame = 0;         // guard decided this frame (stops a running attacker)
  uint8_t reactFlag = 0;                // reaction request between the hit reaction and the action step
  uint8_t chargeFlag = 0;               // power hit: stronger blow, charged reaction
  uint8_t hitFlashTimer = 0;            // flash frames (30), drawn on parity
  uint8_t neutralFlag = 0;              // 1 for a townsperson
  uint8_t resultMark = 0;               // versus finishing place (0 not placed)
  int16_t outsideLeft = 0;              // copy of the stage's outside-left column count
  uint8_t damageFlag = 0;               // damage request read by the damage calculation
  uint8_t objectBlink = 0;              // object blink cycle (8)
  uint8_t backGuarded = 0;              // back guard decided against an incoming blow
  uint8_t lastInputX = 0;               // low byte of the held X axis (-1 reads 255)
  uint8_t lastInputY = 0;               // low byte of the held Y axis (-1 reads 255)
  uint8_t specialReady = 0;             // one frame: certain special moves ended
  // Practice counters; entry k of 0..13 counts toward mastering move 144 + k
  std::vector<int16_t> specialPoint;
  uint8_t specialUsed = 0;              // the one air move of 156/173 used
  uint8_t deleteAreaFlag = 0;           // versus: fell in a pit, to be dropped back in
  uint8_t fallDrawFlag = 0;             // shadow drawn (0 over a pit)
  uint8_t warpFlag = 0;                 // an object lies still on floor 22 or in a warp box
  int16_t masteredMove = -1;            // move id just mastered, shown then reset; -1 none
  uint8_t moveStartFlag = 0;            // air jump used (cleared on landing)
  uint8_t objectFlag3 = 0;              // one frame: attract people
  uint8_t objectFlag4 = 0;              // one frame: release attracted people
  int32_t objectOwner = -1;             // target index in the chara list; -1 none
  int16_t backType = -1;                // moving-object type 1..5; -1 none
  int16_t objectIndex = 0;              // entry of the stage's move-object table
  uint8_t hitMark = 0;                  // hit flash request to the renderer
  std::vector<int16_t> backParams;      // parameter list of a moving object or trap
  uint8_t knockDownFlag = 0;            // the last knock-down blow did 150 damage or more
  uint8_t guardSuccess = 0;             // the guard fell in the counter window
  uint8_t reboundPending = 0;           // a wall or edge rebound is set up for the next terrain step
  uint8_t frameFlagD = 0;               // one frame: a trap asks for the nearest person
  int16_t versusPoints = 0;             // versus points
  int16_t pointsGained = 0;             // last change of versusPoints
  // The chara whose attack box last hit this one (versus scoring; not owned)
  Status* pairedStatus = nullptr;
  uint8_t pointsTimer = 0;              // frames to show pointsGained (32)
  uint8_t resultByte1 = 0;              // fight clock at drop-out: frames, seconds, minutes
  uint8_t resultByte2 = 0;
  int16_t resultValue = 0;
  uint8_t objectFlag5 = 0;              // one frame: an object seeks ahead (spun swing)
  uint8_t floating = 0;                 // floats on water

  // Frames left of a timed item effect (regeneration 960, bomb fuse 224): bytes 8..11 of itemEffects,
  // least significant byte first.
  int32_t itemTimer() const {
    return int32_t(uint32_t(itemEffects[8]) | uint32_t(itemEffects[9]) << 8 |
                   uint32_t(itemEffects[10]) << 16 | uint32_t(itemEffects[11]) << 24);
  }
  void setItemTimer(int32_t frames) {
    for (int i = 0; i < 4; ++i) itemEffects[8 + i] = uint8_t(uint32_t(frames) >> (8 * i));
  }

  // The named bytes of itemEffects, by byte offset.
#define STATUS_ITEM_BYTE(field, offset)                 \
  uint8_t& field() { return itemEffects[offset]; }      \
  uint8_t field() const { return itemEffects[offset]; }
  STATUS_ITEM_BYTE(itemEffect1, 0)
  STATUS_ITEM_BYTE(itemEffect2, 1)
  STATUS_ITEM_BYTE(itemEffect3, 2)
  STATUS_ITEM_BYTE(itemEffect4, 3)
  STATUS_ITEM_BYTE(itemEffect5, 4)
  STATUS_ITEM_BYTE(itemEffect6, 5)
  STATUS_ITEM_BYTE(itemEffect7, 12)
  STATUS_ITEM_BYTE(itemEffect8, 13)
  STATUS_ITEM_BYTE(itemEffect9, 14)
  STATUS_ITEM_BYTE(itemEffect10, 15)
  STATUS_ITEM_BYTE(itemEffect11, 16)
  STATUS_ITEM_BYTE(itemEffect12, 17)
  STATUS_ITEM_BYTE(itemEffect13, 18)
  STATUS_ITEM_BYTE(itemEffect14, 19)
  STATUS_ITEM_BYTE(itemEffect15, 20)
  STATUS_ITEM_BYTE(itemEffect16, 21)
  STATUS_ITEM_BYTE(itemEffect17, 22)
  STATUS_ITEM_BYTE(itemEffect18, 23)
  STATUS_ITEM_BYTE(itemEffect19, 24)
  STATUS_ITEM_BYTE(itemEffect20, 25)
  STATUS_ITEM_BYTE(boxFlagA, 26)
  STATUS_ITEM_BYTE(hurtFlash, 27)
  STATUS_ITEM_BYTE(itemEffect21, 28)
  STATUS_ITEM_BYTE(itemEffect22, 29)
  STATUS_ITEM_BYTE(itemEffect23, 30)
  STATUS_ITEM_BYTE(itemEffect24, 31)
  STATUS_ITEM_BYTE(itemEffect25, 32)
  STATUS_ITEM_BYTE(itemEffect26, 33)
  STATUS_ITEM_BYTE(itemEffect27, 34)
  STATUS_ITEM_BYTE(itemEffect28, 35)
  STATUS_ITEM_BYTE(itemEffect29, 36)
  STATUS_ITEM_BYTE(boxFlagC, 37)
  STATUS_ITEM_BYTE(itemEffect30, 38)
  STATUS_ITEM_BYTE(throwHit, 39)
  STATUS_ITEM_BYTE(itemEffect31, 40)
  STATUS_ITEM_BYTE(itemEffect32, 41)
  STATUS_ITEM_BYTE(boxFlagB, 42)
  STATUS_ITEM_BYTE(planHitFlag, 43)
  STATUS_ITEM_BYTE(itemEffect33, 44)
  STATUS_ITEM_BYTE(itemEffect34, 45)
  STATUS_ITEM_BYTE(itemEffect35, 46)
  STATUS_ITEM_BYTE(itemEffect36, 47)
  STATUS_ITEM_BYTE(itemEffect37, 48)
  STATUS_ITEM_BYTE(itemEffect38, 49)
  STATUS_ITEM_BYTE(boxFlagD, 50)
  STATUS_ITEM_BYTE(itemEffect39, 51)
  STATUS_ITEM_BYTE(itemEffect40, 52)
  STATUS_ITEM_BYTE(itemEffect41, 53)
  STATUS_ITEM_BYTE(itemEffect42, 54)
  STATUS_ITEM_BYTE(itemEffect43, 55)
  STATUS_ITEM_BYTE(itemEffect44, 56)
  STATUS_ITEM_BYTE(boxFlagE, 57)
  STATUS_ITEM_BYTE(paletteFlag, 58)
  STATUS_ITEM_BYTE(itemEffect45, 59)
#undef STATUS_ITEM_BYTE
};
