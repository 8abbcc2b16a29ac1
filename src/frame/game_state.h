// The game state block: all game state, in fixed arrays, in one global.
//
// Each subsystem owns a part of it (its *_state.h); the block inherits them
// all so every field reads by its own name: gs.objectHighIndex, gs.cameraX.
#pragma once

#include <cstdint>

#include "characters/characters_state.h"
#include "field/field_state.h"
#include "frame/frame_state.h"
#include "frontend/frontend_state.h"
#include "objects/object_type_codes.h"
#include "objects/objects_state.h"
#include "story/story_state.h"

struct GameStateBlock : FrameState<OBJECT_TYPE_COUNT>,
                        FrontendState,
                        FieldState,
                        ObjectsState,
                        CharactersState,
                        StoryState {};

// The picture sheet slots: the frame's own, then one per object type.
constexpr int SHEET_SLOTS = OBJECT_SHEET_BASE + OBJECT_TYPE_COUNT;

// Valid once InitGameStateBlock (loop/game_start.h) has run.
extern GameStateBlock& gs;
