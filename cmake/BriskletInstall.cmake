# Install rules and the Debian package.
#
# `cmake --install` puts the program, its desktop entry, its icons in the hicolor theme and its
# AppStream metadata where desktops and software centres look for them; `cpack -G DEB` (see
# scripts/package) wraps the same tree into a .deb for /usr.
include(GNUInstallDirs)

set(BRISKLET_APP_ID example.brisklet.Brisklet)
set(BRISKLET_DATA_DIR ${PROJECT_SOURCE_DIR}/data)
set(BRISKLET_ICON_SIZES 16 22 24 32 48 64 128 256)

install(TARGETS brisklet RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The web engine library, which the program loads from ../libexec/brisklet once its window
# shows: a folder of the program's own, where ldconfig does not look.
install(TARGETS brisklet_web_engine_library
        LIBRARY DESTINATION ${BRISKLET_WEB_ENGINE_INSTALL_DIR})

# The generator on the command line, its manual pages (both programs have one, compressed as
# Debian keeps them) and its bash completion.
install(TARGETS brisklet-gen RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# Its engine check, found from brisklet-gen's own place as ../libexec/brisklet.
install(TARGETS brisklet-gen-check RUNTIME DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/brisklet)
find_program(BRISKLET_GZIP gzip REQUIRED)
foreach(page brisklet.1 brisklet-gen.1)
  add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/man/${page}.gz
      COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/man
      COMMAND ${BRISKLET_GZIP} -n -9 -c ${BRISKLET_DATA_DIR}/man/${page} > ${PROJECT_BINARY_DIR}/man/${page}.gz
      DEPENDS ${BRISKLET_DATA_DIR}/man/${page}
      VERBATIM)
  list(APPEND BRISKLET_MAN_PAGES ${PROJECT_BINARY_DIR}/man/${page}.gz)
endforeach()
add_custom_target(brisklet_man_pages ALL DEPENDS ${BRISKLET_MAN_PAGES})
install(FILES ${BRISKLET_MAN_PAGES} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${BRISKLET_DATA_DIR}/completion/brisklet-gen
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)

install(FILES ${BRISKLET_DATA_DIR}/${BRISKLET_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${BRISKLET_DATA_DIR}/${BRISKLET_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size IN LISTS BRISKLET_ICON_SIZES)
  set(dir icons/hicolor/${size}x${size}/apps)
  install(FILES ${BRISKLET_DATA_DIR}/${dir}/${BRISKLET_APP_ID}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/${dir})
endforeach()
install(FILES ${BRISKLET_DATA_DIR}/icons/hicolor/scalable/apps/${BRISKLET_APP_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
# Debian keeps each package's licence under this name.
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/brisklet
        RENAME copyright)

# The package's Debian changelog, compressed as Debian keeps it.
set(debian_changelog ${PROJECT_BINARY_DIR}/doc/changelog.Debian.gz)
add_custom_command(OUTPUT ${debian_changelog}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/doc
    COMMAND ${BRISKLET_GZIP} -n -9 -c ${BRISKLET_DATA_DIR}/debian/changelog > ${debian_changelog}
    DEPENDS ${BRISKLET_DATA_DIR}/debian/changelog
    VERBATIM)
add_custom_target(brisklet_debian_changelog ALL DEPENDS ${debian_changelog})
install(FILES ${debian_changelog} DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/brisklet)
install(FILES ${BRISKLET_DATA_DIR}/debian/lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
        RENAME brisklet)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME brisklet)
set(CPACK_PACKAGE_VENDOR "The brisklet authors")
set(CPACK_PACKAGE_CONTACT "The brisklet authors <dev@brisklet.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "code generator for popup browser windows")
# Debian shows the long description as is: lines stay under 80 columns.
set(CPACK_PACKAGE_DESCRIPTION
    "brisklet is a desktop tool for web authors. Its main window sets the
options of one popup browser window (name, address, size, position, bars,
focus, launch method) and writes the JavaScript block and the one-line HTML
snippet that open it, with a demonstration popup in a browser window. A
second window writes snippets that close a popup. The brisklet-gen command
writes the same code from the command line, for scripts and make files.")
set(CPACK_PACKAGE_HOMEPAGE_URL https://brisklet.example)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/dist)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SECTION devel)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries come from what the binary links; the fonts are the ones the windows name.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-liberation2)

include(CPack)
