# `make uninstall`: removes every file that the last `make install` from the build folder put in place,
# as its install_manifest.txt lists them, once sure that they all lie under the prefix given now.
# Usage: cmake -DMANIFEST=BUILD/install_manifest.txt -DPREFIX=PREFIX [-DDESTDIR=DESTDIR] -P uninstall.cmake
if(NOT EXISTS "${MANIFEST}")
  message(FATAL_ERROR "nothing to uninstall: ${MANIFEST} is missing (make install writes it)")
endif()
cmake_path(SET prefix NORMALIZE "${PREFIX}/")
file(STRINGS "${MANIFEST}" installed)

# The manifest names the files without DESTDIR; one outside the prefix means the last install went elsewhere.
foreach(path IN LISTS installed)
  cmake_path(SET path NORMALIZE "${path}")
  string(FIND "${path}" "${prefix}" at)
  if(NOT at EQUAL 0)
    message(FATAL_ERROR "the last make install put ${path} outside ${PREFIX}: "
                        "run make uninstall with the PREFIX (and DESTDIR) of that install")
  endif()
endforeach()
foreach(path IN LISTS installed)
  if(EXISTS "${DESTDIR}${path}" OR IS_SYMLINK "${DESTDIR}${path}")
    message(STATUS "Removing: ${DESTDIR}${path}")
    file(REMOVE "${DESTDIR}${path}")
  endif()
endforeach()
