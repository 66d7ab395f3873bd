# Images and buttons through the program: the examples, and what lives from one file to the next.
add_test(NAME buttons_e2e
         COMMAND python3 ${PROJECT_SOURCE_DIR}/tests/buttons/buttons_e2e.py
                 $<TARGET_FILE:scenova> ${PROJECT_SOURCE_DIR})
set_tests_properties(buttons_e2e PROPERTIES TIMEOUT 120 RESOURCE_LOCK scenova_e2e)
