// A visit to a town facility on the paused story game of the party fixture: members seated as real
// fighters with their purses, the visit begun as the stage's entry leaves it, frames run as the frame
// dispatcher runs them (balloon times counted down first), and what the town drew noted.
#pragma once
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "catalogue/item_list.h"
#include "catalogue/shop_list.h"
#include "support/party_stage.h"
#include "town/town.h"
#include "town/town_draw_log.h"

namespace towntest {

struct Visit {
  partytest::PartyStage& p;
  CScreenStage& s;
  std::vector<Human*> members;
  town::DrawLog log;

  // `goods`, when given, becomes the facility's only goods list.
  Visit(partytest::PartyStage& party, int facility, int members, int players,
        std::optional<std::vector<int32_t>> goods = std::nullopt)
      : p(party), s(party.s) {
    this->members = p.SeatedMembers(members, players);
    s.facility = facility;
    s.shopNumber = 0;
    if (goods && facility >= 0 && facility < ShopList::kShopCount) s.shopList->goods[size_t(facility)] = {*goods};
    story::BeginTownVisit(s);
    town::g_townDrawLog = &log;
  }
  ~Visit() {
    town::g_townDrawLog = nullptr;
    s.gestureKinds.clear();
    s.gestureFrames.clear();
  }
  Visit(const Visit&) = delete;
  Visit& operator=(const Visit&) = delete;

  Party& purse(int k) { return *members[size_t(k)]->status->party; }

  // One town frame with these pushes of player `who`; the log holds that frame's drawing only.
  void Frame(int who = 0, const partytest::Keys& k = {}) {
    p.Keys(who, k);
    for (int32_t& wait : s.speakWait)
      if (wait > 0) --wait;
    log = {};
    s.Town();
    p.ClearPushes();
  }
  void Push(const partytest::Keys& k) { Frame(0, k); }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
  }

  // The first noted figure drawn from `picture`, or null.
  const town::DrawnFigure* FigureFrom(gdi::HDC picture) const {
    for (const town::DrawnFigure& f : log.figures)
      if (f.picture == picture) return &f;
    return nullptr;
  }
  // The noted text at (x, y), or null.
  const town::DrawnText* TextAt(int32_t x, int32_t y) const {
    for (const town::DrawnText& t : log.texts)
      if (t.x == x && t.y == y) return &t;
    return nullptr;
  }
};

// The first catalogue item for which `fits` holds, or -1.
template <class Fits>
int32_t FindItem(const ItemList& items, Fits fits) {
  for (int32_t i = 0; i < ItemList::kItemCount; ++i)
    if (!items.names[size_t(i)].empty() && fits(i)) return i;
  return -1;
}

}  // namespace towntest
