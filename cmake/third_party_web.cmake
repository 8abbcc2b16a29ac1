# SDL2, SDL2_image, SDL2_mixer, SDL2_ttf and FreeType for the web page,
# compiled from explicit source lists instead of through their own CMake.
# Their projects probe the compiler with some 200 configure checks, each a
# run of emcc (10 s apiece under load); for Emscripten every answer is
# already known: SDL ships SDL_config_emscripten.h, and the others need only
# a few definitions. The lists follow the Emscripten ports' recipes.
#
# Gives the target ruka_sdl_libs, as cmake/third_party.cmake does.

set(TP ${RUKA_THIRD_PARTY_DIR})

# Their own warnings are not ours to fix.
set(RUKA_TP_FLAGS -O2 -w)

# SDL: the platform-neutral core with the Emscripten drivers; the drivers
# left out are the ones SDL_config_emscripten.h does not enable.
set(SDL_DIRS
  . atomic audio audio/emscripten audio/disk audio/dummy cpuinfo dynapi events file
  filesystem/emscripten haptic haptic/dummy hidapi joystick joystick/emscripten
  joystick/virtual libm loadso/dlopen locale locale/emscripten misc misc/emscripten
  power power/emscripten render render/opengles2 render/software sensor sensor/dummy
  stdlib thread thread/generic timer timer/unix video video/emscripten video/dummy
  video/yuv2rgb)
set(SDL_SOURCES)
foreach(dir ${SDL_DIRS})
  file(GLOB found CONFIGURE_DEPENDS ${TP}/SDL2/src/${dir}/*.c)
  list(APPEND SDL_SOURCES ${found})
endforeach()
add_library(ruka_sdl2 STATIC ${SDL_SOURCES})
target_include_directories(ruka_sdl2 PUBLIC ${TP}/SDL2/include)
target_compile_options(ruka_sdl2 PRIVATE ${RUKA_TP_FLAGS})

# FreeType with its default modules and none of its optional libraries.
set(FT ${TP}/freetype/src)
add_library(ruka_freetype STATIC
  ${FT}/autofit/autofit.c ${FT}/base/ftbase.c ${FT}/base/ftbbox.c ${FT}/base/ftbdf.c
  ${FT}/base/ftbitmap.c ${FT}/base/ftcid.c ${FT}/base/ftfstype.c ${FT}/base/ftgasp.c
  ${FT}/base/ftglyph.c ${FT}/base/ftgxval.c ${FT}/base/ftinit.c ${FT}/base/ftmm.c
  ${FT}/base/ftotval.c ${FT}/base/ftpatent.c ${FT}/base/ftpfr.c ${FT}/base/ftstroke.c
  ${FT}/base/ftsynth.c ${FT}/base/fttype1.c ${FT}/base/ftwinfnt.c ${FT}/base/ftsystem.c
  ${FT}/base/ftdebug.c ${FT}/bdf/bdf.c ${FT}/bzip2/ftbzip2.c ${FT}/cache/ftcache.c
  ${FT}/cff/cff.c ${FT}/cid/type1cid.c ${FT}/gzip/ftgzip.c ${FT}/lzw/ftlzw.c ${FT}/pcf/pcf.c
  ${FT}/pfr/pfr.c ${FT}/psaux/psaux.c ${FT}/pshinter/pshinter.c ${FT}/psnames/psnames.c
  ${FT}/raster/raster.c ${FT}/sdf/sdf.c ${FT}/sfnt/sfnt.c ${FT}/smooth/smooth.c
  ${FT}/svg/svg.c ${FT}/truetype/truetype.c ${FT}/type1/type1.c ${FT}/type42/type42.c
  ${FT}/winfonts/winfnt.c)
target_include_directories(ruka_freetype PUBLIC ${TP}/freetype/include)
target_compile_definitions(ruka_freetype PRIVATE FT2_BUILD_LIBRARY)
target_compile_options(ruka_freetype PRIVATE ${RUKA_TP_FLAGS})

# SDL_image: PNG through its built-in stb decoder, and BMP. Every format's
# file is compiled: IMG.c refers to each, and a format left off is a stub.
file(GLOB IMAGE_SOURCES CONFIGURE_DEPENDS ${TP}/SDL2_image/IMG*.c)
list(FILTER IMAGE_SOURCES EXCLUDE REGEX "IMG_(WIC|xxx)\\.c$")
add_library(ruka_sdl2_image STATIC ${IMAGE_SOURCES})
target_include_directories(ruka_sdl2_image PUBLIC ${TP}/SDL2_image)
target_compile_definitions(ruka_sdl2_image PRIVATE USE_STBIMAGE LOAD_PNG LOAD_BMP)
target_compile_options(ruka_sdl2_image PRIVATE ${RUKA_TP_FLAGS})
target_link_libraries(ruka_sdl2_image PUBLIC ruka_sdl2)

# SDL_mixer: WAV and MP3 through its built-in decoders (dr_mp3).
file(GLOB MIXER_SOURCES CONFIGURE_DEPENDS ${TP}/SDL2_mixer/src/*.c ${TP}/SDL2_mixer/src/codecs/*.c)
add_library(ruka_sdl2_mixer STATIC ${MIXER_SOURCES})
target_include_directories(ruka_sdl2_mixer PUBLIC ${TP}/SDL2_mixer/include)
target_include_directories(ruka_sdl2_mixer PRIVATE ${TP}/SDL2_mixer/src ${TP}/SDL2_mixer/src/codecs)
target_compile_definitions(ruka_sdl2_mixer PRIVATE MUSIC_WAV MUSIC_MP3_DRMP3)
target_compile_options(ruka_sdl2_mixer PRIVATE ${RUKA_TP_FLAGS})
target_link_libraries(ruka_sdl2_mixer PUBLIC ruka_sdl2)

# SDL_ttf without HarfBuzz.
add_library(ruka_sdl2_ttf STATIC ${TP}/SDL2_ttf/SDL_ttf.c)
target_include_directories(ruka_sdl2_ttf PUBLIC ${TP}/SDL2_ttf)
target_compile_definitions(ruka_sdl2_ttf PRIVATE TTF_USE_HARFBUZZ=0)
target_compile_options(ruka_sdl2_ttf PRIVATE ${RUKA_TP_FLAGS})
target_link_libraries(ruka_sdl2_ttf PUBLIC ruka_sdl2 ruka_freetype)

add_library(ruka_sdl_libs INTERFACE)
target_link_libraries(ruka_sdl_libs INTERFACE ruka_sdl2_image ruka_sdl2_mixer ruka_sdl2_ttf ruka_sdl2)
