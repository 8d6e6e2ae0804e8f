# cmake -DLUPDATE=... -DSOURCE_DIR=... -DWORK_DIR=... -DCHECKER=... -DLANGUAGES=... -P CheckTranslations.cmake
# Copies the .ts files, lets lupdate read the sources into the copies (a
# text new in the code comes in unfinished, one gone from it stays as
# vanished), then checks the copies.
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
file(GLOB ts_files ${SOURCE_DIR}/translations/*.ts)
file(COPY ${ts_files} DESTINATION ${WORK_DIR})
file(GLOB copies ${WORK_DIR}/*.ts)
execute_process(COMMAND ${LUPDATE} -silent -locations none -extensions cpp,h ${SOURCE_DIR}/src -ts ${copies}
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "lupdate failed (${status})")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E env QUINARELLE_TS_DIR=${WORK_DIR} "QUINARELLE_LANGUAGES=${LANGUAGES}" ${CHECKER}
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "the translations are not complete (${status})")
endif()
