# Installs the build into a fresh prefix and checks the installed layout:
# the game reached through the bin folder has its help document beside its
# real file, and the desktop entry, metadata and icons are in place.
# Usage: cmake -DBUILD_DIR=<build> -DPREFIX=<empty folder> -P CheckInstall.cmake

# Everything here is in CMake's default install component; naming it makes
# the install write its own manifest (install_manifest_Unspecified.txt) and
# leaves build/install_manifest.txt, which the README's uninstall recipe
# reads, to the user's own install.
set(user_manifest "${BUILD_DIR}/install_manifest.txt")
set(user_manifest_before "")
if(EXISTS "${user_manifest}")
    file(SHA256 "${user_manifest}" user_manifest_before)
endif()
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                        --component Unspecified
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

set(user_manifest_after "")
if(EXISTS "${user_manifest}")
    file(SHA256 "${user_manifest}" user_manifest_after)
endif()
if(NOT user_manifest_after STREQUAL user_manifest_before)
    message(FATAL_ERROR "the check wrote ${user_manifest}, the user's record of their install")
endif()

include(GNUInstallDirs)
set(link "${PREFIX}/${CMAKE_INSTALL_BINDIR}/quinarelle")
if(NOT IS_SYMLINK "${link}")
    message(FATAL_ERROR "${link} is not a link to the game")
endif()
# The game opens the help from the folder of its real executable.
file(REAL_PATH "${link}" game)
get_filename_component(game_dir "${game}" DIRECTORY)
foreach(file "${game}" "${game_dir}/Quinarelle.hlp"
             "${PREFIX}/${CMAKE_INSTALL_DATADIR}/applications/quinarelle.desktop"
             "${PREFIX}/${CMAKE_INSTALL_DATADIR}/metainfo/example.oakhollows.Quinarelle.metainfo.xml"
             "${PREFIX}/${CMAKE_INSTALL_DATADIR}/icons/hicolor/48x48/apps/quinarelle.png"
             "${PREFIX}/${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps/quinarelle.png"
             "${PREFIX}/${CMAKE_INSTALL_DATADIR}/icons/hicolor/512x512/apps/quinarelle.png")
    if(NOT EXISTS "${file}" OR IS_DIRECTORY "${file}")
        message(FATAL_ERROR "missing after install: ${file}")
    endif()
endforeach()
# Removing what the manifest lists removes the link as well.
file(STRINGS "${BUILD_DIR}/install_manifest_Unspecified.txt" manifest)
list(FIND manifest "${link}" link_index)
if(link_index EQUAL -1)
    message(FATAL_ERROR "the install manifest does not list ${link}")
endif()
file(REMOVE_RECURSE "${PREFIX}")
