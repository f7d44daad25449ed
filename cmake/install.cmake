# What `cmake --install` puts where, and the Debian packages made from it (`cpack -G DEB`):
#
#   games/                         the game, its settings program, the scenario editor, the scenario
#                                  compiler and the simulator (VARNHOLT_INSTALL_GAMESDIR)
#   share/varnholt/                what the game loads: pictures, sounds, scenario files
#   share/applications/            desktop entries (data/desktop/<program>.desktop)
#   share/metainfo/                the AppStream metadata
#   share/icons/hicolor/           the program icon, 16 to 256 pixels and scalable
#   share/man/man6, man1           manual pages (docs/man/<program>.<section>.in), gzipped
#   share/doc/varnholt/            README, CREDITS, the scenario format, the copyright and changelog
#   share/lintian/overrides/       the lintian tags that do not apply, with reasons (packaging/)
#
# Two install components, one Debian package each: `game` (varnholt: the programs and everything
# else) and `data` (varnholt-data, architecture all: share/varnholt and its own share/doc folder).
# A new program is one more varnholt_install_program() line; its manual page is required, its
# desktop entry is installed when data/desktop holds one named after it.

set(VARNHOLT_DESKTOP_SOURCE_DIR "${CMAKE_SOURCE_DIR}/data/desktop")
set(VARNHOLT_MANUAL_BUILD_DIR "${CMAKE_BINARY_DIR}/man")
# The game's home page, named in the AppStream metadata, the packages and the copyright file (the
# screenshots of data/desktop/screenshots are published under it), and the AppStream id: the page's
# host name reversed. A packager sets them, and the maintainer, to their own.
set(VARNHOLT_HOMEPAGE "https://varnholt.example.org/" CACHE STRING "The game's home page (ends with /)")
set(VARNHOLT_APP_ID "org.example.varnholt" CACHE STRING "The game's AppStream id")
set(VARNHOLT_MAINTAINER "Varnholt developers <varnholt@example.org>" CACHE STRING
    "The packages' maintainer and the developers' contact: a name and an address in <>")
set(VARNHOLT_DEBIAN_REVISION "1" CACHE STRING "The Debian revision of the packages' version")
# The day this version is released, for the manual pages, the AppStream release list and the
# Debian changelog.
set(VARNHOLT_RELEASE_DATE "2026-12-15")

find_program(VARNHOLT_GZIP gzip REQUIRED)
# The manual pages are gzipped at build time (-n: no name or time stamp, so a build is repeatable).
set(VARNHOLT_MANUAL_PAGES "")
set(OPTION_TABLE "@OPTION_TABLE@")  # left in the configured page for manpage-options

# Installs `target` into DESTINATION with its manual page of SECTION and its desktop entry. With
# OPTIONS (game or settings) the page's option list is written from that option table.
function(varnholt_install_program target)
  cmake_parse_arguments(arg "" "DESTINATION;SECTION;OPTIONS" "" ${ARGN})
  install(TARGETS ${target} RUNTIME DESTINATION "${arg_DESTINATION}" COMPONENT game)
  # A stripped install (cpack, `cmake --install --strip`) also drops the compilers' version notes.
  install(CODE "if(CMAKE_INSTALL_DO_STRIP)
  execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
                  \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${arg_DESTINATION}/$<TARGET_FILE_NAME:${target}>\"
                  COMMAND_ERROR_IS_FATAL ANY)
