# The game logic: one static library per layer, from the bottom up. Each
# links only the layers below it and compiles against a view of the source
# tree in which the layers above it are absent, so an include that runs up
# fails to compile. Above a layer its view holds only the plain-data headers
# that frame/game_state.h gathers into the one state block.
set(RUKA_LAYERS frame objects field characters story frontend loop)
set(RUKA_STATE_HEADERS
  objects/objects_state.h objects/effect_entry.h objects/object_record.h
  objects/object_type_codes.h
  field/field_state.h
  characters/characters_state.h
  story/story_state.h story/event_text.h story/message_window.h
  frontend/frontend_state.h)

# A link made anew at each configure (never a recursive removal: the links
# lead into the source tree).
function(ruka_link original link)
  file(REMOVE ${link})
  file(CREATE_LINK ${original} ${link} SYMBOLIC)
endfunction()

function(ruka_layer_view layer seen)
  set(view ${CMAKE_BINARY_DIR}/layer_view/${layer})
  file(MAKE_DIRECTORY ${view})
  foreach(folder IN LISTS RUKA_LAYERS)
    if(folder IN_LIST seen)
      ruka_link(${CMAKE_SOURCE_DIR}/src/${folder} ${view}/${folder})
    else()
      foreach(header IN LISTS RUKA_STATE_HEADERS)
        if(header MATCHES "^${folder}/")
          file(MAKE_DIRECTORY ${view}/${folder})
          ruka_link(${CMAKE_SOURCE_DIR}/src/${header} ${view}/${header})
        endif()
      endforeach()
    endif()
  endforeach()
endfunction()

set(seen "")
set(below "")
foreach(layer IN LISTS RUKA_LAYERS)
  list(APPEND seen ${layer})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS src/${layer}/*.cpp)
  # Where the data and saves are: the one choice of its own on Windows.
  if(WIN32)
    list(FILTER sources EXCLUDE REGEX "src/frame/data_folder_places.cpp$")
  else()
    list(FILTER sources EXCLUDE REGEX "src/frame/data_folder_places_windows.cpp$")
  endif()
  add_library(${layer} STATIC ${sources})
  ruka_layer_view(${layer} "${seen}")
  target_include_directories(${layer} PRIVATE ${CMAKE_BINARY_DIR}/layer_view/${layer})
  if(below)
    target_link_libraries(${layer} PUBLIC ${below})
  endif()
  set(below ${layer})
endforeach()
target_compile_definitions(frame PUBLIC RUKA_ARCHIVE_KEY="${RUKA_ARCHIVE_KEY}")
target_link_libraries(frame PUBLIC platform)

# Everything outside the layers (backends, harness, tools, tests) sees the
# whole tree and links the whole game logic.
add_library(engine INTERFACE)
target_include_directories(engine INTERFACE src)
target_link_libraries(engine INTERFACE loop)
