# GoogleTest programs registered with ctest one source file at a time: each file's tests run in one
# process (a process per test cost three times the tests' own time), and a failure still names its
# file and, in the output, its tests. Suites named Slow... go to an entry of their own labelled `slow`.
set(GTEST_FILES_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/gtest_files_discover.cmake)

# gtest_files(TARGET PREFIX [TIMEOUT seconds]): after each build of TARGET, its tests are listed
# with their source files and one ctest entry PREFIX.<file> is written per file.
function(gtest_files target prefix)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "TIMEOUT" "")
  if(NOT arg_TIMEOUT)
    set(arg_TIMEOUT 1500)
  endif()
  set(ctest_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_files.cmake)
  add_custom_command(TARGET ${target} POST_BUILD BYPRODUCTS ${ctest_file}
      COMMAND ${CMAKE_COMMAND} -D EXECUTABLE=$<TARGET_FILE:${target}> -D PREFIX=${prefix}
              -D TIMEOUT=${arg_TIMEOUT} -D CTEST_FILE=${ctest_file} -D WORK_DIR=${CMAKE_CURRENT_BINARY_DIR}
              -P ${GTEST_FILES_SCRIPT}
      VERBATIM)
  # Until the first build has listed the tests, ctest shows one failing entry that says so.
  if(NOT EXISTS ${ctest_file})
    file(WRITE ${ctest_file} "add_test(${prefix}.NOT_BUILT ${CMAKE_COMMAND} -E false)\n")
  endif()
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${ctest_file})
endfunction()