endif()" COMPONENT game)
  set(page "${CMAKE_SOURCE_DIR}/docs/man/${target}.${arg_SECTION}.in")
  if(NOT EXISTS "${page}")
    message(FATAL_ERROR "${target} has no manual page ${page}")
  endif()
  set(built "${VARNHOLT_MANUAL_BUILD_DIR}/${target}.${arg_SECTION}")
  if(arg_OPTIONS)
    configure_file("${page}" "${built}.in" @ONLY)
    add_custom_command(OUTPUT "${built}"
      COMMAND manpage-options ${arg_OPTIONS} "${built}.in" "${built}"
      DEPENDS manpage-options "${built}.in"
      COMMENT "Writing the options of ${target}.${arg_SECTION}" VERBATIM)
  else()
    configure_file("${page}" "${built}" @ONLY)
  endif()
  add_custom_command(OUTPUT "${built}.gz"
    COMMAND "${VARNHOLT_GZIP}" -9nkf "${built}"
    DEPENDS "${built}" VERBATIM)
  install(FILES "${built}.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/man${arg_SECTION}" COMPONENT game)
  set(VARNHOLT_MANUAL_PAGES ${VARNHOLT_MANUAL_PAGES} "${built}" "${built}.gz" PARENT_SCOPE)
  if(EXISTS "${VARNHOLT_DESKTOP_SOURCE_DIR}/${target}.desktop")
    install(FILES "${VARNHOLT_DESKTOP_SOURCE_DIR}/${target}.desktop" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications"
            COMPONENT game)
  endif()
endfunction()

# The tools sit beside the game (a games package keeps its programs in games/, not in bin/).
varnholt_install_program(varnholt DESTINATION "${VARNHOLT_INSTALL_GAMESDIR}" SECTION 6 OPTIONS game)
varnholt_install_program(varnholtcfg DESTINATION "${VARNHOLT_INSTALL_GAMESDIR}" SECTION 6 OPTIONS settings)
varnholt_install_program(varnholt-editor DESTINATION "${VARNHOLT_INSTALL_GAMESDIR}" SECTION 6)
varnholt_install_program(varnholt-scenario DESTINATION "${VARNHOLT_INSTALL_GAMESDIR}" SECTION 1)
varnholt_install_program(varnholt-sim DESTINATION "${VARNHOLT_INSTALL_GAMESDIR}" SECTION 1)
add_custom_target(manpages ALL DEPENDS ${VARNHOLT_MANUAL_PAGES})

