# Compiles tests/compile/line_templates.cpp once per CASE: the control must compile, and every
# misuse of a line template must not. Arguments: -DCXX=... -DSOURCE_DIR=... -DCASES=N
foreach(case RANGE ${CASES})
  execute_process(
    COMMAND ${CXX} -std=c++17 -fsyntax-only -I${SOURCE_DIR}/src -DCASE=${case}
            ${SOURCE_DIR}/tests/compile/line_templates.cpp
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(case EQUAL 0 AND NOT status EQUAL 0)
    message(FATAL_ERROR "the control case does not compile:\n${output}")
  elseif(NOT case EQUAL 0 AND status EQUAL 0)
    message(FATAL_ERROR "misuse case ${case} compiles, but must not")
  endif()
endforeach()
message(STATUS "the control compiles; all ${CASES} misuses are rejected")
