# Under Wine, every test needs the Wine server and prefix that wine.sh starts once before them
# and stops after them.
set(wine ${PROJECT_SOURCE_DIR}/cmake/wine.sh ${PROJECT_BINARY_DIR}/wine)
add_test(NAME Wine.Start COMMAND ${wine} start)
add_test(NAME Wine.Stop COMMAND ${wine} stop)
set_tests_properties(Wine.Start PROPERTIES FIXTURES_SETUP Wine TIMEOUT 120)
set_tests_properties(Wine.Stop PROPERTIES FIXTURES_CLEANUP Wine TIMEOUT 120)
set(DSIMPLEX_TEST_PROPERTIES FIXTURES_REQUIRED Wine)
