# Installing the game and packaging it for Debian.
#
#   cmake --install build --prefix /usr/local     the binary, its assets, desktop entry, icons,
#                                                  metainfo, man page, copyright and changelog
#   cd build && cpack                              tovalune_VERSION_ARCH.deb
#
# The binary finds its assets by itself at <its folder>/../share/tovalune/assets, so the data
# folder is fixed relative to the binary rather than configurable.
include(GNUInstallDirs)

set(TOVALUNE_APP_ID org.tovalune.Tovalune)
set(TOVALUNE_DATA_DIR share/tovalune)
# Debian keeps games in /usr/games (and /usr/local/games), both on its default PATH.
set(TOVALUNE_INSTALL_BINDIR games CACHE STRING "Where the binary goes under the prefix (bin for ~/.local)")

if(TARGET tovalune)
  install(TARGETS tovalune RUNTIME DESTINATION ${TOVALUNE_INSTALL_BINDIR})
endif()
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/ DESTINATION ${TOVALUNE_DATA_DIR}/assets)

configure_file(${CMAKE_SOURCE_DIR}/packaging/${TOVALUNE_APP_ID}.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/packaging/${TOVALUNE_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/packaging/${TOVALUNE_APP_ID}.metainfo.xml DESTINATION share/metainfo)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/${TOVALUNE_APP_ID}.desktop DESTINATION share/applications)

# Icons in the hicolor theme, all under the one name the desktop entry gives.
foreach(size 48 256)
  install(FILES ${CMAKE_SOURCE_DIR}/packaging/icons/tovalune-${size}.png
          DESTINATION share/icons/hicolor/${size}x${size}/apps RENAME tovalune.png)
endforeach()
install(FILES ${CMAKE_SOURCE_DIR}/packaging/icons/tovalune.svg DESTINATION share/icons/hicolor/scalable/apps)

# The man page and the changelog, compressed as Debian wants them: gzip -9 without a name or a
# time stamp, so that the same sources give the same package.
find_program(TOVALUNE_GZIP gzip REQUIRED)
function(tovalune_gzip source output)
  add_custom_command(OUTPUT ${output} COMMAND ${TOVALUNE_GZIP} -9nc ${source} > ${output} DEPENDS ${source}
                     COMMENT "Compressing ${source}" VERBATIM)
endfunction()
set(packaging_out ${CMAKE_BINARY_DIR}/packaging)
tovalune_gzip(${CMAKE_SOURCE_DIR}/packaging/tovalune.6 ${packaging_out}/tovalune.6.gz)
tovalune_gzip(${CMAKE_SOURCE_DIR}/packaging/debian/changelog ${packaging_out}/changelog.gz)
add_custom_target(tovalune_docs ALL DEPENDS ${packaging_out}/tovalune.6.gz ${packaging_out}/changelog.gz)
install(FILES ${packaging_out}/tovalune.6.gz DESTINATION share/man/man6)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/debian/copyright ${packaging_out}/changelog.gz DESTINATION share/doc/tovalune)
# The privacy page is one of the game's files, not its documentation: the link opens it, and
# /usr/share/doc may be left out of an installation.
install(FILES ${CMAKE_SOURCE_DIR}/packaging/debian/lintian-overrides DESTINATION share/lintian/overrides RENAME tovalune)

# The Debian package: dpkg-shlibdeps fills in the libraries the binary links against.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tovalune)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Tovalune developers")
set(CPACK_PACKAGE_CONTACT "The Tovalune developers <packaging@tovalune.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "picture-book game for children of three to six")
# The extended description, under the summary: lines of at most 80 characters, as Debian wants.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Mommy, an expecting mother, is dressed at home, drives along a street to a
shop, and in four shops the child drags what she wishes for into her stroller
while voices praise and sparks fly. There is no score and nothing can be lost.
.
Every instruction is a voice, a pointing hand or a picture, so a child who
cannot read yet can play. The game shows no ads and collects nothing.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://tovalune.org/)
# The libraries come from dpkg-shlibdeps; xdg-open opens the privacy page in the browser.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS xdg-utils)
set(CPACK_DEBIAN_PACKAGE_DEBUG OFF)
# Stripped as Debian's own tools strip, leaving out the .comment and .note sections too.
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_SOURCE_DIR}/cmake/StripForDebian.cmake)
set(CPACK_TOVALUNE_BINDIR ${TOVALUNE_INSTALL_BINDIR})
include(CPack)
