# The Windows release archive, zel-<version>-windows-x86_64.zip: zel.exe (stripped), README.txt (the README's zel part)
# and LICENSES.txt (the notices of what is linked into zel.exe). Made with every build of the cross tree.
set(ZEL_WINDOWS_ZIP ${CMAKE_BINARY_DIR}/zel-${PROJECT_VERSION}-windows-x86_64.zip)
add_custom_command(OUTPUT ${ZEL_WINDOWS_ZIP}
  COMMAND ${CMAKE_COMMAND} -DZIP=${ZEL_WINDOWS_ZIP} -DEXE=$<TARGET_FILE:zel> -DSTRIP=${CMAKE_STRIP}
          -DREADME=${PROJECT_SOURCE_DIR}/README.md -DLICENSE=${ZEL_LICENSE} -DVERSION=${PROJECT_VERSION}
          -DWORK=${CMAKE_BINARY_DIR}/release -P ${PROJECT_SOURCE_DIR}/cmake/WindowsZip.cmake
  DEPENDS zel ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/cmake/WindowsZip.cmake VERBATIM)
add_custom_target(windows_zip ALL DEPENDS ${ZEL_WINDOWS_ZIP})
