# Tidyans: its own GoogleTest binary, and end-to-end tests of the program (files, terminal screen, faults).
file(GLOB TIDYANS_TEST_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/stripper/*.cpp)
add_executable(tidyans_tests ${TIDYANS_TEST_SOURCES})
target_link_libraries(tidyans_tests PRIVATE tidyans_core GTest::gtest GTest::gtest_main)
gtest_files(tidyans_tests tidyans)

# Debian's python3-pyte loads only in the system interpreter.
foreach(group FileTests ScreenTests FaultTests)
  add_test(NAME tidyans_e2e_${group}
           COMMAND /usr/bin/python3 ${PROJECT_SOURCE_DIR}/tests/stripper/tidyans_e2e.py ${group})
  set_tests_properties(tidyans_e2e_${group} PROPERTIES
                       ENVIRONMENT "TIDYANS=$<TARGET_FILE:tidyans>" TIMEOUT 60)
endforeach()
