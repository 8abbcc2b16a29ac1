# The game as a web page (Emscripten): index.html, index.js, index.wasm and
# index.data (the data set and the fonts, preloaded) in RUKA_WEB_OUTPUT_DIR. RUKA_WEB_DATA_DIR is the data set to preload (a
# "mydat" folder with packed archives), RUKA_WEB_FONT_FILES the font files
# (the Makefile's subsets) with their licence and notes, preloaded into
# /fonts, the folder "fonts" beside the program of a build without
# fontconfig (the page's program is at /).
set(RUKA_WEB_OUTPUT_DIR "${CMAKE_BINARY_DIR}/page" CACHE PATH "Folder of the web page")
set(RUKA_WEB_DATA_DIR "" CACHE PATH "The mydat folder preloaded into the page")
set(RUKA_WEB_FONT_FILES "" CACHE STRING "Font files preloaded into the page's font folder")
if(RUKA_WEB_DATA_DIR STREQUAL "" OR RUKA_FONTCONFIG OR RUKA_CP932_TABLE_DIR STREQUAL "")
  message(FATAL_ERROR "the web page needs RUKA_WEB_DATA_DIR, RUKA_CP932_TABLE_DIR and no fontconfig")
endif()

add_executable(rukanohi src/app/web_main.cpp)
target_link_libraries(rukanohi PRIVATE kit_sdl)
set_target_properties(rukanohi PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${RUKA_WEB_OUTPUT_DIR}
                                          OUTPUT_NAME index SUFFIX ".html")

set(RUKA_WEB_PRELOAD "--preload-file" "${RUKA_WEB_DATA_DIR}@/game/mydat")
string(REPLACE " " ";" RUKA_WEB_FONT_LIST "${RUKA_WEB_FONT_FILES}")
foreach(font ${RUKA_WEB_FONT_LIST})
  get_filename_component(name ${font} NAME)
  list(APPEND RUKA_WEB_PRELOAD "--preload-file" "${font}@/fonts/${name}")
endforeach()
string(REPLACE ";" " " RUKA_WEB_PRELOAD_FLAGS "${RUKA_WEB_PRELOAD}")

target_link_options(rukanohi PRIVATE
  "SHELL:-s ALLOW_MEMORY_GROWTH=1"
  "SHELL:-s INITIAL_MEMORY=134217728"
  "SHELL:-s EXIT_RUNTIME=0"
  "SHELL:-s FORCE_FILESYSTEM=1"
  "SHELL:-s MINIFY_HTML=0"  # Debian's emcc calls htmlmin wrongly
  "SHELL:-s EXPORTED_RUNTIME_METHODS=['FS','addRunDependency','removeRunDependency']"
  # JavaScript functions SDL's audio code calls (what the Emscripten port of
  # SDL asks for); a file, as the names begin with $.
  "SHELL:-s DEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/web/sdl_library_funcs.txt"
  "SHELL:--shell-file ${CMAKE_SOURCE_DIR}/web/index.html"
  "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/web/pre.js"
  "SHELL:${RUKA_WEB_PRELOAD_FLAGS}"
  -lidbfs.js)
set_property(TARGET rukanohi APPEND PROPERTY LINK_DEPENDS
  ${CMAKE_SOURCE_DIR}/web/index.html ${CMAKE_SOURCE_DIR}/web/pre.js
  ${CMAKE_SOURCE_DIR}/web/sdl_library_funcs.txt
  ${RUKA_WEB_DATA_DIR}/.generated ${RUKA_WEB_FONT_LIST})
