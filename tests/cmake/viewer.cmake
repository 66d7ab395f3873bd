# Scenova end to end, with the real binary: usage, --png export, and the keys in a real window
# under a private Xvfb (each test starts its own on a free display number).
# The end-to-end tests share the lock scenova_e2e: timed window and terminal checks run one at a time,
# so that two of them never compete for the processor.
set(VIEWER_E2E ${CMAKE_CURRENT_SOURCE_DIR}/e2e/viewer_e2e.py)
foreach(case usage no_display png_nothing_found png_pictures png_corpus window_escape_at_third
             window_delete window_status_line window_keys_typed_ahead window_close
             window_delete_prompt_keys window_escape_while_drawing png_statuses statuses_every_mode case_twins
             names_safe_for_terminal)
  add_test(NAME viewer_e2e_${case} COMMAND /usr/bin/python3 ${VIEWER_E2E} $<TARGET_FILE:scenova> ${case})
  set_tests_properties(viewer_e2e_${case} PROPERTIES TIMEOUT 120 SKIP_RETURN_CODE 77 RESOURCE_LOCK scenova_e2e
                       ENVIRONMENT "SCENOVA_SHARED=${SCENOVA_SHARED_DIR}")
  # The X11 and D-Bus libraries SDL loads, then unloads, keep blocks to the end whose stacks can no
  # longer be read, so no suppression can name them: under the sanitizers the window cases check
  # memory errors only; leaks of our own code are covered by every other case.
  if(SCENOVA_SANITIZE AND case MATCHES "^window_")
    set_tests_properties(viewer_e2e_${case} PROPERTIES ENVIRONMENT
        "ASAN_OPTIONS=detect_leaks=0:abort_on_error=1:detect_stack_use_after_return=1")
  endif()
endforeach()
