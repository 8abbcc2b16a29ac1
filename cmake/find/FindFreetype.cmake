# FreeType is built from third_party/ (cmake/third_party.cmake): found when
# its target exists.
if(TARGET Freetype::Freetype)
  set(FREETYPE_FOUND TRUE)
  set(Freetype_FOUND TRUE)
  set(FREETYPE_LIBRARIES Freetype::Freetype)
  get_target_property(FREETYPE_INCLUDE_DIRS freetype INTERFACE_INCLUDE_DIRECTORIES)
else()
  set(FREETYPE_FOUND FALSE)
  set(Freetype_FOUND FALSE)
endif()
