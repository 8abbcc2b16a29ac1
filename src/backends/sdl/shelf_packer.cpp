/*
 * Places rectangles on one or more pages in rows, tallest first, and reports each page's used
 * size. Places are written back under the index of the input, not in packing order. Four 10 x 10
 * rectangles have area 400, so with room enough the page may be 21 wide: two fit per row, and the
 * page is reported as 20 x 20.
 */
#include "backends/sdl/shelf_packer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>

bool PackShelves(const std::vector<PackSize>& sizes, int maxW, int maxH, ShelfPacking& out) {
  out.places.assign(sizes.size(), PackPlace{0, 0, 0});
  out.pages.clear();
  if (sizes.empty()) return true;
  int widest = 0;
  int64_t area = 0;
  for (const PackSize& s : sizes) {
    // One rectangle that is empty or larger than a page fails the whole call, leaving zeroed
    // places and no pages.
    if (s.w < 1 || s.h < 1 || s.w > maxW || s.h > maxH) return false;
    widest = std::max(widest, s.w);
    area += int64_t(s.w) * s.h;
  }
  // About square pages: as wide as the root of the area, never narrower than
  // the widest rectangle.
  const int pageW = std::min(maxW, std::max(widest, int(std::sqrt(double(area))) + 1));

  std::vector<size_t> order(sizes.size());
  std::iota(order.begin(), order.end(), size_t{0});
  // The stable sort keeps equal heights in input order, so the same input gives the same layout.
  std::stable_sort(order.begin(), order.end(),
                   [&](size_t a, size_t b) { return sizes[a].h > sizes[b].h; });

  int page = 0, x = 0, shelfY = 0, shelfH = 0, usedW = 0;
  auto closePage = [&] { out.pages.push_back(PackSize{usedW, shelfY + shelfH}); };
  for (size_t i : order) {
    const PackSize s = sizes[i];
    if (x + s.w > pageW) {  // the next shelf
      shelfY += shelfH;
      x = 0;
      shelfH = 0;
    }
    // Heights only fall along the order, so just the first rectangle of a shelf can overflow.
    // `shelfH` is then 0, and closePage records the height of the finished shelves alone.
    if (shelfY + s.h > maxH) {  // the next page
      closePage();
      ++page;
      x = shelfY = shelfH = usedW = 0;
    }
    out.places[i] = PackPlace{page, x, shelfY};
    x += s.w;
    shelfH = std::max(shelfH, s.h);
    usedW = std::max(usedW, x);
  }
  closePage();
  return true;
}
