# What `cmake --install` puts where, and the Debian package made from it (`cpack -G DEB`):
#
#   games/                         the game, its settings program and the scenario editor
#                                  (VARNHOLT_INSTALL_GAMESDIR)
#   bin/                           the tools: the scenario compiler and the simulator
#   share/varnholt/                what the game loads: pictures, sounds, scenario files
#   share/applications/            desktop entries (data/desktop/<program>.desktop)
#   share/metainfo/                the AppStream metadata
#   share/icons/hicolor/           the program icon, 16 to 256 pixels and scalable
#   share/man/man6, man1           manual pages (docs/man/<program>.<section>.in)
#   share/doc/varnholt/            README, CREDITS and the scenario format
#
# A new program is one more varnholt_install_program() line; its manual page is required, its
# desktop entry is installed when data/desktop holds one named after it.

set(VARNHOLT_DESKTOP_SOURCE_DIR "${CMAKE_SOURCE_DIR}/data/desktop")
set(VARNHOLT_MANUAL_BUILD_DIR "${CMAKE_BINARY_DIR}/man")
# The game's home page, named in the AppStream metadata and the package (screenshots are published
# under it), and the AppStream id: the page's host name reversed.
set(VARNHOLT_HOMEPAGE "https://varnholt.example.org/" CACHE STRING "The game's home page")
set(VARNHOLT_APP_ID "org.example.varnholt" CACHE STRING "The game's AppStream id")
# The day this version is released, for the manual pages and the AppStream release list.
set(VARNHOLT_RELEASE_DATE "2026-12-15")

# Installs `target` into DESTINATION with its manual page of SECTION and its desktop entry.
function(varnholt_install_program target)
  cmake_parse_arguments(arg "" "DESTINATION;SECTION" "" ${ARGN})
  install(TARGETS ${target} RUNTIME DESTINATION "${arg_DESTINATION}")
  set(page "${CMAKE_SOURCE_DIR}/docs/man/${target}.${arg_SECTION}.in")
  if(NOT EXISTS "${page}")
    message(FATAL_ERROR "${target} has no manual page ${page}")
  endif()
  configure_file("${page}" "${VARNHOLT_MANUAL_BUILD_DIR}/${target}.${arg_SECTION}" @ONLY)
  install(FILES "${VARNHOLT_MANUAL_BUILD_DIR}/${target}.${arg_SECTION}" DESTINATION "${CMAKE_INSTALL_MANDIR}/man${arg_SECTION}")
  if(EXISTS "${VARNHOLT_DESKTOP_SOURCE_DIR}/${target}.desktop")
    install(FILES "${VARNHOLT_DESKTOP_SOURCE_DIR}/${target}.desktop" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
  endif()
endfunction()

varnholt_install_program(varnholt DESTINATION "${VARNHOLT_INSTALL_GAMESDIR}" SECTION 6)
varnholt_install_program(varnholtcfg DESTINATION "${VARNHOLT_INSTALL_GAMESDIR}" SECTION 6)
varnholt_install_program(varnholt-editor DESTINATION "${VARNHOLT_INSTALL_GAMESDIR}" SECTION 6)
varnholt_install_program(varnholt-scenario DESTINATION "${CMAKE_INSTALL_BINDIR}" SECTION 1)
varnholt_install_program(varnholt-sim DESTINATION "${CMAKE_INSTALL_BINDIR}" SECTION 1)

# The data: every file of the build's data folder of a kind the game loads. The pictures' names are
# known only once they are drawn, so the folder is read at install time.
install(CODE "set(VARNHOLT_DATA_SOURCE \"${VARNHOLT_BUILD_DATA_DIR}\")
set(VARNHOLT_DATA_DESTINATION \"${VARNHOLT_INSTALL_DATADIR}\")")
install(SCRIPT "${CMAKE_CURRENT_LIST_DIR}/install_data.cmake")

# The program icon, drawn by artgen into the data folder (data/art/recipes/program_icon.txt).
foreach(size 16 24 32 48 64 128 256)
  install(FILES "${VARNHOLT_BUILD_DATA_DIR}/varnholt_icon_${size}.png"
          DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps" RENAME varnholt.png)
endforeach()
install(FILES "${VARNHOLT_BUILD_DATA_DIR}/varnholt_icon.svg"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps" RENAME varnholt.svg)

configure_file("${VARNHOLT_DESKTOP_SOURCE_DIR}/varnholt.metainfo.xml.in"
               "${CMAKE_BINARY_DIR}/${VARNHOLT_APP_ID}.metainfo.xml" @ONLY)
install(FILES "${CMAKE_BINARY_DIR}/${VARNHOLT_APP_ID}.metainfo.xml" DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
install(FILES "${CMAKE_SOURCE_DIR}/README.md" "${CMAKE_SOURCE_DIR}/docs/CREDITS.md" "${CMAKE_SOURCE_DIR}/docs/scenario-format.md"
        DESTINATION "${CMAKE_INSTALL_DATAROOTDIR}/doc/varnholt")

# The Debian package: varnholt_<version>_<architecture>.deb, its library dependencies found by
# dpkg-shlibdeps. The font and the image plugins are loaded by name, not linked, so they are named here.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME varnholt)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "fantasy strategy game of lords, castles, battles and dungeons")
set(CPACK_PACKAGE_CONTACT "Varnholt developers" CACHE STRING "The package's maintainer")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${VARNHOLT_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION_SUMMARY}
 Four lords claim land on a 10 x 10 campaign map, build castles, hire armies and
 fight real-time battles, while each lord's hero crawls generated dungeons for
 gold, honor and items. Thirteen scenarios, a tutorial and a settings program.")
include(CPack)
