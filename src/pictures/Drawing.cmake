# What draws the pictures, shared by the artwork generator (which draws
# them all at build time) and the game (which letters the pictures anew in
# the player's language): the plates, the background's words, the
# typeface's use. Qt Gui only and nothing of the artwork itself, so the
# generator compiles these sources in before there is any artwork (and
# without the sanitizers, which the game's libraries may be built with).
set(QUINARELLE_PICTURE_DRAWING_SOURCES)
foreach(file IN ITEMS Canvas.cpp Canvas.h GameFont.h Lettering.cpp Lettering.h Palette.h
                      PanelLettering.cpp PanelLettering.h Plates.cpp Plates.h)
    list(APPEND QUINARELLE_PICTURE_DRAWING_SOURCES ${CMAKE_CURRENT_LIST_DIR}/${file})
endforeach()
