# quinarelle_install_game(TARGET <game> BINDIR <folder> GAME_DIR <folder>
#                         DATADIR <folder> ART_DIR <folder> ICON_SIZES <n>...
#                         [COMPONENT <name>])
# The installed layout: the game and its help document together in their
# own folder (the game opens the help from the folder of its executable),
# with a link to the game in the bin folder, a desktop entry, the icon in
# the hicolor sizes and the AppStream metadata. Folders are under the
# prefix unless absolute.
#
#   <prefix>/<game dir>/quinarelle         the game
#   <prefix>/<game dir>/Quinarelle.hlp     its help document
#   <prefix>/<bindir>/quinarelle -> the game
#   <prefix>/<datadir>/applications/quinarelle.desktop
#   <prefix>/<datadir>/icons/hicolor/<n>x<n>/apps/quinarelle.png
#   <prefix>/<datadir>/metainfo/example.oakhollows.Quinarelle.metainfo.xml
function(quinarelle_install_game)
    cmake_parse_arguments(ARG "" "TARGET;BINDIR;GAME_DIR;DATADIR;ART_DIR;COMPONENT" "ICON_SIZES" ${ARGN})
    set(component "")
    if(ARG_COMPONENT)
        set(component COMPONENT ${ARG_COMPONENT})
    endif()
    set(packaging ${CMAKE_CURRENT_FUNCTION_LIST_DIR})

    install(TARGETS ${ARG_TARGET} RUNTIME DESTINATION ${ARG_GAME_DIR} ${component})
    # A relative link keeps the installed tree movable (DESTDIR, --prefix).
    if(IS_ABSOLUTE "${ARG_BINDIR}" OR IS_ABSOLUTE "${ARG_GAME_DIR}")
        set(link_target "${ARG_GAME_DIR}/quinarelle")
        if(NOT IS_ABSOLUTE "${ARG_GAME_DIR}")
            set(link_target "${CMAKE_INSTALL_PREFIX}/${link_target}")
        endif()
    else()
        file(RELATIVE_PATH link_target "/root/${ARG_BINDIR}" "/root/${ARG_GAME_DIR}/quinarelle")
    endif()
    install(CODE "
        set(bin_dir \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${ARG_BINDIR}\")
        if(IS_ABSOLUTE \"${ARG_BINDIR}\")
            set(bin_dir \"\$ENV{DESTDIR}${ARG_BINDIR}\")
        endif()
        file(MAKE_DIRECTORY \"\${bin_dir}\")
        message(STATUS \"Installing: \${bin_dir}/quinarelle -> ${link_target}\")
        file(CREATE_LINK \"${link_target}\" \"\${bin_dir}/quinarelle\" SYMBOLIC)
        # In the install manifest too, so removing what it lists removes the link.
        list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${bin_dir}/quinarelle\")
    " ${component})

    # The English help keeps its name; each translation's beside it.
    file(GLOB translated_help ${packaging}/../help/Quinarelle.*.hlp)
    install(FILES ${packaging}/../help/Quinarelle.hlp ${translated_help} DESTINATION ${ARG_GAME_DIR} ${component})
    install(FILES ${packaging}/quinarelle.desktop DESTINATION ${ARG_DATADIR}/applications ${component})
    install(FILES ${packaging}/example.oakhollows.Quinarelle.metainfo.xml
            DESTINATION ${ARG_DATADIR}/metainfo ${component})
    foreach(size IN LISTS ARG_ICON_SIZES)
        install(FILES ${ARG_ART_DIR}/icons/quinarelle-${size}.png
                DESTINATION ${ARG_DATADIR}/icons/hicolor/${size}x${size}/apps
                RENAME quinarelle.png ${component})
    endforeach()
endfunction()
