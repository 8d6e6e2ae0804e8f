# The install rules over a table of (bin folder, game folder): the defaults,
# Debian's, a deeper bin folder and an absolute one. Each row installs the
# stand-in game of this folder's project into a prefix of its own and is
# checked by packaging/CheckInstall.cmake.
# Usage: cmake -DSOURCE_DIR=<project> -DWORK_DIR=<scratch folder> -DCXX=<compiler>
#              -DGENERATOR=<generator> -P CheckInstallFolders.cmake
set(build "${WORK_DIR}/build")
# The absolute row's folders lie in the prefix it is configured with, so
# that the link, absolute there, leads into the tree that is checked.
set(absolute_prefix "${WORK_DIR}/absolute")
set(rows
    "default|bin|lib/quinarelle"
    "debian|games|lib/games/quinarelle"
    "deeper|local/games/bin|share/quinarelle"
    "absolute|${absolute_prefix}/opt/bin|lib/games/quinarelle")

file(REMOVE_RECURSE "${WORK_DIR}")
execute_process(COMMAND "${CMAKE_COMMAND}" -S "${CMAKE_CURRENT_LIST_DIR}" -B "${build}" -G "${GENERATOR}"
                        -DCMAKE_CXX_COMPILER=${CXX} -DQUINARELLE_SOURCE_DIR=${SOURCE_DIR}
                        -DCMAKE_INSTALL_PREFIX=${absolute_prefix} "-DROWS=${rows}"
                RESULT_VARIABLE result OUTPUT_QUIET)
if(result EQUAL 0)
    execute_process(COMMAND "${CMAKE_COMMAND}" --build "${build}" RESULT_VARIABLE result OUTPUT_QUIET)
endif()
if(NOT result EQUAL 0)
    message(FATAL_ERROR "the stand-in game did not configure or build: ${result}")
endif()

foreach(row IN LISTS rows)
    string(REPLACE "|" ";" fields "${row}")
    list(GET fields 0 component)
    list(GET fields 1 bindir)
    list(GET fields 2 game_dir)
    set(prefix "${WORK_DIR}/${component}")
    if(component STREQUAL "absolute")
        set(prefix "${absolute_prefix}")
    endif()
    execute_process(COMMAND "${CMAKE_COMMAND}" -DBUILD_DIR=${build} -DPREFIX=${prefix}
                            -DBINDIR=${bindir} -DGAME_DIR=${game_dir} -DDATADIR=share
                            -DCOMPONENT=${component}
                            -P "${SOURCE_DIR}/packaging/CheckInstall.cmake"
                    RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(SEND_ERROR "row ${component} (bin ${bindir}, game ${game_dir}) failed")
    else()
        message(STATUS "row ${component} (bin ${bindir}, game ${game_dir}): as expected")
    endif()
endforeach()
file(REMOVE_RECURSE "${WORK_DIR}")
