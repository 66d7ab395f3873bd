# The web page: the WebAssembly module (web/CMakeLists.txt, built by emscripten in a build of its own)
# and the page's files, put together in build/web/. Built with everything else when emscripten is
# installed (`make test` installs it); `make web` builds it alone.
find_program(SCENOVA_EMCMAKE emcmake)
find_program(SCENOVA_NODE node)
# Off in the sanitizer and fuzzing builds, which test the native code.
set(_web_default OFF)
if(SCENOVA_EMCMAKE AND NOT SCENOVA_SANITIZE AND NOT SCENOVA_FUZZ)
  set(_web_default ON)
endif()
option(SCENOVA_WEB "Build the web page (needs emscripten)" ${_web_default})

if(SCENOVA_WEB AND SCENOVA_EMCMAKE)
  set(SCENOVA_WEB_DIR ${PROJECT_BINARY_DIR}/web)
  set(_wasm_build ${PROJECT_BINARY_DIR}/web-wasm)
  # emscripten's optimiser runs under the node on PATH, which finds Debian's acorn only through NODE_PATH.
  set(_em_env ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)
  cmake_host_system_information(RESULT _jobs QUERY NUMBER_OF_LOGICAL_CORES)
  set(_launcher "")
  if(CMAKE_CXX_COMPILER_LAUNCHER)
    set(_launcher -DCMAKE_CXX_COMPILER_LAUNCHER=${CMAKE_CXX_COMPILER_LAUNCHER})
  endif()
  add_custom_command(
    OUTPUT ${_wasm_build}/CMakeCache.txt
    COMMAND ${_em_env} ${SCENOVA_EMCMAKE} ${CMAKE_COMMAND} -S ${PROJECT_SOURCE_DIR}/web -B ${_wasm_build}
            -DCMAKE_BUILD_TYPE=Release -DSCENOVA_GENERATED_DIR=${PROJECT_BINARY_DIR} ${_launcher}
    DEPENDS ${PROJECT_SOURCE_DIR}/web/CMakeLists.txt
    COMMENT "Configuring the WebAssembly build"
    VERBATIM)
  file(GLOB _page_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/web/page/*)
  list(FILTER _page_files EXCLUDE REGEX "/scenova-worker\\.js$")  # bundled with the glue below
  list(FILTER _page_files EXCLUDE REGEX "/(app|page-input|page-fit|page-regions)\\.js$")  # in one app.js below
  add_custom_target(web ALL
    COMMAND ${_em_env} ${CMAKE_COMMAND} --build ${_wasm_build} --parallel ${_jobs}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${SCENOVA_WEB_DIR}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${_page_files} ${_wasm_build}/scenova-core.wasm ${SCENOVA_WEB_DIR}
    COMMAND ${CMAKE_COMMAND} -DGLUE=${_wasm_build}/scenova-core.js -DWORKER=${PROJECT_SOURCE_DIR}/web/page/scenova-worker.js
            -DOUT=${SCENOVA_WEB_DIR}/scenova-worker.js -P ${PROJECT_SOURCE_DIR}/web/bundle_worker.cmake
    COMMAND ${CMAKE_COMMAND} -DPAGE=${PROJECT_SOURCE_DIR}/web/page -DOUT=${SCENOVA_WEB_DIR}/app.js
            -P ${PROJECT_SOURCE_DIR}/web/bundle_page.cmake
    DEPENDS ${_wasm_build}/CMakeCache.txt
    COMMENT "Building the web page in ${SCENOVA_WEB_DIR}"
    VERBATIM)
  # The fonts' data comes from the native generators.
  add_dependencies(web scenova_graphics scenova_extended)
else()
  add_custom_target(web
    COMMAND ${CMAKE_COMMAND} -E echo "The web page needs emscripten (scripts/setup.sh test installs it) and SCENOVA_WEB=ON."
    COMMAND ${CMAKE_COMMAND} -E false)
endif()
