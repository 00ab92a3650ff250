// Every cell of the object sheet "Graphics/weapon.bmp" (160 × 160 file pixels, the sheet's half
// pixels): where it lies and what it shows. The pose choice and the effect drawing read their cells
// from here, and the data generator draws the sheet from the same list, so the picture and the code
// agree cell for cell. Cells marked `inside` share the pixels of a larger cell drawn around them.
#pragma once
#include <array>
#include <cstdint>

namespace objcells {

// What a cell shows.
enum class Art : uint8_t {
  inside,  // part of a larger cell; drawn with it
  skateboard,
  trashCan,
  tyreUpright,
  tyreLying,
  crate,
  cartWheelsA,
  cartWheelsB,
  stone,
  sword,       // upright, hilt at the bottom
  swordFlat,   // lying diagonally, blade to the right
  swordEdge,   // seen edge-on, blade to the right
  swordShort,  // foreshortened upright pieces of a swing
  pipe,        // upright
  pipeFlat,    // lying diagonally
  pipeEdge,    // seen edge-on
  glove,
  chain,        // a loose chain in the cell's shape, with its grip
  shotBall,
  bomb,
  fuse,
  spark,
  shadow,
  skipping,     // a thing skimming flat, with its wake
  spinBall,     // a thing wrapped in a whirling aura
  dashBall,     // a glowing ball in a dash
  glide,        // a streaking flat thing
  smallThing,   // a thing seen from afar on a special throw (the kind's colours)
  whirl,        // a spinning disc
  diveStreak,   // a streak bent by a dive
  rollBlur,     // a rolling thing with its blur
  chargeGlow,   // a thing charging with a glow
  pushBurst,    // a shove with its air wave
  ring,         // a glowing ring
  burst,        // fire of an explosion
  impactStar,   // a spark star of a blow
  impactRing,   // a shock ring
  impactWave,   // a flat shock wave
  slash,        // a swing trail
  drop,         // splash drops
  ripple,
};

// Colours of the things seen from afar (smallThing), by kind.
enum class Look : uint8_t { none, board, can, tyre, crate, cart, stone, sword, pipe, glove, chain, ball, bomb };

struct Cell {
  int16_t x, y, w, h;
  Art art;
  Look look = Look::none;
};

// ---- The objects lying, by kind (the pose choice starts from these) ----
inline constexpr Cell kSkateboard{0, 0, 24, 8, Art::skateboard};
inline constexpr Cell kTrashCan{24, 0, 16, 16, Art::trashCan};
inline constexpr Cell kTyreUpright{40, 0, 16, 16, Art::tyreUpright};
inline constexpr Cell kTyreLying{0, 8, 16, 8, Art::tyreLying};
inline constexpr Cell kCrate{56, 0, 16, 16, Art::crate};
inline constexpr Cell kCartA{72, 0, 24, 14, Art::cartWheelsA};
inline constexpr Cell kCartB{96, 0, 24, 14, Art::cartWheelsB};
inline constexpr Cell kStone{16, 8, 8, 8, Art::stone};
inline constexpr Cell kSword{0, 16, 9, 16, Art::sword};
inline constexpr Cell kPipe{25, 16, 12, 22, Art::pipe};
inline constexpr Cell kGlove{0, 55, 8, 8, Art::glove};
inline constexpr Cell kChain{0, 38, 15, 16, Art::chain};
inline constexpr Cell kShotBall{8, 55, 8, 8, Art::shotBall};
inline constexpr Cell kBomb{74, 30, 8, 8, Art::bomb};

// ---- The bomb's fuse as it burns down, and its spark ----
inline constexpr Cell kFuseLong{82, 20, 4, 6, Art::fuse};
inline constexpr Cell kFuseMedium{86, 20, 4, 4, Art::fuse};
inline constexpr Cell kFuseShort{86, 24, 3, 2, Art::fuse};
inline constexpr Cell kSpark{72, 14, 5, 2, Art::spark};
inline constexpr Cell kShadow{59, 16, 8, 4, Art::shadow};

// ---- The swung sword and pipe ----
inline constexpr Cell kSwordFlat{9, 16, 15, 10, Art::swordFlat};
inline constexpr Cell kSwordTip{9, 16, 7, 7, Art::inside};  // the top-left corner of kSwordFlat
inline constexpr Cell kSwordEdge{9, 26, 16, 4, Art::swordEdge};
inline constexpr Cell kSwordRaised{60, 20, 9, 16, Art::sword};
inline constexpr Cell kSwordShortA{69, 20, 6, 8, Art::swordShort};
inline constexpr Cell kSwordShortB{69, 28, 5, 8, Art::swordShort};
inline constexpr Cell kPipeFlat{37, 16, 21, 13, Art::pipeFlat};
inline constexpr Cell kPipeEdge{37, 29, 23, 4, Art::pipeEdge};

// ---- The chain's swing ----
inline constexpr Cell kChainHanging{15, 38, 6, 17, Art::chain};
inline constexpr Cell kChainLoop{21, 38, 18, 12, Art::chain};
inline constexpr Cell kChainOut{39, 38, 16, 8, Art::chain};
inline constexpr Cell kChainBent{55, 38, 14, 10, Art::chain};
inline constexpr Cell kChainWide{69, 38, 16, 10, Art::chain};
inline constexpr Cell kChainWideShort{69, 38, 14, 10, Art::inside};  // the left of kChainWide
inline constexpr Cell kChainDown{85, 38, 8, 16, Art::chain};
inline constexpr Cell kChainLow{39, 46, 16, 6, Art::chain};
inline constexpr Cell kChainStraight{55, 48, 17, 3, Art::chain};

// ---- Action-state pictures ----
inline constexpr Cell kSkipA{0, 63, 16, 11, Art::skipping};
inline constexpr Cell kSkipB{0, 74, 16, 11, Art::skipping};
inline constexpr Cell kSpinA{16, 55, 24, 24, Art::spinBall};
inline constexpr Cell kSpinB{40, 52, 24, 24, Art::spinBall};
inline constexpr Cell kSpinC{64, 54, 24, 24, Art::spinBall};
inline constexpr Cell kDashFlare{88, 54, 24, 24, Art::dashBall};  // also the first frames of a blast throw
inline constexpr Cell kDashA{93, 38, 16, 16, Art::dashBall};
inline constexpr Cell kDashB{95, 22, 14, 14, Art::dashBall};
inline constexpr Cell kGlide{120, 0, 16, 12, Art::glide};
inline constexpr Cell kWhirlA{63, 130, 15, 15, Art::whirl};
inline constexpr Cell kWhirlB{38, 128, 15, 15, Art::whirl};
inline constexpr Cell kDiveA{128, 26, 14, 12, Art::diveStreak};
inline constexpr Cell kDiveB{138, 13, 15, 13, Art::diveStreak};
inline constexpr Cell kDiveC{124, 12, 14, 12, Art::diveStreak};
inline constexpr Cell kDiveD{136, 0, 15, 13, Art::diveStreak};
inline constexpr Cell kRollA{142, 26, 16, 18, Art::rollBlur};
inline constexpr Cell kRollB{112, 54, 23, 18, Art::rollBlur};
inline constexpr Cell kRollC{123, 40, 15, 13, Art::rollBlur};
inline constexpr Cell kRollD{109, 40, 14, 14, Art::rollBlur};
inline constexpr Cell kChargeA{138, 44, 16, 16, Art::chargeGlow};
inline constexpr Cell kChargeB{112, 72, 16, 10, Art::chargeGlow};
inline constexpr Cell kChargeC{135, 60, 16, 16, Art::chargeGlow};
inline constexpr Cell kPushAirA{125, 84, 16, 16, Art::pushBurst};
inline constexpr Cell kPushAirB{109, 82, 16, 16, Art::pushBurst};
inline constexpr Cell kPushGroundA{128, 76, 23, 8, Art::pushBurst};
inline constexpr Cell kPushGroundB{141, 84, 19, 8, Art::pushBurst};
inline constexpr Cell kBlastRing{109, 99, 22, 22, Art::ring};

// ---- Things seen from afar on the special throws, by kind ----
inline constexpr Cell kFarBoard{0, 111, 18, 6, Art::smallThing, Look::board};
inline constexpr Cell kFarCan{0, 117, 12, 12, Art::smallThing, Look::can};
inline constexpr Cell kFarTyre{12, 117, 12, 12, Art::smallThing, Look::tyre};
inline constexpr Cell kFarCrate{24, 117, 12, 12, Art::smallThing, Look::crate};
inline constexpr Cell kFarCart{36, 117, 18, 11, Art::smallThing, Look::cart};
inline constexpr Cell kFarStone{18, 111, 6, 6, Art::smallThing, Look::stone};
inline constexpr Cell kFarSword{0, 129, 6, 12, Art::smallThing, Look::sword};
inline constexpr Cell kFarPipe{54, 117, 9, 17, Art::smallThing, Look::pipe};
inline constexpr Cell kFarGlove{6, 129, 6, 6, Art::smallThing, Look::glove};
inline constexpr Cell kFarChain{63, 118, 12, 12, Art::smallThing, Look::chain};
inline constexpr Cell kFarBall{12, 129, 6, 6, Art::smallThing, Look::ball};
inline constexpr Cell kFarBomb{18, 129, 6, 10, Art::smallThing, Look::bomb};

// ---- Explosion ----
inline constexpr Cell kBurstSmall{0, 85, 28, 26, Art::burst};
inline constexpr Cell kBurstMiddle{28, 79, 40, 38, Art::burst};
inline constexpr Cell kBurstLarge{68, 78, 41, 40, Art::burst};
inline constexpr Cell kPuff{68, 79, 16, 14, Art::inside};  // the top-left of kBurstLarge

// ---- Impact particles ----
inline constexpr Cell kImpactSmall{82, 26, 7, 7, Art::impactStar};
inline constexpr Cell kImpactStar{109, 14, 15, 15, Art::impactStar};
inline constexpr Cell kImpactRing{109, 29, 19, 11, Art::impactRing};
inline constexpr Cell kImpactWave{75, 118, 32, 8, Art::impactWave};
inline constexpr Cell kImpactWaveLeft{75, 118, 16, 8, Art::inside};
inline constexpr Cell kImpactWaveRight{91, 118, 16, 8, Art::inside};
inline constexpr Cell kImpactCrash{24, 129, 14, 15, Art::impactStar};
inline constexpr Cell kSlashWide{28, 144, 29, 12, Art::slash};
inline constexpr Cell kSlashLow{0, 144, 28, 8, Art::slash};

// ---- Water ----
inline constexpr Cell kDrops{75, 16, 8, 4, Art::drop};
inline constexpr Cell kDroplet{75, 20, 3, 3, Art::drop};
inline constexpr Cell kRippleNear{91, 16, 8, 6, Art::ripple};
inline constexpr Cell kRippleFar{99, 16, 8, 6, Art::ripple};
inline constexpr Cell kRippleFaint{91, 22, 4, 5, Art::ripple};

// The sheet's size in file pixels.
inline constexpr int kSheetWidth = 160, kSheetHeight = 160;

// Every cell, for drawing the sheet and checking it.
inline constexpr std::array kAll{
    kSkateboard,     kTrashCan,   kTyreUpright,   kTyreLying,    kCrate,          kCartA,          kCartB,
    kStone,          kSword,      kPipe,          kGlove,        kChain,          kShotBall,       kBomb,
    kFuseLong,       kFuseMedium, kFuseShort,     kSpark,        kShadow,         kSwordFlat,      kSwordTip,
    kSwordEdge,      kSwordRaised, kSwordShortA,  kSwordShortB,  kPipeFlat,       kPipeEdge,       kChainHanging,
    kChainLoop,      kChainOut,   kChainBent,     kChainWide,    kChainWideShort, kChainDown,      kChainLow,
    kChainStraight,  kSkipA,      kSkipB,         kSpinA,        kSpinB,          kSpinC,          kDashFlare,
    kDashA,          kDashB,      kGlide,         kWhirlA,       kWhirlB,         kDiveA,          kDiveB,
    kDiveC,          kDiveD,      kRollA,         kRollB,        kRollC,          kRollD,          kChargeA,
    kChargeB,        kChargeC,    kPushAirA,      kPushAirB,     kPushGroundA,    kPushGroundB,    kBlastRing,
    kFarBoard,       kFarCan,     kFarTyre,       kFarCrate,     kFarCart,        kFarStone,       kFarSword,
    kFarPipe,        kFarGlove,   kFarChain,      kFarBall,      kFarBomb,        kBurstSmall,     kBurstMiddle,
    kBurstLarge,     kPuff,       kImpactSmall,   kImpactStar,   kImpactRing,     kImpactWave,     kImpactWaveLeft,
    kImpactWaveRight, kImpactCrash, kSlashWide,   kSlashLow,     kDrops,          kDroplet,        kRippleNear,
    kRippleFar,      kRippleFaint,
};

}  // namespace objcells
