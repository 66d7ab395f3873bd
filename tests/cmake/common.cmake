# The DOS rules both programs share: one table of mask cases run against the matcher, through each
# program's directory search and through both programs.
add_executable(common_tests ${PROJECT_SOURCE_DIR}/tests/common/dos_mask_test.cpp)
target_include_directories(common_tests PRIVATE ${PROJECT_SOURCE_DIR})
target_link_libraries(common_tests PRIVATE dos_rules tidyans_core scenova_dos GTest::gtest GTest::gtest_main)
target_compile_definitions(common_tests PRIVATE TIDYANS_PROGRAM="$<TARGET_FILE:tidyans>"
                                                SCENOVA_PROGRAM="$<TARGET_FILE:scenova>")
add_dependencies(common_tests tidyans scenova)
gtest_files(common_tests common)
