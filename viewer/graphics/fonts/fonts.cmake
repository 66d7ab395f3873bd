# Fonts become C++ data at build time: fontgen (a host tool) reads the console's 8 x 8 font and
# the Hershey faces and writes generated/font_data.cpp into scenova_graphics.
find_package(ZLIB REQUIRED)

set(SCENOVA_CONSOLE_FONT /usr/share/consolefonts/Uni2-VGA8.psf.gz CACHE FILEPATH
    "PSF1 8x8 console font with a Unicode table (Debian console-setup-linux)")
set(SCENOVA_HERSHEY_DIR /usr/share/hershey-fonts CACHE PATH
    "Directory of Hershey .jhf faces (Debian hershey-fonts-data)")
# Characters 128-255 take their Greek letters and mathematical signs from these two faces.
set(SCENOVA_FONT_EXTRA_FACES greeks mathlow)
set(SCENOVA_FONT_FACES rowmant rowmans futural futuram gothiceng scripts timesi timesib timesr timesrb
    rowmand)

add_executable(fontgen ${CMAKE_CURRENT_LIST_DIR}/tools/fontgen.cpp)
target_include_directories(fontgen PRIVATE ${PROJECT_SOURCE_DIR})
target_link_libraries(fontgen PRIVATE ZLIB::ZLIB)

set(_face_files)
foreach(face ${SCENOVA_FONT_EXTRA_FACES} ${SCENOVA_FONT_FACES})
  list(APPEND _face_files ${SCENOVA_HERSHEY_DIR}/${face}.jhf)
endforeach()

set(_font_data ${CMAKE_CURRENT_BINARY_DIR}/generated/font_data.cpp)
add_custom_command(
  OUTPUT ${_font_data}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/generated
  COMMAND fontgen ${_font_data} ${SCENOVA_CONSOLE_FONT} ${SCENOVA_HERSHEY_DIR} ${SCENOVA_FONT_EXTRA_FACES}
          ${SCENOVA_FONT_FACES}
  DEPENDS fontgen ${SCENOVA_CONSOLE_FONT} ${_face_files}
  COMMENT "Generating font data"
  VERBATIM)
target_sources(scenova_graphics PRIVATE ${_font_data})
