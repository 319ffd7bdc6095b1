# The page's ZIP: the site folder as the web build lays it out (page, module, shim, examples),
# with the README and the licence; it works from any static web server.
install(DIRECTORY ${PROJECT_BINARY_DIR}/site/ DESTINATION .)
install(FILES README.md LICENSE DESTINATION .)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME dsimplex-web)
set(CPACK_PACKAGE_VENDOR "the dsimplex authors")
set(CPACK_PACKAGE_FILE_NAME dsimplex-web-${PROJECT_VERSION})
include(CPack)
