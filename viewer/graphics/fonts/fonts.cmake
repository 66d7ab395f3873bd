# Fonts become C++ data at build time: fontgen (a host tool) reads the console's 8 x 8 font, the
# Hershey faces and our glyph overrides, and writes generated/font_data.cpp into scenova_graphics.
find_package(ZLIB REQUIRED)

set(SCENOVA_CONSOLE_FONT /usr/share/consolefonts/Uni2-VGA8.psf.gz CACHE FILEPATH
    "PSF1 8x8 console font with a Unicode table (Debian console-setup-linux)")
# The characters listed in tools/overrides/console.txt come from this second console font, whose
# glyphs are nearer to what the classic screens show (tools/fit_console_glyphs.py chose them). An
# empty value keeps the first font whole.
set(SCENOVA_CONSOLE_FONT_OTHER /usr/share/consolefonts/CyrKoi-VGA8.psf.gz CACHE STRING
    "PSF1 8x8 console font that gives the characters of tools/overrides/console.txt (empty: none)")
set(SCENOVA_HERSHEY_DIR /usr/share/hershey-fonts CACHE PATH
    "Directory of Hershey .jhf faces (Debian hershey-fonts-data)")
# Characters 128-255 take their Greek letters and mathematical signs from these two faces.
set(SCENOVA_FONT_EXTRA_FACES greeks mathlow)
# Each stroked font: its name in the data and the Hershey face it starts from; the glyphs fitted to
# the classic screens in tools/overrides/NAME.txt replace the face's.
set(SCENOVA_STROKED_FONTS Trip=rowmant Litt=rowmans Sans=futural Goth=gothiceng Scri=scripts Simp=rowmans
    Tscr=timesib Lcom=timesr Euro=rowmans Bold=futural)
set(SCENOVA_FONT_OVERRIDES ${CMAKE_CURRENT_LIST_DIR}/tools/overrides CACHE PATH
    "Directory of the stroked fonts' fitted glyphs (NAME.txt each; a directory of empty files gives
    the Hershey faces as they are, which fit_glyph_shapes.py fits from)")
set(_overrides_dir ${SCENOVA_FONT_OVERRIDES})
set(_console_arg ${SCENOVA_CONSOLE_FONT})
set(_console_files ${SCENOVA_CONSOLE_FONT})
if(SCENOVA_CONSOLE_FONT_OTHER)
  set(_console_arg "${SCENOVA_CONSOLE_FONT},${SCENOVA_CONSOLE_FONT_OTHER},${CMAKE_CURRENT_LIST_DIR}/tools/overrides/console.txt")
  list(APPEND _console_files ${SCENOVA_CONSOLE_FONT_OTHER} ${CMAKE_CURRENT_LIST_DIR}/tools/overrides/console.txt)
endif()

add_executable(fontgen ${CMAKE_CURRENT_LIST_DIR}/tools/fontgen.cpp)
target_include_directories(fontgen PRIVATE ${PROJECT_SOURCE_DIR})
target_link_libraries(fontgen PRIVATE ZLIB::ZLIB)

set(_face_files)
foreach(face ${SCENOVA_FONT_EXTRA_FACES})
  list(APPEND _face_files ${SCENOVA_HERSHEY_DIR}/${face}.jhf)
endforeach()
set(_font_args)
foreach(font ${SCENOVA_STROKED_FONTS})
  string(REPLACE "=" ";" _parts ${font})
  list(GET _parts 0 _name)
  list(GET _parts 1 _face)
  list(APPEND _face_files ${SCENOVA_HERSHEY_DIR}/${_face}.jhf)
  string(TOLOWER ${_name} _file)
  list(APPEND _font_args ${font},${_overrides_dir}/${_file}.txt)
  list(APPEND _face_files ${_overrides_dir}/${_file}.txt)
endforeach()

set(_font_data ${CMAKE_CURRENT_BINARY_DIR}/generated/font_data.cpp)
add_custom_command(
  OUTPUT ${_font_data}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/generated
  COMMAND fontgen ${_font_data} ${_console_arg} ${SCENOVA_HERSHEY_DIR} ${SCENOVA_FONT_EXTRA_FACES}
          ${_font_args}
  DEPENDS fontgen ${_console_files} ${_face_files}
  COMMENT "Generating font data"
  VERBATIM)
target_sources(scenova_graphics PRIVATE ${_font_data})
