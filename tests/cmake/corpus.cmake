# The corpus check: every real-art picture must stay at or above its recorded agreement floor.
add_test(NAME corpus_fidelity
         COMMAND python3 ${PROJECT_SOURCE_DIR}/scripts/corpus_check.py
                 --scenova $<TARGET_FILE:scenova> --shared ${SCENOVA_SHARED_DIR}
                 --floors ${PROJECT_SOURCE_DIR}/tests/corpus/floors.txt)
set_tests_properties(corpus_fidelity PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 900)

# The same corpus drawn in the extended mode, against floors of its own.
add_test(NAME corpus_fidelity_extended
         COMMAND python3 ${PROJECT_SOURCE_DIR}/scripts/corpus_check.py --extended
                 --scenova $<TARGET_FILE:scenova> --shared ${SCENOVA_SHARED_DIR}
                 --floors ${PROJECT_SOURCE_DIR}/tests/corpus/floors_extended.txt)
set_tests_properties(corpus_fidelity_extended PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 900)
