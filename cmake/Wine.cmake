# Windows programs of a cross build run under Wine, headless (a console program needs no display), in a Wine prefix
# inside the build folder: tests, test discovery and every cross-built program go through one wrapper, wine-run.
find_program(ZEL_WINE wine)
set(ZEL_WINE_PREFIX ${CMAKE_BINARY_DIR}/wine)
set(ZEL_WINE_RUN ${CMAKE_BINARY_DIR}/wine-run)
if(ZEL_WINE)
  file(WRITE ${ZEL_WINE_RUN} "#!/bin/sh
# Runs a Windows program of this build under Wine: its own prefix, no display, no Wine messages.
export WINEPREFIX='${ZEL_WINE_PREFIX}' WINEDEBUG=-all WINEDLLOVERRIDES='mscoree,mshtml=' DISPLAY=
[ -f \"\$WINEPREFIX/system.reg\" ] || { wineboot -i >/dev/null 2>&1; wineserver -w; }
exec '${ZEL_WINE}' \"\$@\"
")
  file(CHMOD ${ZEL_WINE_RUN} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
       WORLD_READ WORLD_EXECUTE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${ZEL_WINE_RUN})
else()
  message(STATUS "wine not found: the Windows programs are built, not tested")
endif()
