# Watching and sharing end to end: --png --scale/--aspect, --gif decoded back, --info, --term in a
# pseudo-terminal (pyte for half blocks, a decoder for sixel), and --baud playback in a window
# under a private Xvfb.
set(WATCH_E2E ${CMAKE_CURRENT_SOURCE_DIR}/e2e/watch_e2e.py)
foreach(case png_scaled gif_frames gif_scaled gif_bounded gif_statuses gif_stopped info term_blocks term_delete
             term_sixel term_asks term_needs_terminal window_playback window_escape_while_drawing window_title
             window_size window_fullscreen)
  add_test(NAME watch_e2e_${case} COMMAND /usr/bin/python3 ${WATCH_E2E} $<TARGET_FILE:scenova> ${case})
  set_tests_properties(watch_e2e_${case} PROPERTIES TIMEOUT 180 SKIP_RETURN_CODE 77 RESOURCE_LOCK scenova_e2e)
  if(SCENOVA_SANITIZE AND case MATCHES "^window_")
    set_tests_properties(watch_e2e_${case} PROPERTIES ENVIRONMENT
        "ASAN_OPTIONS=detect_leaks=0:abort_on_error=1:detect_stack_use_after_return=1")
  endif()
endforeach()
