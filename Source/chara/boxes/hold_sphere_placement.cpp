// Where a held chara sits relative to its holder, by its hold type, its kind and what the holder is
// doing: x along the holder's facing and height, in pixels.
#include "chara/boxes/hold_sphere_placement.h"

#include "chara/boxes/sphere_rules.h"
#include "chara/status.h"

using boxrules::OneOf;

namespace holdplace {

namespace {

// Marks a cell the table leaves empty. Only the x field is checked against it, so a cell is empty
// when its x is this value, whatever its z holds.
constexpr int kNone = -9999;  // a cell the table does not list

// A cell built with no values is empty in both pairs. An empty x254 means the holder's attack 254
// uses the normal entry.
struct Cell {
  int x = kNone, z = 0;
  int x254 = kNone, z254 = 0;  // the entry while the holder's attack is 254, when it differs
};

// Hold types placed by the held one's kind; columns in kind order 1, 2, 3, 4, 5, 6, 11 .. 17.
struct KindRow {
  // The hold type this row places; Lookup stops at the first row whose hold matches.
  int hold;
  // Indexed by KindColumn, so the order must match the kind order in the comment above.
  Cell cells[13];
};

// An all-empty cell, standing in the rows for kinds that have no placement under that hold type;
// Lookup answers keep for them.
constexpr Cell N{};

// clang-format off
const KindRow kKindRows[] = {
    {3,   {{4, 64}, {8, 62}, {8, 64}, {8, 62}, {8, 64}, {16, 60}, {24, 62}, {32, 58, 8, 60}, {36, 56, 14, 60}, {24, 62}, {32, 66}, {24, 62}, {24, 62}}},
    {4,   {{-48, 20}, {-40, 40}, {-34, 26}, {-34, 26}, {-34, 26}, {-52, 14}, {-26, 36}, {-44, 36}, {-52, 36}, {-26, 36}, {-50, 28}, {-32, 36}, {-32, 36}}},
    {20,  {N, N, N, N, N, N, {18, 62}, {20, 58, 0, 62}, {26, 60, 4, 62}, {18, 62}, {24, 74}, {18, 62}, {18, 62}}},
    {21,  {N, N, N, N, N, N, {4, 30}, {-12, 26}, {-22, 26}, {4, 30}, {24, 2}, {-2, 30}, {-2, 30}}},
    {22,  {N, N, N, N, N, N, {-2, 38}, {-20, 36}, {-30, 38}, {-2, 38}, {16, 54}, {-8, 38}, {-8, 38}}},
    {23,  {N, N, N, N, N, N, {-30, 36}, {-48, 34}, {-58, 34}, {-30, 36}, {-50, 28}, {-36, 36}, {-36, 36}}},
    {56,  {{4, 64}, {8, 62}, {8, 64}, {8, 62}, {8, 64}, {16, 60}, {4, 62}, {22, 58}, {26, 56}, {4, 62}, {26, 64}, {4, 62}, {4, 62}}},
    {57,  {{-8, 20}, {-10, 40}, {-6, 26}, {-6, 26}, {-6, 26}, {-10, 14}, {0, 36}, {16, 36}, {18, 36}, {0, 36}, {18, 48}, {0, 36}, {0, 36}}},
    {58,  {{-48, 16}, {-40, 36}, {-34, 22}, {-34, 26}, {-34, 22}, {-52, 10}, {-26, 32}, {-44, 32}, {-52, 32}, {-26, 32}, {-50, 24}, {-26, 32}, {-26, 32}}},
    {63,  {{-8, 16}, {-10, 32}, {-6, 18}, {-6, 18}, {-6, 18}, {-10, 14}, {-6, 36}, {-12, 24}, {-14, 22}, {-6, 36}, {4, 40}, {-6, 36}, {-6, 36}}},
    {80,  {{4, 64}, {-4, 0}, {-4, 0}, {-4, 0}, {-4, 0}, {0, 0}, {-4, 0}, {-4, 0}, {-4, 0}, {-4, 0}, {-4, 0}, {-4, 0}, {-4, 0}}},
    {81,  {{-8, 20}, {-14, 0}, {-14, 0}, {-14, 0}, {-14, 0}, {-14, 0}, {-18, 0}, {-18, 0}, {-18, 0}, {-18, 0}, {-18, 0}, {-18, 0}, {-18, 0}}},
    {111, {{-8, 20}, {-14, 16}, {-14, 16}, {-14, 16}, {-14, 16}, {-14, 16}, {-14, 20}, {-36, 24}, {-46, 24}, {-14, 20}, {-18, 32}, {-14, 20}, {-14, 20}}},
    {112, {{-8, 20}, {0, -8}, {0, -8}, {0, -8}, {0, -8}, {0, -8}, {0, -4}, {-20, -20}, {-22, -24}, {0, -4}, {-18, 4}, {0, -4}, {0, -4}}},
    {113, {{-8, 20}, {18, 16}, {18, 16}, {18, 16}, {18, 16}, {18, 16}, {18, 20}, {34, 4}, {34, 0}, {18, 20}, {36, 0}, {18, 20}, {18, 20}}},
    {114, {{-8, 20}, {0, 46}, {0, 46}, {0, 46}, {0, 46}, {0, 46}, {0, 50}, {16, 42}, {16, 42}, {0, 50}, {18, 46}, {0, 50}, {0, 50}}},
    {115, {{-8, 20}, {-40, 24}, {-34, 12}, {-34, 12}, {-34, 12}, {-40, 0}, {-26, 24}, {-36, 18}, {-44, 18}, {-26, 24}, {-34, 20}, {-26, 24}, {-26, 24}}},
    {156, {N, {-4, 36}, {-4, 32}, {-4, 32}, {-4, 32}, {-4, 32}, {-4, 32}, {4, 32}, {8, 32}, {-4, 32}, {4, 12}, {-4, 32}, {-4, 32}}},
    {157, {N, {-42, 32}, {-42, 24}, {-42, 28}, {-42, 24}, {-42, 24}, {-32, 24}, {-32, 24}, {-32, 24}, {-32, 24}, {-16, 4}, {-32, 24}, {-32, 24}}},
    {158, {N, {-72, 28}, {-66, 12}, {-62, 24}, {-62, 12}, {-76, 4}, {-62, 36}, {-76, 24}, {-82, 24}, {-62, 36}, {-80, 20}, {-66, 36}, {-66, 36}}},
    {159, {N, {-22, 20}, {-26, 4}, {-22, 16}, {-22, 4}, {-36, 0}, {-22, 28}, {-42, 6}, {-46, 0}, {-22, 28}, {-14, 14}, {-26, 28}, {-26, 28}}},
};
// clang-format on

int KindColumn(int kind) {
  // Kinds 1 to 6 take columns 0 to 5, e.g. kind 6 gives column 5.
  if (kind >= 1 && kind <= 6) return kind - 1;
  // Kinds 11 to 17 take columns 6 to 12, e.g. kind 11 gives 6 and kind 17 gives 12; kinds 7 to 10
  // get no column.
  if (kind >= 11 && kind <= 17) return kind - 5;
  return -1;
}

// One placement shared by every kind under one hold type, in pixels from the holder.
struct Place {
  int hold, x, z;
};

// Hold types that place every kind alike.
const Place kEveryKind[] = {
    {1, 0, 0},      {7, -30, 14},   {8, -30, 14},   {12, 0, 0},     {59, 2, 14},    {60, 20, 14},  {61, 14, 14},
    {64, 10, 28},   {65, -4, 24},   {66, 2, 14},    {67, 2, 14},    {68, 2, 14},    {69, 20, 50},  {70, -46, 28},
    {73, 0, 54},    {74, -38, 0},   {75, 0, -20},   {76, 36, 0},    {77, -24, 46},  {78, -54, 40}, {79, -24, 24},
    {84, 14, 2},    {85, -38, 28},  {86, -10, 58},  {91, -50, 16},  {94, 0, 22},    {95, 0, 22},   {96, 0, 0},
    {97, 0, 0},     {99, 2, 12},    {100, 14, 14},  {101, 16, 0},   {102, 2, 0},    {104, 0, 48},  {105, 0, 48},
    {106, 0, 48},   {107, 0, 46},   {108, 0, 46},   {122, -8, 26},  {123, -28, 30}, {124, -6, 40}, {125, -10, 40},
    {126, -14, 40}, {127, -46, 40}, {129, 12, 62},  {130, -4, 32},  {131, -10, 72}, {136, -18, 0}, {137, -18, 0},
    {142, -34, 0},  {143, 34, 2},   {144, -24, 48}, {145, -30, 48}, {146, -34, 14}, {147, -34, 0}, {148, -34, 0},
    {167, -20, 0},  {168, -30, 10}, {170, 4, 18},   {171, 2, 16},   {172, -24, 4},
};

// A hold type may be listed here under several kinds; Lookup scans every row so a later kind can
// still match.
struct KindPlace {
  int kind, hold, x, z;
};

// Hold types that place one kind only.
const KindPlace kOneKind[] = {
    {1, 52, 0, 48},     {1, 53, 0, 0},      {1, 54, 0, 0},      {12, 24, 14, 32},   {12, 25, 16, 34},
    {12, 26, -44, 32},  {12, 27, -14, 40},  {12, 28, -30, 32},  {12, 46, 30, 58},   {12, 47, 20, 58},
    {12, 48, -12, 44},  {12, 49, -44, 36},  {12, 50, -44, 8},   {12, 51, 16, 14},   {14, 39, 2, 40},
    {14, 40, -6, 40},   {14, 41, -32, 36},  {14, 42, 2, 28},    {14, 43, -38, 46},  {14, 44, -42, 62},
    {14, 45, -28, 62},  {14, 116, 6, 40},   {14, 117, -8, 40},  {14, 118, -24, 36}, {14, 119, -22, 48},
    {14, 120, -38, 50}, {14, 121, -38, 54}, {14, 160, -16, 24}, {14, 161, 2, 4},    {14, 162, 16, 24},
    {14, 163, -22, 20},
};

// The holder states the table tells apart.
struct HolderState {
  // m is any movestate 5 or 6, while a narrows it to those with no attack; b1 picks between the
  // two b entries by whether the holder faces its knock side.
  bool a, b, b1, c, d, e, m;
  explicit HolderState(const Status& h)
      : a((h.movestate == 5 || h.movestate == 6) && h.attackType == 0),
        b(OneOf(h.hitType, {1, 4, 77})),
        b1(h.facing == h.knockSide),
        c(h.hitType == 3 || h.attackType == 123),
        d(h.attackType == 22 || h.attackType == 23),
        e(h.movestate == 3 || h.movestate == 4),
        m(h.movestate == 5 || h.movestate == 6) {}
};

// Builds a placement that sets the offsets to x and z; Update then zeroes the y offset.
Placement Set(double x, double z) { return {Placement::Kind::set, x, z}; }
Placement Set(const Cell& cell) { return Set(cell.x, cell.z); }
constexpr Placement kKeepOffsets{Placement::Kind::keep, 0, 0};

// Hold type 2, carried: by the held one's kind, the first matching holder state wins.
Placement Carried(int kind, const Status& h) {
  // The flags are computed once per lookup from the holder's current status.
  const HolderState st(h);
  const double hH = h.boxHeight;
  // A 2-pixel x shift only in the first frames of movestate 2 with no run timer, e.g. count 4
  // gives 2 and count 5 gives 0.
  const double s = h.count <= 4 && h.movestate == 2 && h.runTimer == 0 ? 2 : 0;
  // A carried fighter sits at twice the holder's box height, e.g. box height 30 gives z 60, unless
  // the holder is in state c without state a.
  if (kind == 1) return st.c && !st.a ? Set(-16, 4) : Set(s, 2 * hH);
  struct Entries {
    // One entry per holder state, with f as the fallback; e is only read for the swinging kinds.
    Placement a, b1, b2, c, d, e, f;
  };
  Entries en;
  bool swingingKinds = false;  // the swung weapons test the holder's states in their own order
  // The single-element list makes this the same as kind == 2.
  if (OneOf(kind, {2})) {
    en = {Set(-10, 0), Set(-8, 38), Set(-28, 26), Set(-12, 12), Set(-26, 24), kKeepOffsets, Set(s, 2 * hH)};
  } else if (OneOf(kind, {3, 4, 5})) {
    en = {Set(-10, 0), Set(-16, 28), Set(-32, 8), Set(-16, 4), Set(-22, 8), kKeepOffsets, Set(s, 2 * hH)};
  } else if (kind == 6) {
    en = {Set(-8, 0), Set(-6, 20), Set(-24, 8), Set(-16, 4), Set(-30, 8), kKeepOffsets, Set(8 + s, 2 * (hH - 3))};
  } else if (OneOf(kind, {11, 14, 16, 17})) {
    en = {Set(-6, 8), Set(10, 34), Set(-28, 30), Set(-8, 16), Set(-16, 26), kKeepOffsets, Set(0, 2 * (hH - 15))};
  } else if (kind == 12) {
    en = {Set(-4, 8), Set(22, 34), Set(-24, 18), Set(-18, 0), Set(-24, 20), Set(18, 22), Set(14, 2 * (hH - 16))};
    swingingKinds = true;
  } else if (kind == 13) {
    en = {Set(-6, 6),
          Set(26, 34),
          Set(-24, 18),
          Set(-12, 0),
          Set(-32, 20),
          Set(16, 2 * (hH - 17)),
          Set(18, 2 * (hH - 15))};
    swingingKinds = true;
  } else if (kind == 15) {
    en = {Set(14, 2), Set(22, 14), Set(-8, 14), Set(2, 10), Set(0, 14), Set(18, 2 * (hH - 31)), Set(18, 2 * (hH - 29))};
    swingingKinds = true;
  } else {
    // Kinds 7 to 10 and unlisted kinds keep their current offsets.
    return kKeepOffsets;
  }
  // The swinging kinds test b first and a almost last, so a moving holder that is also hit uses
  // the b entries. For example, a holder in movestate 5 with no attack and hit type 1 gives (-10,
  // 0) for kind 2 but (22, 34) or (-24, 18) for kind 12.
  if (swingingKinds) {
    if (st.b) return st.b1 ? en.b1 : en.b2;
    if (st.c) return en.c;
    if (st.d) return en.d;
    if (st.e) return en.e;
    if (st.a) return en.a;
    return en.f;
  }
  // Non-swinging kinds never read e, so their e entry of keep is never returned.
  if (st.a) return en.a;
  if (st.b) return st.b1 ? en.b1 : en.b2;
  if (st.c) return en.c;
  if (st.d) return en.d;
  return en.f;
}

// Hold types placed by the holder's state, tested in the order B, C, E, M, F; a null entry means "as F".
Placement ByHolderState(int hold, int kind, const Status& h) {
  // These states are read per call; the row table below is built once.
  const HolderState st(h);
  struct Row {
    int hold;
    Cell b1, b2, c, e, m, f;
    // A row marked cartOnly places only kind 6; any other kind keeps its offsets.
    bool cartOnly;
  };
  // clang-format off
  static const Row rows[] = {
      {6,  {-24, 14}, {-40, 14}, N,        N,        N,        {-32, 14}, false},
      {31, {30, 0},   {14, 0},   N,        {-6, 18}, {24, 0},  {22, 0},   true},
      {32, {-30, 0},  {-44, 0},  {-30, 0}, {2, 6},   {-20, 0}, {-50, 0},  true},
      {33, {4, 0},    {-8, 0},   N,        N,        N,        {0, 0},    false},
      {35, {8, 38},   {-18, 38}, N,        {0, 34},  {-6, 20}, {0, 38},   false},
      {36, {6, 64},   {-8, 62},  N,        N,        {-6, 48}, {0, 64},   false},
      {72, {8, 30},   {-18, 30}, N,        {0, 26},  {-6, 12}, {0, 30},   false},
      {83, {-24, 12}, {-40, 12}, N,        N,        N,        {-32, 12}, false},
  };
  // clang-format on
  for (const Row& r : rows) {
    if (r.hold != hold) continue;
    if (r.cartOnly && kind != 6) return kKeepOffsets;
    // An empty c, e or m cell falls back to f. For example, hold type 6 with a holder in movestate
    // 3 has an empty e, so it gets (-32, 14).
    auto orF = [&](const Cell& cell) { return Set(cell.x == kNone ? r.f : cell); };
    // The b cells are never empty in the table, so they are set directly without the fallback.
    if (st.b) return Set(st.b1 ? r.b1 : r.b2);
    // For hold type 32 the holder's stagger alone counts, not its whole-stage blow.
    if (hold == 32 ? h.hitType == 3 : st.c) return orF(r.c);
    if (st.e) return orF(r.e);
    if (st.m) return orF(r.m);
    // With no listed state the f entry applies, which is never empty.
    return Set(r.f);
  }
  // Update returns on this value before moving the held one or rebuilding the bands.
  return {Placement::Kind::end, 0, 0};
}

}  // namespace

// The checks run in a fixed order: special hold types, kind rows, every-kind places, one-kind
// places, then holder-state rows. A hold type matched earlier never reaches a later table.
Placement Lookup(int hold, int kind, const Status& holder) {
  if (hold == 2) return Carried(kind, holder);
  if (hold == 133) return kKeepOffsets;
  if (hold == 151) return {Placement::Kind::drag, 0, 0};
  if (hold == 176) return {Placement::Kind::hover, 0, 0};
  // The height follows the holder's box, e.g. box height 30 gives (6, 30).
  if (hold == 128) return Set(6, 2 * (holder.boxHeight - 15.0));
  for (const KindRow& row : kKindRows) {
    if (row.hold != hold) continue;
    const int column = KindColumn(kind);
    // A kind with no column keeps its offsets rather than reading past the row.
    if (column < 0) return kKeepOffsets;
    const Cell& cell = row.cells[column];
    if (cell.x == kNone) return kKeepOffsets;
    // For example, hold 3 with kind 12 reads column 7, {32, 58, 8, 60}: it gives (8, 60) under
    // attack 254 and (32, 58) otherwise.
    if (holder.attackType == 254 && cell.x254 != kNone) return Set(cell.x254, cell.z254);
    return Set(cell);
  }
  for (const Place& place : kEveryKind)
    if (place.hold == hold) return Set(place.x, place.z);
  // Set when the hold type is listed for any kind. Other kinds then keep their offsets, e.g. hold
  // 52 for kind 12, instead of reaching the holder-state rows.
  bool oneKindType = false;
  for (const KindPlace& place : kOneKind) {
    if (place.hold != hold) continue;
    oneKindType = true;
    if (place.kind == kind) return Set(place.x, place.z);
  }
  if (oneKindType) return kKeepOffsets;
  return ByHolderState(hold, kind, holder);
}

}  // namespace holdplace
