# Fonts become C++ data at build time: fontgen (a host tool) reads the console's 8 x 8 font, the
# Hershey faces and our glyph overrides, and writes generated/font_data.cpp into scenova_graphics.
find_package(ZLIB REQUIRED)

# The 8 x 8 font (the device's, and the text window's 8-row cells): the glyphs read off the classic
# screens (tools/overrides/console.txt, made by tools/fit_console_glyphs.py), the other characters
# each from the first of these Debian console-setup-linux fonts that has it: letters, digits, signs
# and the accented letters (32-165) from the console font nearest to the read glyphs, the picture
# characters and the rest from Uni2, whose table holds every one of them (other 8 x 8 fonts map some
# of those code points to unrelated glyphs, Lat38 its 1/4 to an OE and its pilcrow to a blank).
set(SCENOVA_CONSOLE_FONT_DIR /usr/share/consolefonts CACHE PATH
    "Directory of the PSF1 8x8 console fonts with Unicode tables (Debian console-setup-linux)")
set(SCENOVA_CONSOLE_FONTS Lat38-VGA8.psf.gz@32-165 Uni2-VGA8.psf.gz)
set(SCENOVA_CONSOLE_GLYPHS ${CMAKE_CURRENT_LIST_DIR}/tools/overrides/console.txt CACHE FILEPATH
    "The 8x8 glyphs read off the classic screens (an empty file gives the console fonts as they are)")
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
set(_console_files)
set(_console_items)
foreach(font ${SCENOVA_CONSOLE_FONTS})
  string(REGEX REPLACE "@.*" "" _file ${font})
  list(APPEND _console_files ${SCENOVA_CONSOLE_FONT_DIR}/${_file})
  list(APPEND _console_items ${SCENOVA_CONSOLE_FONT_DIR}/${font})
endforeach()
list(APPEND _console_files ${SCENOVA_CONSOLE_GLYPHS})
list(APPEND _console_items ${SCENOVA_CONSOLE_GLYPHS})
string(REPLACE ";" "," _console_arg "${_console_items}")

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
