# `make install` into a scratch DESTDIR: the programs (stripped), the manual pages rendered without a warning,
# and uninstall leaving nothing. Then what a desktop makes of an install: the MIME type and the thumbnailer.
# Both install from the suite's build folder, whose install manifest and thumbnailer entry they share.
add_test(NAME install_and_man_pages
         COMMAND ${PROJECT_SOURCE_DIR}/tests/install/install_test.sh ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR})
add_test(NAME install_desktop_files
         COMMAND ${PROJECT_SOURCE_DIR}/tests/install/desktop_test.sh ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR}
                 ${SCENOVA_SHARED_DIR})
set_tests_properties(install_and_man_pages install_desktop_files PROPERTIES TIMEOUT 120 RESOURCE_LOCK scenova_install)
