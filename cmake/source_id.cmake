# Writes the build's source id into a header, as `cmake -P source_id.cmake`
# with SOURCE_DIR and OUTPUT set, at every build (ui/CMakeLists.txt): the
# short hash of the commit the program is built from, with a "+" when tracked
# files differ from it. In a source archive made by `git archive`, which has no
# Git folder, the hash is the one Git wrote into source_commit.txt
# (export-subst in .gitattributes). The header is rewritten only when the id
# changes, so that an unchanged id rebuilds nothing.
set(id "")
find_package(Git QUIET)
if(GIT_FOUND AND EXISTS ${SOURCE_DIR}/.git)
  execute_process(COMMAND ${GIT_EXECUTABLE} rev-parse --short=12 HEAD
                  WORKING_DIRECTORY ${SOURCE_DIR} OUTPUT_VARIABLE id
                  OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE failed)
  if(failed)
    set(id "")
  else()
    execute_process(COMMAND ${GIT_EXECUTABLE} status --porcelain --untracked-files=no
                    WORKING_DIRECTORY ${SOURCE_DIR} OUTPUT_VARIABLE changes)
    if(NOT changes STREQUAL "")
      string(APPEND id "+")
    endif()
  endif()
endif()
if(id STREQUAL "")
  file(STRINGS ${SOURCE_DIR}/cmake/source_commit.txt id LIMIT_COUNT 1)
  if(id MATCHES "^[0-9a-f]+$")
    string(SUBSTRING ${id} 0 12 id)
  else()  # neither a Git folder nor an archive's hash
    set(id "unknown")
  endif()
endif()
file(CONFIGURE OUTPUT ${OUTPUT}.new
     CONTENT "// Made by cmake/source_id.cmake at build time.\n#pragma once\n#define KESTRUNE_SOURCE_ID \"${id}\"\n")
execute_process(COMMAND ${CMAKE_COMMAND} -E copy_if_different ${OUTPUT}.new ${OUTPUT})
