# Header-only libraries taken from the build machine's Debian packages for a cross build: CLI11 and nlohmann-json.
# Their headers are linked into a folder of the build tree that holds nothing else, so the cross compiler never
# sees the system include folder (whose C library headers are glibc's, not Windows').
set(ZEL_HOST_INCLUDE_DIR /usr/include CACHE PATH "Where the build machine's CLI11 and nlohmann-json headers are")
set(ZEL_HOST_HEADERS ${CMAKE_BINARY_DIR}/host-headers)
file(MAKE_DIRECTORY ${ZEL_HOST_HEADERS})
foreach(entry CLI nlohmann)
  if(NOT EXISTS ${ZEL_HOST_INCLUDE_DIR}/${entry})
    message(FATAL_ERROR "${ZEL_HOST_INCLUDE_DIR}/${entry} is missing: install libcli11-dev and nlohmann-json3-dev")
  endif()
  file(CREATE_LINK ${ZEL_HOST_INCLUDE_DIR}/${entry} ${ZEL_HOST_HEADERS}/${entry} SYMBOLIC)
endforeach()
add_library(CLI11::CLI11 INTERFACE IMPORTED)
target_include_directories(CLI11::CLI11 SYSTEM INTERFACE ${ZEL_HOST_HEADERS})
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE ${ZEL_HOST_HEADERS})
