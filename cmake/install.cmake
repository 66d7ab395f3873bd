# `make install`: the two programs and their manual pages in the GNU places under the prefix, and for
# file managers the MIME type of RIPscrip scripts and a thumbnailer that draws them. The Makefile's
# `uninstall` removes what install_manifest.txt lists, so every file installed here is listed there.
include(GNUInstallDirs)
install(TARGETS scenova tidyans RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/man/scenova.1 ${PROJECT_SOURCE_DIR}/man/tidyans.1
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PROJECT_SOURCE_DIR}/data/scenova-rip.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
# The thumbnailer names the program by its full path, which is known only when installing (--prefix).
install(CODE "set(SCENOVA_BINDIR \"${CMAKE_INSTALL_BINDIR}\")
set(SCENOVA_DATADIR \"${CMAKE_INSTALL_DATADIR}\")
set(SCENOVA_THUMBNAILER_IN \"${PROJECT_SOURCE_DIR}/data/scenova.thumbnailer.in\")
set(SCENOVA_THUMBNAILER \"${PROJECT_BINARY_DIR}/scenova.thumbnailer\")")
install(SCRIPT ${PROJECT_SOURCE_DIR}/cmake/install_thumbnailer.cmake)
