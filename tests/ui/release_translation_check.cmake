# cmake/release_translation.cmake builds a complete translation with lrelease,
# and an incomplete one (a text lupdate left unfinished) as an empty file.
# usage: cmake -DLRELEASE=<lrelease> -DSCRIPT=<release_translation.cmake> -DWORK_DIR=<folder> -P ...
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
set(head "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\" language=\"pl_PL\">\n<context><name>TForm1</name>\n")
set(stop "<message><source>Stop</source><translation>Pas</translation></message>\n")
set(tail "</context>\n</TS>\n")
file(WRITE ${WORK_DIR}/complete.ts "${head}${stop}${tail}")
file(WRITE ${WORK_DIR}/untranslated.ts "${head}${stop}<message><source>New</source><translation type=\"unfinished\"></translation></message>\n${tail}")
file(WRITE ${WORK_DIR}/unfinished.ts "${head}${stop}<message><source>New</source><translation type=\"unfinished\">Rozdaj</translation></message>\n${tail}")
foreach(case IN ITEMS complete untranslated unfinished)
  execute_process(COMMAND ${CMAKE_COMMAND} -DLRELEASE=${LRELEASE} -DTS=${WORK_DIR}/${case}.ts
                          -DQM=${WORK_DIR}/${case}.qm -P ${SCRIPT}
                  RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "the release of ${case}.ts failed")
  endif()
  file(SIZE ${WORK_DIR}/${case}.qm size)
  if(case STREQUAL "complete" AND size EQUAL 0)
    message(FATAL_ERROR "a complete translation was built empty")
  elseif(NOT case STREQUAL "complete" AND NOT size EQUAL 0)
    message(FATAL_ERROR "the ${case} translation was built (${size} bytes), not left out")
  endif()
endforeach()
