# Included into the top-level project by scripts/fuzz.sh (CMAKE_PROJECT_INCLUDE): once the
# engine and the game library are defined, the fuzz targets are added over them.
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL include ${CMAKE_SOURCE_DIR}/fuzz/targets.cmake)
