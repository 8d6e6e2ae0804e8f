# The Debian 12 packages the scripts install, one list per use; sourced by
# the scripts (scripts/install-packages.sh installs what is missing).

# What builds the game and what it runs with: scripts/play.sh. The build
# copies the typeface the game carries from fonts-liberation2.
GAME_PACKAGES=(g++ make cmake qt6-base-dev libgl-dev libpng-dev libx11-dev libxext-dev fonts-liberation2)

# The Debian package: scripts/package-deb.sh (dpkg-shlibdeps is in dpkg-dev).
DEB_PACKAGES=(dpkg-dev file)

# Everything else the test command builds and runs: the compiler cache, the
# benchmarks, the Windows engine (its cross compiler, and wine to run its
# tests), and the package's checks (lintian; the game started from the
# package on a private X server, found, grabbed and clicked).
TEST_PACKAGES=(ccache libbenchmark-dev g++-mingw-w64-x86-64-posix wine64
               lintian xvfb xdotool imagemagick
               openbox x11-utils  # the windows under a real window manager
               orca at-spi2-core dbus-daemon dbus-bin python3-pyatspi  # a game heard through the screen reader
               sway swaybg grim qt6-wayland libwayland-dev  # the game under Wayland
               dpkg-dev ninja-build perl xz-utils)  # the static Qt for Windows, from Debian's source
