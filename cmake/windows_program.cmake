# The game as a Windows program: a window program (no console), linked
# statically so that it needs no DLL beside it, with its icon as resource 101
# (the kit's window icon) when one is given.
set_target_properties(rukanohi PROPERTIES WIN32_EXECUTABLE ON)
target_link_options(rukanohi PRIVATE -static -static-libgcc -static-libstdc++)
# No symbols in the shipped program: a third of its size.
if(NOT CMAKE_BUILD_TYPE MATCHES "Deb")
  target_link_options(rukanohi PRIVATE -s)
endif()

set(RUKA_WINDOWS_ICON "" CACHE FILEPATH "The program's icon (.ico); none when empty")
if(RUKA_WINDOWS_ICON)
  file(WRITE ${CMAKE_BINARY_DIR}/rukanohi.rc "101 ICON \"${RUKA_WINDOWS_ICON}\"\n")
  target_sources(rukanohi PRIVATE ${CMAKE_BINARY_DIR}/rukanohi.rc)
  set_source_files_properties(${CMAKE_BINARY_DIR}/rukanohi.rc PROPERTIES OBJECT_DEPENDS ${RUKA_WINDOWS_ICON})
endif()
