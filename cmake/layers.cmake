# A folder as a library whose headers are visible only to those that link it.
#
#   shardvane_layer(<folder> [PUBLIC <library>...] [PRIVATE <library>...])
#
# Its include directory holds nothing but a link to the folder, so an include that points upward does not compile.
function(shardvane_layer folder)
  set(source "${CMAKE_CURRENT_SOURCE_DIR}/${folder}")
  set(view "${CMAKE_BINARY_DIR}/layers/${folder}")
  file(MAKE_DIRECTORY "${view}")
  file(CREATE_LINK "${source}" "${view}/${folder}" SYMBOLIC)

  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${source}/*.cpp")
  list(REMOVE_ITEM sources "${source}/main.cpp")
  if(NOT sources)
    add_library(${folder} INTERFACE)
    target_include_directories(${folder} INTERFACE "${view}")
    cmake_parse_arguments(layer "" "" "PUBLIC;PRIVATE" ${ARGN})
    target_link_libraries(${folder} INTERFACE ${layer_PUBLIC})
    return()
  endif()
  add_library(${folder} STATIC ${sources})
  target_include_directories(${folder} PUBLIC "${view}")
  target_link_libraries(${folder} ${ARGN})
  shardvane_precompile(${folder})
endfunction()

# The outside headers that nearly every file needs, and any more that are given.
function(shardvane_precompile target)
  target_precompile_headers(${target} PRIVATE
    <algorithm> <any> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <span>
    <stdexcept> <string> <unordered_map> <variant> <vector>
    <fmt/format.h> <glm/geometric.hpp> <glm/trigonometric.hpp> <glm/vec2.hpp> <glm/vec3.hpp> ${ARGN})
endfunction()
