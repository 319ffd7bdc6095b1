# GoogleTest built from its source tree (DSIMPLEX_GTEST_SOURCE, Debian: /usr/src/googletest)
# with the target's own compiler; it defines the GTest:: names that find_package(GTest) gives.
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(${DSIMPLEX_GTEST_SOURCE} ${PROJECT_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
# Its sources are not held to this project's warning flags.
set_property(TARGET gtest gtest_main PROPERTY COMPILE_OPTIONS "")
