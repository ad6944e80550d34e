# Makes everything that the game loads, in share/shardvane beside the bin folder: the same place as in an installation.

set(SHARDVANE_ASSETS "${CMAKE_BINARY_DIR}/share/shardvane")
set(asset_sources "${CMAKE_SOURCE_DIR}/assets")
set(asset_outputs "")

find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_package(Python3 REQUIRED COMPONENTS Interpreter)

# add_asset(<output> <source> <command>...)
macro(add_asset output source)
  add_custom_command(OUTPUT "${SHARDVANE_ASSETS}/${output}" DEPENDS "${source}" COMMAND ${ARGN} VERBATIM)
  list(APPEND asset_outputs "${SHARDVANE_ASSETS}/${output}")
endmacro()

file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE "${asset_sources}" "${asset_sources}/*")
foreach(file IN LISTS files)
  set(source "${asset_sources}/${file}")
  if(file MATCHES "^(.*)\\.svg$")
    set(output "${CMAKE_MATCH_1}.png")
    add_asset("${output}" "${source}" "${RSVG_CONVERT}" "${source}" -o "${SHARDVANE_ASSETS}/${output}")
  elseif(file MATCHES "^(Sounds/.*)\\.json$")
    set(output "${CMAKE_MATCH_1}.wav")
    add_asset("${output}" "${source};shardvane-synth" shardvane-synth "${source}" "${SHARDVANE_ASSETS}/${output}")
  else()
    add_asset("${file}" "${source}" "${CMAKE_COMMAND}" -E copy "${source}" "${SHARDVANE_ASSETS}/${file}")
  endif()
endforeach()

# The configuration ships twice, so that the game still starts when the first copy has been damaged.
set(configuration "${asset_sources}/game.properties.txt")
set(fallback StreamingAssets/settings/game.properties.txt)
add_asset("${fallback}" "${configuration}" "${CMAKE_COMMAND}" -E copy "${configuration}" "${SHARDVANE_ASSETS}/${fallback}")

# Families of pictures that share a form are drawn by the generators in tools/art.
file(GLOB_RECURSE art_modules CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/tools/art/*.py")
file(GLOB generators CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/tools/art/make_*.py")
foreach(generator IN LISTS generators)
  cmake_path(GET generator STEM family)
  set(drawings "${CMAKE_BINARY_DIR}/art/${family}")
  add_custom_command(
    OUTPUT "${drawings}.done"
    DEPENDS ${art_modules} "${CMAKE_SOURCE_DIR}/cmake/rasterise.cmake"
    COMMAND "${CMAKE_COMMAND}" -E rm -rf "${drawings}"
    COMMAND Python3::Interpreter -B "${generator}" "${drawings}"
    COMMAND "${CMAKE_COMMAND}" "-DFROM=${drawings}" "-DTO=${SHARDVANE_ASSETS}" "-DRSVG_CONVERT=${RSVG_CONVERT}"
            -P "${CMAKE_SOURCE_DIR}/cmake/rasterise.cmake"
    COMMAND "${CMAKE_COMMAND}" -E touch "${drawings}.done"
    VERBATIM)
  list(APPEND asset_outputs "${drawings}.done")
endforeach()

# Fonts and flags come from their packages.
foreach(font IN ITEMS play/Play-Regular.ttf play/Play-Bold.ttf wqy/wqy-microhei.ttc)
  cmake_path(GET font FILENAME name)
  find_file(font_${name} "fonts/truetype/${font}" PATHS /usr/share /usr/local/share REQUIRED)
  add_asset("Fonts/${name}" "${font_${name}}" "${CMAKE_COMMAND}" -E copy "${font_${name}}" "${SHARDVANE_ASSETS}/Fonts")
endforeach()

find_path(FLAGS_FOLDER us.png PATHS /usr/share/iso-flags-png-320x240 REQUIRED)
file(GLOB flags "${FLAGS_FOLDER}/??.png")
add_asset(Image/countries/us.png "${flags}" "${CMAKE_COMMAND}" -E copy ${flags} "${SHARDVANE_ASSETS}/Image/countries")

add_custom_command(OUTPUT "${SHARDVANE_ASSETS}/contents.txt" DEPENDS ${asset_outputs}
  COMMAND "${CMAKE_COMMAND}" "-DFOLDER=${SHARDVANE_ASSETS}" -P "${CMAKE_SOURCE_DIR}/cmake/list_contents.cmake" VERBATIM)

add_custom_target(assets ALL DEPENDS "${SHARDVANE_ASSETS}/contents.txt")
