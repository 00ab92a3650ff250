// The forty item-effect codes: each names its own byte, and together with the bytes that no code
// offers they cover the 60 item-effect bytes exactly once.
#include "catalogue/item_effect_codes.h"

#include <gtest/gtest.h>

#include <set>

TEST(ItemEffectCodes, CodesAndUnofferedBytesCoverEveryByteOnce) {
  const std::set<int> unoffered = {6, 7, 8, 9, 10, 11, 15, 16, 19, 26, 27, 34, 37, 39, 42, 43, 50, 54, 57, 58};
  std::set<int> seen(unoffered);
  for (uint8_t byte : catalogue::kItemEffectCodes) {
    EXPECT_LT(byte, 60);
    EXPECT_TRUE(seen.insert(byte).second) << "byte " << int(byte) << " named twice or not offered";
  }
  EXPECT_EQ(seen.size(), 60u);
  EXPECT_EQ(catalogue::kItemEffectCodes[6], 12);   // the bomb gloves
  EXPECT_EQ(catalogue::kItemEffectCodes[20], 18);  // the object-control book
  EXPECT_EQ(catalogue::kItemEffectCodes[39], 59);
}
