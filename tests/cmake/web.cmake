# The web page in a real browser (tests/web): the installed chromium, headless, driven by
# puppeteer-core, draws the corpus (or examples/ without it) as scenova --png does, and more. Skips
# when the page is not built (no emscripten), or the browser or puppeteer-core is missing.
find_program(SCENOVA_NODE_PROGRAM node)
if(SCENOVA_NODE_PROGRAM)
  add_test(NAME web_browser
           COMMAND ${SCENOVA_NODE_PROGRAM} ${CMAKE_CURRENT_SOURCE_DIR}/web/browser_test.mjs ${PROJECT_BINARY_DIR}/web
                   $<TARGET_FILE:scenova> ${SCENOVA_SHARED_DIR}/corpus/rips ${PROJECT_SOURCE_DIR}/examples)
  set_tests_properties(web_browser PROPERTIES TIMEOUT 600 SKIP_RETURN_CODE 77)
endif()

# The module's C interface, built natively into the unit tests.
target_sources(unit_tests PRIVATE ${PROJECT_SOURCE_DIR}/web/wasm_api.cpp ${CMAKE_CURRENT_SOURCE_DIR}/web/web_api_test.cpp)
target_link_libraries(unit_tests PRIVATE scenova_sauce)
