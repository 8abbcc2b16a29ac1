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
#include "objects/objects_state.h"
#include "story/story_state.h"

struct GameStateBlock : FrameState,
                        FrontendState,
                        FieldState,
                        ObjectsState,
                        CharactersState,
                        StoryState {};

// Valid once InitGameStateBlock (loop/game_start.h) has run.
extern GameStateBlock& gs;
