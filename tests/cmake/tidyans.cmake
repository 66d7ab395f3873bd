# Tidyans: its own GoogleTest binary, and end-to-end tests of the program (files, terminal screen, faults).
file(GLOB TIDYANS_TEST_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/stripper/*.cpp)
add_executable(tidyans_tests ${TIDYANS_TEST_SOURCES})
target_link_libraries(tidyans_tests PRIVATE tidyans_core GTest::gtest GTest::gtest_main)
gtest_discover_tests(tidyans_tests DISCOVERY_TIMEOUT 60)

