# `make install`: the two programs and their manual pages, in the GNU places under the prefix.
# The Makefile's `uninstall` removes the same four files.
include(GNUInstallDirs)
install(TARGETS scenova tidyans RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/man/scenova.1 ${PROJECT_SOURCE_DIR}/man/tidyans.1
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
