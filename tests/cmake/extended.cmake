# The extended mode end to end: the default mode's notes on standard error, and the mouse regions
# answering the mouse in a real window under a private Xvfb.
foreach(case notes mouse)
  add_test(NAME extended_e2e_${case}
           COMMAND /usr/bin/python3 ${CMAKE_CURRENT_SOURCE_DIR}/e2e/extended_e2e.py $<TARGET_FILE:scenova> ${case})
  set_tests_properties(extended_e2e_${case} PROPERTIES TIMEOUT 120 RESOURCE_LOCK scenova_e2e)
endforeach()
if(SCENOVA_SANITIZE)
  set_tests_properties(extended_e2e_mouse PROPERTIES ENVIRONMENT
      "ASAN_OPTIONS=detect_leaks=0:abort_on_error=1:detect_stack_use_after_return=1")
endif()
