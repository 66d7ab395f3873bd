# `make install` into a scratch DESTDIR: the programs, and the manual pages rendered without a warning.
add_test(NAME install_and_man_pages
         COMMAND ${PROJECT_SOURCE_DIR}/tests/install/install_test.sh ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR})
set_tests_properties(install_and_man_pages PROPERTIES TIMEOUT 120)