# The data: every file of the build's data folder of a kind the game loads. The pictures' names are
# known only once they are drawn, so the folder is read at install time.
install(CODE "set(VARNHOLT_DATA_SOURCE \"${VARNHOLT_BUILD_DATA_DIR}\")
set(VARNHOLT_DATA_DESTINATION \"${VARNHOLT_INSTALL_DATADIR}\")" COMPONENT data)
install(SCRIPT "${CMAKE_CURRENT_LIST_DIR}/install_data.cmake" COMPONENT data)

# The program icon, drawn by artgen into the data folder (data/art/recipes/program_icon.txt).
foreach(size 16 24 32 48 64 128 256)
  install(FILES "${VARNHOLT_BUILD_DATA_DIR}/varnholt_icon_${size}.png"
          DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps" RENAME varnholt.png COMPONENT game)
endforeach()
install(FILES "${VARNHOLT_BUILD_DATA_DIR}/varnholt_icon.svg"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps" RENAME varnholt.svg COMPONENT game)

# The AppStream metadata names the developer by the maintainer's name, and by the domain of the id.
string(REGEX REPLACE "\\.[^.]*$" "" VARNHOLT_DEVELOPER_ID "${VARNHOLT_APP_ID}")
string(REGEX REPLACE " *<.*$" "" VARNHOLT_DEVELOPER_NAME "${VARNHOLT_MAINTAINER}")
string(REGEX REPLACE "^.*<(.*)>.*$" "\\1" VARNHOLT_CONTACT_ADDRESS "${VARNHOLT_MAINTAINER}")
configure_file("${VARNHOLT_DESKTOP_SOURCE_DIR}/varnholt.metainfo.xml.in"
               "${CMAKE_BINARY_DIR}/${VARNHOLT_APP_ID}.metainfo.xml" @ONLY)
install(FILES "${CMAKE_BINARY_DIR}/${VARNHOLT_APP_ID}.metainfo.xml" DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo"
        COMPONENT game)
install(FILES "${CMAKE_SOURCE_DIR}/README.md" "${CMAKE_SOURCE_DIR}/docs/CREDITS.md" "${CMAKE_SOURCE_DIR}/docs/scenario-format.md"
        DESTINATION "${CMAKE_INSTALL_DATAROOTDIR}/doc/varnholt" COMPONENT game)

# Each package's copyright file (machine-readable, packaging/copyright) and Debian changelog, made
# from this version.
set(VARNHOLT_PACKAGE_VERSION "${PROJECT_VERSION}-${VARNHOLT_DEBIAN_REVISION}")
execute_process(COMMAND date -u -R -d "${VARNHOLT_RELEASE_DATE} 12:00" OUTPUT_VARIABLE VARNHOLT_RELEASE_DATE_RFC2822
                OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
configure_file("${CMAKE_SOURCE_DIR}/packaging/copyright" "${CMAKE_BINARY_DIR}/packaging/copyright" @ONLY)
configure_file("${CMAKE_SOURCE_DIR}/packaging/changelog.in" "${CMAKE_BINARY_DIR}/packaging/changelog.Debian" @ONLY)
add_custom_command(OUTPUT "${CMAKE_BINARY_DIR}/packaging/changelog.Debian.gz"
  COMMAND "${VARNHOLT_GZIP}" -9nkf "${CMAKE_BINARY_DIR}/packaging/changelog.Debian"
  DEPENDS "${CMAKE_BINARY_DIR}/packaging/changelog.Debian" VERBATIM)
add_custom_target(debian_changelog ALL DEPENDS "${CMAKE_BINARY_DIR}/packaging/changelog.Debian.gz")
foreach(component game data)
  set(package varnholt)
  if(component STREQUAL "data")
    set(package varnholt-data)
  endif()
  install(FILES "${CMAKE_BINARY_DIR}/packaging/copyright" "${CMAKE_BINARY_DIR}/packaging/changelog.Debian.gz"
          DESTINATION "${CMAKE_INSTALL_DATAROOTDIR}/doc/${package}" COMPONENT ${component})
  # What lintian reports that does not apply to these packages, each with the reason.
  install(FILES "${CMAKE_SOURCE_DIR}/packaging/${package}.lintian-overrides"
          DESTINATION "${CMAKE_INSTALL_DATAROOTDIR}/lintian/overrides" RENAME ${package} COMPONENT ${component})
endforeach()

# The Debian packages: varnholt_<version>_<architecture>.deb, its library dependencies found by
# dpkg-shlibdeps (the font and the image plugins are loaded by name, not linked, so they are named
# here), and varnholt-data_<version>_all.deb. Each description's first line is its synopsis.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME varnholt)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_CONTACT "${VARNHOLT_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL game data)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE "${VARNHOLT_DEBIAN_REVISION}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${VARNHOLT_HOMEPAGE}")

set(CPACK_DEBIAN_GAME_PACKAGE_NAME varnholt)
set(CPACK_DEBIAN_GAME_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_GAME_PACKAGE_DEPENDS "fonts-dejavu-core, varnholt-data (= ${VARNHOLT_PACKAGE_VERSION})")
set(CPACK_DEBIAN_GAME_DESCRIPTION "fantasy strategy game of lords, castles, battles and dungeons
Four lords claim land on a 10 x 10 campaign map, build castles, hire armies
and fight real-time battles, while each lord's hero crawls generated dungeons
for gold, honor and items. Thirteen scenarios, a tutorial, a settings program,
a scenario editor and compiler, and a simulator of all-computer games.")

set(CPACK_DEBIAN_DATA_PACKAGE_NAME varnholt-data)
set(CPACK_DEBIAN_DATA_PACKAGE_ARCHITECTURE all)
set(CPACK_DEBIAN_DATA_PACKAGE_SHLIBDEPS OFF)
set(CPACK_DEBIAN_DATA_DESCRIPTION "pictures, music, sounds and scenarios of the game Varnholt
The data files of the fantasy strategy game Varnholt: the pictures drawn from
the game-icons.net set, the music rendered with the TimGM6mb soundfont, the
sound effects and the thirteen scenarios.")
include(CPack)
