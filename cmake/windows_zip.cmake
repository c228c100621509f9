# `windows_zip`: the Windows program as it is handed out, in
# kestrune-<version>-windows-<processor>.zip in the build folder (see
# scripts/windows-zip for what goes in; `make windows` builds it). Its folder
# stays beside it, for the setup program (windows_setup.cmake).
get_filename_component(qt_prefix "${Qt6_DIR}/../../.." ABSOLUTE)
set(languages)
foreach(ts IN LISTS KESTRUNE_TS_FILES)
  string(REGEX REPLACE "^.*kestrune_(.*)\\.ts$" "\\1" language "${ts}")
  list(APPEND languages ${language})
endforeach()
list(JOIN languages " " languages)
set(KESTRUNE_WINDOWS_FOLDER
    ${PROJECT_BINARY_DIR}/kestrune-${PROJECT_VERSION}-windows-${CMAKE_SYSTEM_PROCESSOR}
    CACHE INTERNAL "The folder of the Windows program, as the zip and the setup program hold it")
set(KESTRUNE_WINDOWS_ZIP ${KESTRUNE_WINDOWS_FOLDER}.zip CACHE INTERNAL "The zip of the Windows program")
file(GLOB windows_texts ${PROJECT_SOURCE_DIR}/desktop/windows/*.txt)

# The program's own source, handed out beside the zip and the setup program:
# made anew at every build, as an edit leaves the commit as it was.
set(KESTRUNE_SOURCE_ARCHIVE_NAME kestrune-${PROJECT_VERSION}-source.tar.gz)
set(KESTRUNE_SOURCE_ARCHIVE ${PROJECT_BINARY_DIR}/${KESTRUNE_SOURCE_ARCHIVE_NAME}
    CACHE INTERNAL "The source archive handed out with the Windows program")
add_custom_target(windows_source ALL
  COMMAND ${PROJECT_SOURCE_DIR}/scripts/source-archive ${KESTRUNE_SOURCE_ARCHIVE}
  BYPRODUCTS ${KESTRUNE_SOURCE_ARCHIVE}
  COMMENT "Packing the sources into ${KESTRUNE_SOURCE_ARCHIVE}"
  VERBATIM)

add_custom_command(
  OUTPUT ${KESTRUNE_WINDOWS_ZIP}
  COMMAND ${PROJECT_SOURCE_DIR}/scripts/windows-zip $<TARGET_FILE:kestrune>
          $<TARGET_FILE:kestrune_history_sql> ${qt_prefix}
          ${QT_HOST_PATH}/share/qt6/translations "${languages}" ${KESTRUNE_SOURCE_ID_HEADER}
          ${KESTRUNE_SOURCE_ARCHIVE_NAME} ${KESTRUNE_WINDOWS_ZIP}
  DEPENDS kestrune kestrune_history_sql ${PROJECT_SOURCE_DIR}/scripts/windows-zip ${windows_texts}
          ${PROJECT_SOURCE_DIR}/LICENSE ${KESTRUNE_SOURCE_ID_HEADER}
  COMMENT "Packing ${KESTRUNE_WINDOWS_ZIP}"
  VERBATIM)
add_custom_target(windows_zip ALL DEPENDS ${KESTRUNE_WINDOWS_ZIP})
