# The Windows resources of kestrune.exe (kestrune.rc.in): the program icon as a
# .ico of the sizes Explorer and the Start menu use, made from the pictures
# ui/icons renders from our SVG; the version information; the manifest.
set(KESTRUNE_PUBLISHER "Kestrune developers")
set(KESTRUNE_COPYRIGHT "Copyright (C) 2026 Kestrune developers")
set(version_parts ${PROJECT_VERSION_MAJOR} ${PROJECT_VERSION_MINOR})
foreach(part IN ITEMS PATCH TWEAK)
  if("${PROJECT_VERSION_${part}}" STREQUAL "")
    list(APPEND version_parts 0)
  else()
    list(APPEND version_parts ${PROJECT_VERSION_${part}})
  endif()
endforeach()
list(JOIN version_parts "," KESTRUNE_FILE_VERSION_COMMAS)
list(JOIN version_parts "." KESTRUNE_FILE_VERSION_DOTS)

# 16 to 128 pixels as 32-bit bitmaps, 256 as a PNG inside the .ico, as Windows
# Vista and later read it.
set(ico_sizes 16 24 32 48 64 128)
set(ico_inputs)
foreach(size IN LISTS ico_sizes)
  list(APPEND ico_inputs ${KESTRUNE_ICON_PNG_DIR}/kestrune-${size}.png)
endforeach()
set(KESTRUNE_ICON_ICO ${CMAKE_CURRENT_BINARY_DIR}/kestrune.ico CACHE INTERNAL
    "The program icon of the Windows build")
find_program(ICOTOOL icotool REQUIRED)
add_custom_command(
  OUTPUT ${KESTRUNE_ICON_ICO}
  COMMAND ${ICOTOOL} --create --output=${KESTRUNE_ICON_ICO} ${ico_inputs}
          --raw=${KESTRUNE_ICON_PNG_DIR}/kestrune-256.png
  DEPENDS kestrune_icons ${KESTRUNE_ICON_SVG}
  COMMENT "Making the program icon kestrune.ico"
  VERBATIM)
add_custom_target(kestrune_ico DEPENDS ${KESTRUNE_ICON_ICO})

set(KESTRUNE_MANIFEST ${CMAKE_CURRENT_BINARY_DIR}/kestrune.exe.manifest)
configure_file(${CMAKE_CURRENT_LIST_DIR}/kestrune.exe.manifest ${KESTRUNE_MANIFEST} @ONLY)
set(rc_file ${CMAKE_CURRENT_BINARY_DIR}/kestrune.rc)
configure_file(${CMAKE_CURRENT_LIST_DIR}/kestrune.rc.in ${rc_file} @ONLY)
set_source_files_properties(${rc_file} PROPERTIES
  OBJECT_DEPENDS "${KESTRUNE_ICON_ICO};${KESTRUNE_MANIFEST}")
target_sources(kestrune PRIVATE ${rc_file})
add_dependencies(kestrune kestrune_ico)
