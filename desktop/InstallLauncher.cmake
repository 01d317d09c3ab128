# Run by `cmake --install`: links BINDIR/quellspan to the executable in the
# program folder. The program finds its folder through the resolved path of
# its executable, so a link started from anywhere runs the program in its
# folder. The link is relative, so that a staged (DESTDIR) or moved tree
# keeps working.
set(bindir "${QUELLSPAN_BINDIR}")
if(NOT IS_ABSOLUTE "${bindir}")
    set(bindir "${CMAKE_INSTALL_PREFIX}/${bindir}")
endif()
file(RELATIVE_PATH target "${bindir}" "${CMAKE_INSTALL_PREFIX}/quellspan/quellspan")
set(link "$ENV{DESTDIR}${bindir}/quellspan")
message(STATUS "Installing: ${link} -> ${target}")
file(MAKE_DIRECTORY "$ENV{DESTDIR}${bindir}")
file(CREATE_LINK "${target}" "${link}" SYMBOLIC)
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${link}")
