# The corpus check: every real-art picture must stay at or above its recorded agreement floor.
add_test(NAME corpus_fidelity
         COMMAND python3 ${PROJECT_SOURCE_DIR}/scripts/corpus_check.py
                 --scenova $<TARGET_FILE:scenova> --shared ${SCENOVA_SHARED_DIR}
                 --floors ${PROJECT_SOURCE_DIR}/tests/corpus/floors.txt)
set_tests_properties(corpus_fidelity PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 900)
