# The Debian 12 packages the scripts install, one list per use; sourced by
# the scripts (scripts/install-packages.sh installs what is missing).

# What builds the game and what it runs with: scripts/play.sh. The build
# copies the typeface the game carries from fonts-liberation2 and compiles
# its translations with Qt Linguist's lrelease (qt6-l10n-tools); Qt's own
# translations (qt6-translations-l10n) are the reference for its standard words.
GAME_PACKAGES=(g++ make cmake qt6-base-dev libgl-dev libpng-dev libx11-dev libxext-dev fonts-liberation2
               qt6-l10n-tools qt6-translations-l10n)

# The Debian package: scripts/package-deb.sh builds it with dpkg-buildpackage
# and debhelper (debian/control's Build-Depends it installs itself), the
# tests look into it with file; --chroot makes its clean root with mmdebstrap.
DEB_PACKAGES=(dpkg-dev debhelper file)
DEB_CHROOT_PACKAGES=(mmdebstrap)

# Everything else the test command builds and runs: the compiler cache, the
# benchmarks, the Windows engine (its cross compiler, and wine to run its
# tests), and the package's checks (lintian; the game started from the
# package on a private X server, found, grabbed and clicked).
TEST_PACKAGES=(ccache libbenchmark-dev g++-mingw-w64-x86-64-posix wine64
               lintian xvfb xdotool imagemagick
               desktop-file-utils appstream  # the menu entry and the AppStream file validated
               python3  # the translated texts' list checked against the translations
               openbox x11-utils  # the windows under a real window manager
               orca at-spi2-core dbus-daemon dbus-bin python3-pyatspi  # a game heard through the screen reader
               sway swaybg grim qt6-wayland libwayland-dev  # the game under Wayland
               dpkg-dev ninja-build perl xz-utils  # the static Qt for Windows, from Debian's source
               wixl msitools  # the game's Windows installer: made with wixl, read back with msiinfo
               icoutils)  # the Windows game's icon and version read back (wrestool)
