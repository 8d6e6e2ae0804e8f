# Every built-in bitmap by resource name. The program loads ":/bitmaps/<name>.bmp"
# on screens of ratio 1 and ":/bitmaps/<name>@<scale>x.png", the same picture
# drawn at that scale, on denser screens.
set(QUINARELLE_BITMAPS)
foreach(n 1 2 3)
    list(APPEND QUINARELLE_BITMAPS F1Field${n} F2Field${n}A F2Field${n}B)
    foreach(m 1 2 3)
        foreach(look A B)
            list(APPEND QUINARELLE_BITMAPS F1Field${n}Fig${m}${look} F2Field${n}Fig${m}${look})
        endforeach()
    endforeach()
endforeach()
foreach(look A B)
    list(APPEND QUINARELLE_BITMAPS F2Player1${look} F2Player2${look}
         F1Minimize${look} F1Close${look}
         F3aButton1${look} F3bButton1${look} F4Button1${look}
         F5aButton1${look} F5aButton2${look})
    foreach(i 1 2 3 4 5 6)
        list(APPEND QUINARELLE_BITMAPS F1Button${i}${look})
    endforeach()
    foreach(i 1 2 3)
        list(APPEND QUINARELLE_BITMAPS F2Button${i}${look})
    endforeach()
endforeach()
list(APPEND QUINARELLE_BITMAPS F1Background F1Digits F2Top F3bTop F5aTop F3aLogo F4Background)

# The pictures the program stores in pieces (src/pictures/PicturePieces.h),
# and those pieces: the game carries the pieces, the tests the wholes too.
set(QUINARELLE_PIECED_BITMAPS F1Background)
set(QUINARELLE_BITMAP_PIECES F1BackgroundTop F1BackgroundLeft F1BackgroundRight F1BackgroundBottom)
foreach(n 1 2 3)
    list(APPEND QUINARELLE_PIECED_BITMAPS F1Field${n})
    list(APPEND QUINARELLE_BITMAP_PIECES F1Field${n}Margin F1Field${n}Play)
endforeach()

set(QUINARELLE_BITMAP_SCALES 2 3)
set(QUINARELLE_ICON_SIZES 16 22 24 32 48 64 128 256 512)
