# The browser build's libraries: compiled to WebAssembly from Debian's sources by
# scripts/web-libraries.sh into one prefix (KALVEXA_WEB_PREFIX, on CMAKE_PREFIX_PATH). Their
# static targets are given the names the desktop's packages use, so engine/ and src/ link
# the same names on both.
find_package(Threads REQUIRED)  # harfbuzz's exported target names it
find_package(SDL2 CONFIG REQUIRED)
find_package(SDL2_image CONFIG REQUIRED)
find_package(SDL2_ttf CONFIG REQUIRED)
find_package(SDL2_mixer CONFIG REQUIRED)
find_package(Vorbis CONFIG REQUIRED)
find_package(jsoncpp CONFIG REQUIRED)
find_library(KALVEXA_WEB_LZ4 NAMES lz4 REQUIRED)
find_path(KALVEXA_WEB_LZ4_INCLUDE lz4.h REQUIRED)

# kalvexa_web_alias(NAME STATIC_TARGET...): NAME links the static targets.
function(kalvexa_web_alias name)
  if(NOT TARGET ${name})
    add_library(${name} INTERFACE IMPORTED GLOBAL)
    set_target_properties(${name} PROPERTIES INTERFACE_LINK_LIBRARIES "${ARGN}")
  endif()
endfunction()

kalvexa_web_alias(SDL2::SDL2 SDL2::SDL2-static)
kalvexa_web_alias(SDL2_image::SDL2_image SDL2_image::SDL2_image-static)
kalvexa_web_alias(SDL2_ttf::SDL2_ttf SDL2_ttf::SDL2_ttf-static)
# SDL2_mixer's static configuration names only libvorbisfile.
kalvexa_web_alias(SDL2_mixer::SDL2_mixer SDL2_mixer::SDL2_mixer-static Vorbis::vorbisfile)
if(TARGET jsoncpp_static)
  kalvexa_web_alias(JsonCpp::JsonCpp jsoncpp_static)
endif()
add_library(PkgConfig::LZ4 INTERFACE IMPORTED GLOBAL)
set_target_properties(PkgConfig::LZ4 PROPERTIES INTERFACE_LINK_LIBRARIES "${KALVEXA_WEB_LZ4}"
  INTERFACE_INCLUDE_DIRECTORIES "${KALVEXA_WEB_LZ4_INCLUDE}")

# The game and jsoncpp throw and catch.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
