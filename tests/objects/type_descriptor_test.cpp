// Every object type code is registered once with a descriptor of its own:
// a type left out would draw nothing, dump as "NONE" and, for an enemy,
// never think.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "frame/assets.h"
#include "frame/game_state.h"
#include "loop/game_start.h"
#include "objects/type_hooks.h"

namespace {

TEST(TypeDescriptors, EveryCodeHasANameASheetSlotAndWhatItsKindNeeds) {
  RegisterLayerHooks();
  std::set<std::string> names;
  for (int type = 0; type < OBJECT_TYPE_COUNT; ++type) {
    SCOPED_TRACE(type);
    const TypeDescriptor& d = DescriptorOf(type);
    EXPECT_EQ(d.type, type);
    ASSERT_NE(d.name, nullptr);
    EXPECT_TRUE(names.insert(d.name).second) << d.name << " twice";
    if (d.enemyBody) {
      EXPECT_NE(d.decide, nullptr);
      EXPECT_NE(d.animate, nullptr);
      EXPECT_TRUE(d.start != nullptr || d.init != nullptr);
      EXPECT_NE(d.sheet.path, nullptr);
    }
    int rows = 0;
    for (int i = 0; i < SheetRowCount(); ++i)
      if (SheetRow(i).slot == OBJECT_SHEET_BASE + type) ++rows;
    EXPECT_EQ(rows, d.sheet.path ? 1 : 0);
  }
  EXPECT_STREQ(ObjectTypeName(OBJECT_TYPE_COUNT), "NONE");
  EXPECT_STREQ(ObjectTypeName(-1), "NONE");
}

// The type sheets load first, in registration order, so the picture
// handles of the older types stay where they were when a type is added.
TEST(TypeDescriptors, TypeSheetsLoadAheadOfTheFramesOwnInRegistrationOrder) {
  RegisterLayerHooks();
  ASSERT_GT(SheetRowCount(), SHEET_TABLE_SIZE);
  EXPECT_EQ(SheetRow(0).slot, OBJECT_SHEET_BASE + PLAYER);
  const int typeRows = SheetRowCount() - SHEET_TABLE_SIZE;
  for (int i = 0; i < typeRows; ++i) EXPECT_GE(SheetRow(i).slot, OBJECT_SHEET_BASE);
  for (int i = typeRows; i < SheetRowCount(); ++i) EXPECT_LT(SheetRow(i).slot, OBJECT_SHEET_BASE);
  EXPECT_EQ(SheetRow(typeRows - 1).slot, OBJECT_SHEET_BASE + SNOW_HARE);
}

}  // namespace
