cmake_minimum_required(VERSION 3.25)
# Checks that a Windows program (the engine, the game) is one self-contained
# .exe: the only DLLs it imports are Windows' own, so nothing has to be
# shipped beside it. With WINDOWED, also that it is a windowed program (the
# GUI subsystem: no console window opens beside it).
# Usage: cmake -DEXE=<program.exe> -DOBJDUMP=<objdump> [-DWINDOWED=ON] -P CheckWindowsImports.cmake
if(NOT EXISTS "${EXE}")
    message(FATAL_ERROR "the Windows engine ${EXE} was not built: the build needs MinGW-w64 "
                        "(x86_64-w64-mingw32-g++-posix; scripts/setup.sh installs it)")
endif()
if(NOT OBJDUMP)
    message(FATAL_ERROR "no objdump to read ${EXE} with (binutils-mingw-w64-x86-64)")
endif()
execute_process(COMMAND "${OBJDUMP}" -p "${EXE}" OUTPUT_VARIABLE headers RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${OBJDUMP} cannot read ${EXE}")
endif()

# The system's DLLs, always present on Windows (the C runtime included);
# the second line is what Qt's windows platform asks for.
set(system_dlls kernel32.dll msvcrt.dll ucrtbase.dll ntdll.dll advapi32.dll user32.dll
    gdi32.dll shell32.dll ole32.dll oleaut32.dll comdlg32.dll imm32.dll winmm.dll ws2_32.dll uxtheme.dll
    dwmapi.dll version.dll shlwapi.dll setupapi.dll netapi32.dll userenv.dll d3d9.dll d3d11.dll dxgi.dll
    dwrite.dll d2d1.dll authz.dll mpr.dll crypt32.dll iphlpapi.dll wtsapi32.dll rpcrt4.dll comctl32.dll
    secur32.dll bcrypt.dll dnsapi.dll shcore.dll winspool.drv)
string(REGEX MATCHALL "DLL Name: [^\n]+" imports "${headers}")
if(NOT imports)
    message(FATAL_ERROR "no imported DLL found in ${EXE}: not a Windows program?")
endif()
set(foreign)
foreach(line IN LISTS imports)
    string(REGEX REPLACE "^DLL Name: *" "" dll "${line}")
    string(STRIP "${dll}" dll)
    string(TOLOWER "${dll}" lower)
    if(NOT lower IN_LIST system_dlls AND NOT lower MATCHES "^api-ms-win-")
        list(APPEND foreign "${dll}")
    endif()
    message(STATUS "imports ${dll}")
endforeach()
if(foreign)
    message(FATAL_ERROR "${EXE} needs DLLs that Windows does not have: ${foreign} "
                        "(it must be linked statically)")
endif()
if(WINDOWED AND NOT headers MATCHES "Subsystem[ \t]+0+2[ \t]+\\(Windows GUI\\)")
    string(REGEX MATCH "Subsystem[^\n]*" subsystem "${headers}")
    message(FATAL_ERROR "${EXE} is not a windowed program: ${subsystem}")
endif()
file(SIZE "${EXE}" size)
message(STATUS "${EXE}: ${size} bytes, imports only system DLLs")
