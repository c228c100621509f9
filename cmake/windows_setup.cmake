# `windows_setup`: the setup program, kestrune-<version>-windows-<processor>-setup.exe
# in the build folder, installing the folder of the zip (scripts/windows-setup,
# desktop/windows/kestrune.nsi; `make windows` builds it).
find_program(MAKENSIS makensis REQUIRED)
set(KESTRUNE_WINDOWS_SETUP ${KESTRUNE_WINDOWS_FOLDER}-setup.exe
    CACHE INTERNAL "The setup program of the Windows build")
add_custom_command(
  OUTPUT ${KESTRUNE_WINDOWS_SETUP}
  COMMAND ${PROJECT_SOURCE_DIR}/scripts/windows-setup ${KESTRUNE_WINDOWS_FOLDER} ${PROJECT_VERSION}
          ${KESTRUNE_ICON_ICO} ${KESTRUNE_WINDOWS_SETUP}
  DEPENDS windows_zip ${KESTRUNE_WINDOWS_ZIP} ${KESTRUNE_ICON_ICO}
          ${PROJECT_SOURCE_DIR}/scripts/windows-setup ${PROJECT_SOURCE_DIR}/desktop/windows/kestrune.nsi
  COMMENT "Making ${KESTRUNE_WINDOWS_SETUP}"
  VERBATIM)
add_custom_target(windows_setup ALL DEPENDS ${KESTRUNE_WINDOWS_SETUP})
