# Run by `cmake --install`: the thumbnailer entry with the installed program's full path, written as a
# desktop entry wants it, then installed as the other files are (DESTDIR honoured, the manifest listing it).
if(IS_ABSOLUTE "${SCENOVA_BINDIR}")
  set(program "${SCENOVA_BINDIR}/scenova")
else()
  set(program "${CMAKE_INSTALL_PREFIX}/${SCENOVA_BINDIR}/scenova")
endif()

# In Exec a path with a reserved character is quoted, and inside the quotes " ` $ \ take a backslash;
# % is a field code there, so a literal one is doubled.
set(exec "${program}")
if(exec MATCHES "[] \t\"'\\\\<>~|&;$*?#()`[]")
  string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" exec "${exec}")
  set(exec "\"${exec}\"")
endif()
string(REPLACE "%" "%%" exec "${exec}")
# Then, as in every string of the file, each backslash is written twice.
string(REPLACE "\\" "\\\\" SCENOVA_EXEC "${exec}")
string(REPLACE "\\" "\\\\" SCENOVA_TRY_EXEC "${program}")

configure_file("${SCENOVA_THUMBNAILER_IN}" "${SCENOVA_THUMBNAILER}" @ONLY)
if(IS_ABSOLUTE "${SCENOVA_DATADIR}")
  set(destination "${SCENOVA_DATADIR}/thumbnailers")
else()
  set(destination "${CMAKE_INSTALL_PREFIX}/${SCENOVA_DATADIR}/thumbnailers")
endif()
file(INSTALL DESTINATION "${destination}" TYPE FILE FILES "${SCENOVA_THUMBNAILER}")
