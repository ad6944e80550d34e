# cmake -DFROM=<folder> -DTO=<folder> -DRSVG_CONVERT=<program> -P rasterise.cmake
# Turns every SVG below one folder into a PNG at the same place below another.

file(GLOB_RECURSE drawings RELATIVE "${FROM}" "${FROM}/*.svg")
foreach(drawing IN LISTS drawings)
  cmake_path(REPLACE_EXTENSION drawing LAST_ONLY png OUTPUT_VARIABLE picture)
  cmake_path(GET picture PARENT_PATH folder)
  file(MAKE_DIRECTORY "${TO}/${folder}")
  execute_process(COMMAND "${RSVG_CONVERT}" "${FROM}/${drawing}" -o "${TO}/${picture}" COMMAND_ERROR_IS_FATAL ANY)
endforeach()
