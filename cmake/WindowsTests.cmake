# The cross build's tests, under Wine: the engine's and the command line's own tests as Windows programs, and the Linux
# command-line tests and a table of commands run against zel.exe beside the Linux zel of ZEL_NATIVE_BUILD.
if(NOT ZEL_WINE)
  return()
endif()
set(ZEL_NATIVE_BUILD "" CACHE PATH "A Linux build of this tree (its bin/zel and tests/cli_tests) to test zel.exe against")
set(zel_wine ${CMAKE_BINARY_DIR}/zel-wine)
file(GENERATE OUTPUT ${zel_wine} CONTENT "#!/bin/sh\nexec '${ZEL_WINE_RUN}' '$<TARGET_FILE:zel>' \"$@\"\n"
     FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# The prefix is made once, before any test starts Wine (two at once would each begin making it).
add_test(NAME wine_prefix COMMAND ${ZEL_WINE_RUN} cmd /c exit)
set_tests_properties(wine_prefix PROPERTIES FIXTURES_SETUP wine TIMEOUT 600)
set(wine_tests engine_tests cli_support_tests)
if(ZEL_NATIVE_BUILD)
  add_test(NAME cli_tests_windows COMMAND ${ZEL_NATIVE_BUILD}/tests/cli_tests)
  set_tests_properties(cli_tests_windows PROPERTIES
    ENVIRONMENT "ZEL_UNDER_TEST=${zel_wine};ZEL_UNDER_TEST_WINDOWS=1" TIMEOUT 3600)
  add_test(NAME zel_linux_windows_alike
    COMMAND /usr/bin/python3 ${PROJECT_SOURCE_DIR}/tests/windows/compare_outputs.py ${ZEL_NATIVE_BUILD}/bin/zel ${zel_wine})
  set_tests_properties(zel_linux_windows_alike PROPERTIES TIMEOUT 3600)
  list(APPEND wine_tests cli_tests_windows zel_linux_windows_alike)
else()
  message(STATUS "ZEL_NATIVE_BUILD not set: zel.exe is not compared with the Linux zel")
endif()
set_tests_properties(${wine_tests} PROPERTIES FIXTURES_REQUIRED wine)
set_property(TEST engine_tests cli_support_tests PROPERTY TIMEOUT 1800)
