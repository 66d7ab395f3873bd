# The page's script in one file, so that the page's requests fit the six connections a browser opens:
# the modules app.js imports, then app.js, their imports of one another dropped and exports made plain.
# cmake -DPAGE=web/page -DOUT=build/web/app.js -P bundle_page.cmake
set(_bundle "")
foreach(name scenova-client page-input page-fit page-regions app)
  file(READ ${PAGE}/${name}.js _module)
  string(REGEX REPLACE "(^|\n)import [^\n]* from '\\./[^']*';" "\\1" _module "${_module}")
  string(REGEX REPLACE "(^|\n)export " "\\1" _module "${_module}")
  string(APPEND _bundle "${_module}\n")
endforeach()
file(WRITE ${OUT}.tmp "${_bundle}")
file(COPY_FILE ${OUT}.tmp ${OUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUT}.tmp)
