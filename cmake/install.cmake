# What `cmake --install` puts under its prefix: the game in bin, everything it loads in share/shardvane (where the
# game looks, beside its own folder), a desktop entry and the icon in the sizes that menus and docks ask for, what
# software centres show of it, and its manual page, made from its own --help.

install(TARGETS shardvane RUNTIME DESTINATION bin)
install(DIRECTORY "${SHARDVANE_ASSETS}/" DESTINATION share/shardvane)

set(icon_source "${CMAKE_SOURCE_DIR}/assets/Image/Brand/icon.svg")
set(icon_outputs "")
foreach(size IN ITEMS 32 48 64 128 256 512)
  set(icon "${CMAKE_BINARY_DIR}/icons/${size}x${size}/apps/shardvane.png")
  add_custom_command(OUTPUT "${icon}" DEPENDS "${icon_source}"
    COMMAND "${CMAKE_COMMAND}" -E make_directory "${CMAKE_BINARY_DIR}/icons/${size}x${size}/apps"
    COMMAND "${RSVG_CONVERT}" -w ${size} -h ${size} "${icon_source}" -o "${icon}" VERBATIM)
  list(APPEND icon_outputs "${icon}")
endforeach()
add_custom_target(icons ALL DEPENDS ${icon_outputs})

install(DIRECTORY "${CMAKE_BINARY_DIR}/icons/" DESTINATION share/icons/hicolor)
install(FILES "${icon_source}" DESTINATION share/icons/hicolor/scalable/apps RENAME shardvane.svg)
install(FILES "${CMAKE_SOURCE_DIR}/cmake/shardvane.desktop" DESTINATION share/applications)
install(FILES "${CMAKE_SOURCE_DIR}/cmake/shardvane.metainfo.xml" DESTINATION share/metainfo
  RENAME org.shardvane.Shardvane.metainfo.xml)

find_program(HELP2MAN help2man REQUIRED)
set(manual "${CMAKE_BINARY_DIR}/man/shardvane.6")
add_custom_command(OUTPUT "${manual}" DEPENDS shardvane "${CMAKE_SOURCE_DIR}/cmake/shardvane.h2m"
  COMMAND "${CMAKE_COMMAND}" -E make_directory "${CMAKE_BINARY_DIR}/man"
  COMMAND "${HELP2MAN}" --section=6 --no-info "--name=an arcade shooter under bouncing, splitting crystals"
    "--include=${CMAKE_SOURCE_DIR}/cmake/shardvane.h2m" "--output=${manual}" "$<TARGET_FILE:shardvane>"
  VERBATIM)
add_custom_target(manual ALL DEPENDS "${manual}")
install(FILES "${manual}" DESTINATION share/man/man6)
