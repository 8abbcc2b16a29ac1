// The picture and sound tables loaded once at start-up.
#pragma once

// Sheet slots the frame draws from itself.
constexpr int SHEET_TITLE = 8;         // cell 0: the title picture
constexpr int SHEET_FADE_FILTER = 14;  // cell 0: the full-screen overlay
// Sheet slots of the front end's own pictures.
constexpr int SHEET_GAME_OVER = 10;  // cell 0: Ruka and Hiyo in the dark
constexpr int SHEET_ENDING = 11;     // cell 0: the two of them by the light

// One picture file cut into equal cells, row by row, into a sheet slot.
struct SheetSpec {
  const char* path;
  int slot;
  int cells, columns, rows;
  int cellW, cellH;
};

// The frame's own sheets and the effect kinds', in load order.
extern const SheetSpec SHEET_TABLE[];
extern const int SHEET_TABLE_SIZE;

// A sheet given at start-up by a higher layer (each object type's, from its
// descriptor). These load ahead of the table's, in the order given; giving
// a slot again replaces its row.
void AddSheet(const SheetSpec& sheet);
// Every sheet LoadAssets loads, in load order: the given ones, then the table's.
int SheetRowCount();
const SheetSpec& SheetRow(int row);

// Path of a sound effect's file ("" for the unused indices).
const char* SoundEffectPath(int index);

// Loads every sheet, the music and the sound effects into the handle
// tables of the game state. Load results are not checked: a missing file
// leaves the kit's failure value in its handles.
void LoadAssets();
