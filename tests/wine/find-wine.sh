# Sourced by the scripts that run Windows programs under wine: where wine's
# loader and server are. Debian's wine64 package puts its loader in
# /usr/lib/wine; the wine package adds wrappers on the PATH. Either may be
# empty when wine is not installed.
#   wine_bin         the loader
#   wineserver_bin   its server

# The first of its arguments that names an executable file.
first_executable() {
    local candidate
    for candidate in "$@"; do
        if [ -n "$candidate" ] && [ -x "$candidate" ]; then
            echo "$candidate"
            return
        fi
    done
}

wine_bin=$(first_executable "$(command -v wine64)" /usr/lib/wine/wine64 "$(command -v wine)")
wineserver_bin=
if [ -n "$wine_bin" ]; then
    wineserver_bin=$(first_executable "$(dirname "$wine_bin")/wineserver64" "$(dirname "$wine_bin")/wineserver" \
                                      "$(command -v wineserver)")
fi
