/*
 * Packs hand-picked lists of sizes and judges the layout by geometry alone, so a different
 * arrangement still passes if it stays in bounds, keeps rectangles apart and uses the expected
 * number of pages. Refused lists are judged by the return value only.
 */
#include "backends/sdl/shelf_packer.h"

#include <gtest/gtest.h>

namespace {

// Every rectangle lies on its page, inside the page's size and the limits,
// and no two on a page overlap.
void ExpectSoundPacking(const std::vector<PackSize>& sizes, int maxW, int maxH,
                        const ShelfPacking& p) {
  // Fatal, since the loop indexes both lists together: places[i] belongs to sizes[i].
  ASSERT_EQ(p.places.size(), sizes.size());
  for (size_t i = 0; i < sizes.size(); ++i) {
    const PackPlace& a = p.places[i];
    ASSERT_GE(a.page, 0);
    ASSERT_LT(size_t(a.page), p.pages.size());
    const PackSize page = p.pages[size_t(a.page)];
    EXPECT_LE(page.w, maxW);
    EXPECT_LE(page.h, maxH);
    EXPECT_GE(a.x, 0);
    EXPECT_GE(a.y, 0);
    EXPECT_LE(a.x + sizes[i].w, page.w) << i;
    EXPECT_LE(a.y + sizes[i].h, page.h) << i;
    for (size_t j = 0; j < i; ++j) {
      const PackPlace& b = p.places[j];
      // Touching edges count as apart: x 0 with width 30 ends where x 30 begins.
      const bool apart = a.page != b.page || a.x + sizes[i].w <= b.x || b.x + sizes[j].w <= a.x ||
                         a.y + sizes[i].h <= b.y || b.y + sizes[j].h <= a.y;
      EXPECT_TRUE(apart) << i << " overlaps " << j;
    }
  }
}

TEST(ShelfPacker, PlacesEveryRectangleApartWithinItsPage) {
  struct Case {
    const char* name;
    std::vector<PackSize> sizes;
    int maxW, maxH;
    // Exact count. Five 30 x 30 on 40 x 70 go one across (60 > 40) and two down (90 > 70), so 2 +
    // 2 + 1 gives 3 pages.
    size_t pages;
  } cases[] = {
      {"one", {{5, 7}}, 64, 64, 1},
      {"mixed heights", {{10, 3}, {4, 9}, {7, 7}, {12, 1}, {3, 3}, {9, 9}}, 64, 64, 1},
      {"a wide one sets the width", {{60, 2}, {5, 5}, {5, 5}}, 64, 64, 1},
      {"too tall for one page", {{30, 30}, {30, 30}, {30, 30}, {30, 30}, {30, 30}}, 40, 70, 3},
      {"exactly the limits", {{40, 70}}, 40, 70, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ShelfPacking p;
    ASSERT_TRUE(PackShelves(c.sizes, c.maxW, c.maxH, p));
    ExpectSoundPacking(c.sizes, c.maxW, c.maxH, p);
    EXPECT_EQ(p.pages.size(), c.pages);
  }
}

TEST(ShelfPacker, RefusesWhatNoPageCanHold) {
  ShelfPacking p;
  // One rectangle a pixel too wide refuses the whole list, though the other fits.
  EXPECT_FALSE(PackShelves({{5, 5}, {41, 5}}, 40, 70, p));
  EXPECT_FALSE(PackShelves({{5, 71}}, 40, 70, p));
  EXPECT_FALSE(PackShelves({{0, 5}}, 40, 70, p));
  EXPECT_TRUE(PackShelves({}, 40, 70, p));
  EXPECT_TRUE(p.pages.empty());
}

}  // namespace
