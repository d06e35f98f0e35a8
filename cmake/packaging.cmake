# The Debian package (cpack -G DEB; scripts/package makes it in one command). Its dependencies
# are the shared libraries the program links (dpkg-shlibdeps reads them from the binary) plus
# what it uses at run time without linking it: Qt's platform plugins for the window, the fonts
# the windows are drawn in (Liberation Sans and DejaVu Sans Bold, which ui/dialog_font finds
# through fontconfig and loads), and xdg-open for the Help menu's addresses. Wine itself is
# recommended: the program works on a prefix's files without it, but the messenger needs it. So
# are Qt's own catalogues, which put the text fields' context menus into the user's language.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vellorin)
set(CPACK_PACKAGE_VENDOR "Tarnwick Software")
set(CPACK_PACKAGE_CONTACT "Tarnwick Software <software@tarnwick.example.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "back up and restore the local data of the ICQ messenger")
# Each line of the long description is shown indented by one space; Debian wants at most 80.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Vellorin backs up and restores the contact-list databases, the bookmarks\n"
    "and the per-account (UIN) folders of the ICQ messenger (ICQ98a, ICQ99a,\n"
    "ICQ99b) in its Wine prefix, from a small wizard window or from the command\n"
    "line.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# The program is stripped as Debian's own packages are, the compiler's notes (.comment) with it,
# once it lies in the package's staging folder.
set(CPACK_STRIP_FILES OFF)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/strip_package.cmake)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${VELLORIN_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-qpa-plugins, fonts-liberation2 | fonts-liberation, fonts-dejavu-core, xdg-utils")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "wine, qt6-translations-l10n")

include(CPack)
