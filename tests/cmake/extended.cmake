# The extended mode in a real window under a private Xvfb: the mouse regions answer the mouse.
add_test(NAME extended_e2e_mouse
         COMMAND /usr/bin/python3 ${CMAKE_CURRENT_SOURCE_DIR}/e2e/extended_e2e.py $<TARGET_FILE:scenova>)
set_tests_properties(extended_e2e_mouse PROPERTIES TIMEOUT 120)
if(SCENOVA_SANITIZE)
  set_tests_properties(extended_e2e_mouse PROPERTIES ENVIRONMENT
      "ASAN_OPTIONS=detect_leaks=0:abort_on_error=1:detect_stack_use_after_return=1")
endif()
