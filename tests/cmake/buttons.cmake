# Images and buttons: the examples rendered by the program, checked where capture, paste and icons draw.
add_test(NAME buttons_examples_e2e
         COMMAND python3 ${PROJECT_SOURCE_DIR}/tests/buttons/examples_e2e.py
                 $<TARGET_FILE:scenova> ${PROJECT_SOURCE_DIR})
set_tests_properties(buttons_examples_e2e PROPERTIES TIMEOUT 120)
