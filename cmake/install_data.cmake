# Run by `cmake --install`: copies the build's data folder into the install's data folder, taking
# only the kinds of file the game loads (no hidden files, no folders, no work files).
set(kinds jpg bmp png mp3 wav mod map mon itm)
set(patterns "")
foreach(kind ${kinds})
  list(APPEND patterns "${VARNHOLT_DATA_SOURCE}/*.${kind}")
endforeach()
file(GLOB files LIST_DIRECTORIES false ${patterns})
if(NOT files)
  message(FATAL_ERROR "No game data in ${VARNHOLT_DATA_SOURCE}: build it first (the target varnholt_data).")
endif()
file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/${VARNHOLT_DATA_DESTINATION}" TYPE FILE FILES ${files})
