# Builds one translation: QM from TS with lrelease, but only from a complete
# TS. A TS with an unfinished or untranslated text (as lupdate leaves one when
# new texts come into the sources) gives an empty QM instead, which the
# program cannot load and passes over for the session's next language (see
# ui/translations.cpp): a window never mixes a translation with English.
#
# usage: cmake -DLRELEASE=<lrelease> -DTS=<file.ts> -DQM=<file.qm> -P release_translation.cmake
execute_process(COMMAND ${LRELEASE} ${TS} -qm ${QM}
                OUTPUT_VARIABLE report ERROR_VARIABLE report RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "lrelease failed on ${TS}:\n${report}")
endif()
if(report MATCHES "[1-9][0-9]* unfinished" OR report MATCHES "Ignored [1-9][0-9]* untranslated")
  file(WRITE ${QM} "")
  message(WARNING "${TS} is incomplete, so its language is left out and the session's next "
                  "language (or English) is shown instead:\n${report}")
endif()
