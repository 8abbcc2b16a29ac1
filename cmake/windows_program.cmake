# The game as a Windows program: a window program (no console), linked
# statically so that it needs no DLL beside it, with its icon as resource 101
# (the kit's window icon) when one is given, its manifest and its version.
set_target_properties(rukanohi PROPERTIES WIN32_EXECUTABLE ON)
target_link_options(rukanohi PRIVATE -static -static-libgcc -static-libstdc++)
# No symbols in the shipped program: a third of its size.
if(NOT CMAKE_BUILD_TYPE MATCHES "Deb")
  target_link_options(rukanohi PRIVATE -s)
endif()

set(RUKA_WINDOWS_ICON "" CACHE FILEPATH "The program's icon (.ico); none when empty")
# The resources: the icon when one is given, the application manifest and
# the version information.
set(RUKA_WINDOWS_ICON_LINE "")
if(RUKA_WINDOWS_ICON)
  set(RUKA_WINDOWS_ICON_LINE "101 ICON \"${RUKA_WINDOWS_ICON}\"")
endif()
set(RUKA_WINDOWS_MANIFEST "${CMAKE_SOURCE_DIR}/packaging/windows/rukanohi.exe.manifest")
set(RUKA_WINDOWS_COPYRIGHT "The Ruka's Light team")
configure_file(${CMAKE_SOURCE_DIR}/packaging/windows/rukanohi.rc.in ${CMAKE_BINARY_DIR}/rukanohi.rc @ONLY)
target_sources(rukanohi PRIVATE ${CMAKE_BINARY_DIR}/rukanohi.rc)
set(resource_files ${RUKA_WINDOWS_MANIFEST})
if(RUKA_WINDOWS_ICON)
  list(APPEND resource_files ${RUKA_WINDOWS_ICON})
endif()
set_source_files_properties(${CMAKE_BINARY_DIR}/rukanohi.rc PROPERTIES OBJECT_DEPENDS "${resource_files}")
