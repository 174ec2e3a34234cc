# The Debian package, built by CPack's DEB generator from the install layout (scripts/package.sh
# configures a Release tree for /usr with ZAVRO_DEBIAN_LAYOUT). Run-time libraries are computed
# from the binaries by dpkg-shlibdeps, never written here. Named here is only what no binary links:
# the fonts the windows are laid out for (Liberation Sans, with Tahoma's widths, for the window;
# DejaVu Sans for its menus and boxes and for the panel: without it a bare system's sans-serif may
# be Liberation Mono), and Qt's translations (recommended: without them Qt's own buttons stay in
# English).
option(ZAVRO_PACKAGER_BUILD
       "Configured with scripts/release-options.sh: the package tests pack this tree, not one of their own" OFF)
set(ZAVRO_PACKAGE_MAINTAINER "Exemplo Zavro maintainers <maintainers@zavro.example>" CACHE STRING
    "Maintainer named in the Debian package and its changelog")
set(ZAVRO_PACKAGE_RELEASE 1)
set(ZAVRO_PACKAGE_VERSION ${PROJECT_VERSION}-${ZAVRO_PACKAGE_RELEASE})
set(ZAVRO_PACKAGE_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/${ZAVRO_PACKAGE_NAME})

# Debian's documents: the copyright file, the packaging changelog (compressed, as lintian asks)
# and the reasons for the lintian tags we override.
if(ZAVRO_DEBIAN_LAYOUT)
  install(FILES ${ZAVRO_PACKAGING_DIR}/debian/copyright DESTINATION ${ZAVRO_PACKAGE_DOC_DIR})
  zavro_add_gzipped_file(package_changelog ${ZAVRO_PACKAGING_DIR}/debian/changelog.in
                         ${CMAKE_BINARY_DIR}/debian/changelog.Debian)
  install(FILES ${CMAKE_BINARY_DIR}/debian/changelog.Debian.gz DESTINATION ${ZAVRO_PACKAGE_DOC_DIR})
  install(FILES ${ZAVRO_PACKAGING_DIR}/debian/lintian-overrides
          DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME ${ZAVRO_PACKAGE_NAME})
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${ZAVRO_PACKAGE_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Zavro")
set(CPACK_PACKAGE_CONTACT "${ZAVRO_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "sample and test program for the Zavro fiscal-printer library")
set(CPACK_PACKAGE_DESCRIPTION_FILE ${ZAVRO_PACKAGING_DIR}/debian/description.txt)
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${ZAVRO_PACKAGE_RELEASE})
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${ZAVRO_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION devel)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# dpkg-shlibdeps adds the libraries to this list.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)
# The program's private library is in the package itself, so dpkg-shlibdeps must not look for it
# in another package.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${CMAKE_BINARY_DIR}/emulator)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
