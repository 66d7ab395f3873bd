# The worker's one script: emscripten's glue and then the worker's own code, so that the worker,
# once started, makes no second request before asking for its core.
# cmake -DGLUE=scenova-core.js -DWORKER=web/page/scenova-worker.js -DOUT=build/web/scenova-worker.js -P bundle_worker.cmake
file(READ ${GLUE} _glue)
file(READ ${WORKER} _worker)
file(WRITE ${OUT}.tmp "${_glue}\n${_worker}")
file(COPY_FILE ${OUT}.tmp ${OUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUT}.tmp)
