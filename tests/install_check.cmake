# Installs the build into a scratch prefix and checks that the binary and man page land there.
# Usage: cmake -DBUILD_DIR=... -DPREFIX=... -DEXE_NAME=... -P install_check.cmake
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${status}")
endif()
foreach(installed "bin/${EXE_NAME}" "share/man/man1/mapemit.1")
  if(NOT EXISTS "${PREFIX}/${installed}")
    message(FATAL_ERROR "not installed: ${installed}")
  endif()
endforeach()
file(READ "${PREFIX}/share/man/man1/mapemit.1" page)
if(NOT page MATCHES "\\.SH EXIT STATUS")
  message(FATAL_ERROR "man page has no EXIT STATUS section")
endif()
file(REMOVE_RECURSE "${PREFIX}")
