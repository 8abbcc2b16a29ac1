# SDL2, SDL2_image, SDL2_mixer, SDL2_ttf and FreeType built from the sources
# under third_party/, for the builds that have no system packages of them
# (Windows, the web). Static libraries with only what the game uses: PNG and
# BMP pictures through SDL_image's built-in stb decoder, WAV and MP3 through
# SDL_mixer's built-in decoders, TrueType fonts without HarfBuzz.
#
# Gives the target ruka_sdl_libs: link it in place of the system packages.

get_filename_component(RUKA_THIRD_PARTY_DIR ${CMAKE_CURRENT_LIST_DIR}/../third_party ABSOLUTE)
set(RUKA_THIRD_PARTY_DIR ${RUKA_THIRD_PARTY_DIR} CACHE PATH "The third-party sources")
if(EMSCRIPTEN)
  include(${CMAKE_CURRENT_LIST_DIR}/third_party_web.cmake)
  return()
endif()

# The libraries' own options, set before their projects read them.
function(ruka_force name value)
  set(${name} ${value} CACHE INTERNAL "" FORCE)
endfunction()

ruka_force(BUILD_SHARED_LIBS OFF)
ruka_force(CMAKE_POSITION_INDEPENDENT_CODE OFF)

# SDL: the subsystems the kit uses.
ruka_force(SDL_SHARED OFF)
ruka_force(SDL_STATIC ON)
ruka_force(SDL_TEST OFF)
ruka_force(SDL2_DISABLE_INSTALL ON)
ruka_force(SDL2_DISABLE_UNINSTALL ON)
foreach(unused HAPTIC HIDAPI POWER SENSOR LOCALE MISC VULKAN OPENGLES)
  ruka_force(SDL_${unused} OFF)
endforeach()
add_subdirectory(${RUKA_THIRD_PARTY_DIR}/SDL2 ${CMAKE_BINARY_DIR}/third_party/SDL2 EXCLUDE_FROM_ALL)

# FreeType with none of its optional libraries; SDL_ttf finds it through
# cmake/find/FindFreetype.cmake.
foreach(ft ZLIB BZIP2 PNG HARFBUZZ BROTLI)
  ruka_force(FT_DISABLE_${ft} ON)
endforeach()
ruka_force(SKIP_INSTALL_ALL ON)
add_subdirectory(${RUKA_THIRD_PARTY_DIR}/freetype ${CMAKE_BINARY_DIR}/third_party/freetype EXCLUDE_FROM_ALL)
if(NOT TARGET Freetype::Freetype)
  add_library(Freetype::Freetype ALIAS freetype)
endif()
list(PREPEND CMAKE_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR}/find)

ruka_force(SDL2IMAGE_INSTALL OFF)
ruka_force(SDL2IMAGE_SAMPLES OFF)
ruka_force(SDL2IMAGE_VENDORED OFF)
ruka_force(SDL2IMAGE_DEPS_SHARED OFF)
ruka_force(SDL2IMAGE_BACKEND_STB ON)
ruka_force(SDL2IMAGE_BACKEND_WIC OFF)
foreach(format AVIF GIF JPG JXL LBM PCX PNM QOI SVG TGA TIF WEBP XCF XPM XV)
  ruka_force(SDL2IMAGE_${format} OFF)
endforeach()
ruka_force(SDL2IMAGE_PNG ON)
ruka_force(SDL2IMAGE_BMP ON)
add_subdirectory(${RUKA_THIRD_PARTY_DIR}/SDL2_image ${CMAKE_BINARY_DIR}/third_party/SDL2_image EXCLUDE_FROM_ALL)

ruka_force(SDL2MIXER_INSTALL OFF)
ruka_force(SDL2MIXER_SAMPLES OFF)
ruka_force(SDL2MIXER_VENDORED OFF)
ruka_force(SDL2MIXER_DEPS_SHARED OFF)
ruka_force(SDL2MIXER_CMD OFF)
foreach(format FLAC MOD MIDI OPUS)
  ruka_force(SDL2MIXER_${format} OFF)
endforeach()
ruka_force(SDL2MIXER_VORBIS "")
ruka_force(SDL2MIXER_WAVE ON)
ruka_force(SDL2MIXER_MP3 ON)
ruka_force(SDL2MIXER_MP3_DRMP3 ON)
ruka_force(SDL2MIXER_MP3_MPG123 OFF)
add_subdirectory(${RUKA_THIRD_PARTY_DIR}/SDL2_mixer ${CMAKE_BINARY_DIR}/third_party/SDL2_mixer EXCLUDE_FROM_ALL)

ruka_force(SDL2TTF_INSTALL OFF)
ruka_force(SDL2TTF_SAMPLES OFF)
ruka_force(SDL2TTF_VENDORED OFF)
ruka_force(SDL2TTF_HARFBUZZ OFF)
add_subdirectory(${RUKA_THIRD_PARTY_DIR}/SDL2_ttf ${CMAKE_BINARY_DIR}/third_party/SDL2_ttf EXCLUDE_FROM_ALL)

add_library(ruka_sdl_libs INTERFACE)
target_link_libraries(ruka_sdl_libs INTERFACE SDL2_image SDL2_mixer SDL2_ttf SDL2::SDL2-static)
if(TARGET SDL2::SDL2main)
  target_link_libraries(ruka_sdl_libs INTERFACE SDL2::SDL2main)
endif()
# The kit includes <SDL.h>, <SDL_image.h>... as with pkg-config's flags.
target_include_directories(ruka_sdl_libs INTERFACE ${CMAKE_BINARY_DIR}/third_party/SDL2/include/SDL2)
