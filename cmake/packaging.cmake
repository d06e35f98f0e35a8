# The Debian package (cpack -G DEB; scripts/package makes it in one command). Its dependencies
# are the shared libraries the program links (dpkg-shlibdeps reads them from the binary) plus
# what it uses at run time without linking it: Qt's platform plugins for the window, the fonts
# the windows are drawn in (Liberation Sans and DejaVu Sans Bold, which ui/dialog_font loads
# from those packages' folders), and xdg-open for the Help menu's addresses. Wine itself is
# recommended: the program works on a prefix's files without it, but the messenger needs it.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vellorin)
set(CPACK_PACKAGE_VENDOR "Tarnwick Software")
set(CPACK_PACKAGE_CONTACT "Tarnwick Software <software@tarnwick.example.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "back up and restore the local data of the ICQ messenger")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Vellorin backs up and restores the contact-list databases, the bookmarks and the\n"
    "per-account (UIN) folders of the ICQ messenger (ICQ98a, ICQ99a, ICQ99b) in its Wine\n"
    "prefix, from a small wizard window or from the command line.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${VELLORIN_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-qpa-plugins, fonts-liberation2 | fonts-liberation, fonts-dejavu-core, xdg-utils")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "wine")

include(CPack)
