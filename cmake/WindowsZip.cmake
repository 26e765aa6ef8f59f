# cmake -P step of the Windows release archive (WindowsRelease.cmake passes ZIP, EXE, STRIP, README, LICENSE, VERSION
# and WORK). The texts have CR LF line ends, for any Windows editor.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${STRIP} -o ${WORK}/zel.exe ${EXE} RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "cannot strip ${EXE}")
endif()

# README.txt: from "## Using `zel`" up to the next part that is not about zel (Python).
file(READ ${README} text)
string(FIND "${text}" "## Using `zel`" begin)
string(FIND "${text}" "\n## Python" end)
if(begin LESS 0 OR end LESS begin)
  message(FATAL_ERROR "README.md has no zel part to take")
endif()
math(EXPR length "${end} - ${begin}")
string(SUBSTRING "${text}" ${begin} ${length} part)
set(part "ZEL Assistant ${VERSION}: zel, the command line, for Windows\n\n${part}")
string(REPLACE "\n" "\r\n" part "${part}")
file(WRITE ${WORK}/README.txt "${part}")

# LICENSES.txt: the program's licence, then each library linked into zel.exe with its Debian copyright file.
set(notices "ZEL Assistant ${VERSION}, zel.exe: ${LICENSE}\n\nzel.exe contains, linked statically:\n")
foreach(entry
    "CLI11 (command-line parser)|/usr/share/doc/libcli11-dev/copyright"
    "JSON for Modern C++ (nlohmann-json)|/usr/share/doc/nlohmann-json3-dev/copyright"
    "MinGW-w64 runtime and winpthreads|/usr/share/doc/mingw-w64-common/copyright"
    "GCC runtime (libstdc++, libgcc) under the GCC Runtime Library Exception|/usr/share/doc/gcc-mingw-w64-base/copyright")
  string(REPLACE "|" ";" pair "${entry}")
  list(GET pair 0 name)
  list(GET pair 1 path)
  if(NOT EXISTS ${path})
    message(FATAL_ERROR "${path} is missing: the notice of ${name} cannot be shipped")
  endif()
  file(READ ${path} body)
  string(APPEND notices "\n==== ${name} ====\n\n${body}")
endforeach()
string(REPLACE "\n" "\r\n" notices "${notices}")
file(WRITE ${WORK}/LICENSES.txt "${notices}")

file(REMOVE ${ZIP})
execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${ZIP} --format=zip zel.exe README.txt LICENSES.txt
                WORKING_DIRECTORY ${WORK} RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "cannot write ${ZIP}")
endif()
