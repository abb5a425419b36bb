# Installing the game and packaging it for Debian.
#
#   cmake --install build --prefix /usr/local     the binary, its assets, desktop entry, icons, metainfo
#   cd build && cpack                              tovalune_VERSION_ARCH.deb
#
# The binary finds its assets by itself at <bindir>/../share/tovalune/assets, so the data folder
# is fixed relative to the binary rather than configurable.
include(GNUInstallDirs)

set(TOVALUNE_APP_ID org.tovalune.Tovalune)
set(TOVALUNE_DATA_DIR share/tovalune)

if(TARGET tovalune)
  install(TARGETS tovalune RUNTIME DESTINATION bin)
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

# The Debian package: dpkg-shlibdeps fills in the libraries the binary links against.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tovalune)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Tovalune developers")
set(CPACK_PACKAGE_CONTACT "The Tovalune developers <tovalune@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "picture-book game for children of three to six")
set(CPACK_PACKAGE_DESCRIPTION
    "Mommy, an expecting mother, is dressed at home, drives along a street to a shop, and in four shops the child drags what she wishes for into her stroller while voices praise and sparks fly. There is no score and nothing can be lost.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEBUG OFF)
set(CPACK_STRIP_FILES ON)
include(CPack)
