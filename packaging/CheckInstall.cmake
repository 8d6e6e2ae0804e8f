# Installs the build into a fresh prefix and checks the installed layout in
# the folders the build was configured with: the game reached through the
# bin folder is in the game's folder with its help document beside it, and
# the desktop entry, metadata and icons are in place.
# Usage: cmake -DBUILD_DIR=<build> -DPREFIX=<empty folder> -DBINDIR=<folder>
#              -DGAME_DIR=<folder> -DDATADIR=<folder> [-DCOMPONENT=<name>]
#              -P CheckInstall.cmake
if(NOT COMPONENT)
    set(COMPONENT Unspecified)
endif()

# Everything here is in CMake's default install component; naming it makes
# the install write its own manifest (install_manifest_<component>.txt) and
# leaves build/install_manifest.txt, which the README's uninstall recipe
# reads, to the user's own install.
set(user_manifest "${BUILD_DIR}/install_manifest.txt")
set(user_manifest_before "")
if(EXISTS "${user_manifest}")
    file(SHA256 "${user_manifest}" user_manifest_before)
endif()
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                        --component ${COMPONENT}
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

# A folder as the install rules take it: under the prefix unless absolute.
function(installed_path variable folder)
    if(IS_ABSOLUTE "${folder}")
        set(${variable} "${folder}" PARENT_SCOPE)
    else()
        set(${variable} "${PREFIX}/${folder}" PARENT_SCOPE)
    endif()
endfunction()
installed_path(bin_dir "${BINDIR}")
installed_path(data_dir "${DATADIR}")
installed_path(expected_game_dir "${GAME_DIR}")
set(link "${bin_dir}/quinarelle")
if(NOT IS_SYMLINK "${link}")
    message(FATAL_ERROR "${link} is not a link to the game")
endif()
# The game opens the help from the folder of its real executable.
file(REAL_PATH "${link}" game)
file(REAL_PATH "${expected_game_dir}" expected_game_dir)
if(NOT game STREQUAL "${expected_game_dir}/quinarelle")
    message(FATAL_ERROR "${link} leads to ${game}, not to the game in ${expected_game_dir}")
endif()
# Relative unless a folder was given as absolute, so the tree can move.
file(READ_SYMLINK "${link}" link_target)
if(NOT IS_ABSOLUTE "${BINDIR}" AND NOT IS_ABSOLUTE "${GAME_DIR}" AND IS_ABSOLUTE "${link_target}")
    message(FATAL_ERROR "${link} leads to the absolute ${link_target}")
endif()
foreach(file "${game}" "${expected_game_dir}/Quinarelle.hlp"
             "${data_dir}/applications/quinarelle.desktop"
             "${data_dir}/metainfo/example.oakhollows.Quinarelle.metainfo.xml"
             "${data_dir}/icons/hicolor/48x48/apps/quinarelle.png"
             "${data_dir}/icons/hicolor/256x256/apps/quinarelle.png"
             "${data_dir}/icons/hicolor/512x512/apps/quinarelle.png")
    if(NOT EXISTS "${file}" OR IS_DIRECTORY "${file}")
        message(FATAL_ERROR "missing after install: ${file}")
    endif()
endforeach()
# Removing what the manifest lists removes the link as well.
file(STRINGS "${BUILD_DIR}/install_manifest_${COMPONENT}.txt" manifest)
list(FIND manifest "${link}" link_index)
if(link_index EQUAL -1)
    message(FATAL_ERROR "the install manifest does not list ${link}")
endif()
file(REMOVE_RECURSE "${PREFIX}")
