# Builds one fence probe (-DBUILD, -DTARGET) and checks the result (-DEXPECT):
# "refused" wants the build to fail with the fence's reason, "builds" wants it
# to succeed.
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD} --target ${TARGET}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(all "${out}${err}")
if(EXPECT STREQUAL "builds")
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${TARGET} should compile, but did not:\n${all}")
  endif()
elseif(rc EQUAL 0)
  message(FATAL_ERROR "${TARGET} compiled: the fence let a forbidden include through")
elseif(NOT all MATCHES "is a plain core|a plain core compiles with QtCore")
  message(FATAL_ERROR "${TARGET} failed, but not at the fence:\n${all}")
endif()
