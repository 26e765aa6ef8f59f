# cpack -G DEB from a Release build: one package with both programs, its dependencies computed from the
# libraries the programs link (dpkg-shlibdeps), installed under /usr.
set(CPACK_PACKAGE_NAME zel-assistant)
set(CPACK_PACKAGE_VENDOR "ZEL Assistant developers")
set(CPACK_PACKAGE_CONTACT "ZEL Assistant developers <maintainers@zelassistant.example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Units, steam, line pressure drop and a calculator for process engineers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# libzel.so.1: a shlibs file for the packages that link it, and ldconfig run when it comes and goes.
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS_POLICY ">=")
# The Python package: its module is built for this Python 3 version, and it works on NumPy arrays.
if(TARGET _zel)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS
      "python3 (>= ${Python3_VERSION_MAJOR}.${Python3_VERSION_MINOR}), python3 (<< ${Python3_VERSION_MAJOR}.${ZEL_PYTHON_NEXT_MINOR}), python3-numpy")
endif()
# The spreadsheet functions are a LibreOffice extension in Python: Calc with Python's bridge to use them.
if(TARGET zel_calc)
  set(CPACK_DEBIAN_PACKAGE_SUGGESTS "libreoffice-calc | libreoffice-calc-nogui, python3-uno")
endif()
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Units, steam, line pressure drop and a calculator for process engineers
 ZEL Assistant is one compact window with four tools: unit conversion for
 seventeen properties, saturated and superheated steam, single-phase line
 pressure drop, and a pocket calculator with a clock and a stopwatch. The zel
 command line drives the same engine for scripts, the zel package for
 Python the same engine over NumPy arrays, ZEL functions the same engine in
 LibreOffice Calc, and libzel (zel.h, pkg-config zel, CMake's find_package(zel))
 for C and every language that calls C.")
set(CPACK_STRIP_FILES ON)
include(CPack)
