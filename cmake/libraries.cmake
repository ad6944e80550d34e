# The libraries that the game rests on; scripts/packages.txt names their Debian packages.

find_package(PkgConfig REQUIRED)
pkg_check_modules(sdl REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf SDL2_mixer)
pkg_check_modules(x11 REQUIRED IMPORTED_TARGET x11)
pkg_check_modules(curl REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(sodium REQUIRED IMPORTED_TARGET libsodium)
pkg_check_modules(httplib REQUIRED IMPORTED_TARGET cpp-httplib libcrypto)

find_package(box2d REQUIRED)
find_package(CLI11 REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(Threads REQUIRED)

find_package(benchmark REQUIRED)
find_package(GTest REQUIRED)

# Vectors start at zero and never change their size unasked.
add_compile_definitions(GLM_FORCE_CTOR_INIT GLM_FORCE_EXPLICIT_CTOR)
