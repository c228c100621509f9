# `make package`: a Debian package of what `cmake --install` puts under /usr
# plus the Debian-only files (the install component "debian"), with its
# dependencies worked out from the binary by dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kestrune)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Kestrune developers")
set(CPACK_PACKAGE_CONTACT "${KESTRUNE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "twenty-one card game against the computer")
# Debian wants the long description in lines shorter than 80 characters.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Kestrune plays twenty-one under Russian-style rules in one window: a king"
  "counts 4 points, a queen 3, a jack 2, an ace always 11, and two aces as the"
  "first two cards count 21. The player stakes a bet of 1 to 100 on every hand,"
  "takes cards and stops; the computer then draws until it has 18 or more."
  "A finished game enters the money into a six-place high-score table.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

# One package of every install component, the Debian-only ones included
# (a plain install skips those).
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${KESTRUNE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What the binary does not link but needs: Qt's X11 platform plugin to open a
# window at all, and the fonts the table's fonts are mapped to (ui/fonts.cpp).
# Qt's Wayland platform plugin lets the game run natively in a Wayland session
# (without it Qt falls back to Xwayland, or finds no display at all). The hand
# history opens its file through Qt SQL's SQLite driver, a plugin too.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libqt6sql6-sqlite")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "fonts-liberation, fonts-urw-base35, qt6-translations-l10n, qt6-wayland")
# md5sums and the other control files get the modes Debian asks for.
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
