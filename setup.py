"""The glue between setuptools and CMake for pip install . and python3 -m build: the compiled module _zel is the
CMake target of the same name, configured for the Python that builds (no desktop program, tests or benchmarks) and
copied where setuptools puts the package's extension. The rest of the package's description is in pyproject.toml."""
import os
import re
import shutil
import subprocess
import sys
from pathlib import Path

from setuptools import Extension, setup
from setuptools.command.build_ext import build_ext

ROOT = Path(__file__).resolve().parent


def version():
    """The project's version, as CMakeLists.txt declares it, in Python's normal form (1.01 is 1.1)."""
    declared = re.search(r"project\(\w+ VERSION ([0-9.]+)", (ROOT / "CMakeLists.txt").read_text())[1]
    return ".".join(str(int(part)) for part in declared.split("."))


class CMakeBuild(build_ext):
    def build_extension(self, ext):
        build = Path(self.build_temp).resolve() / "cmake"
        configure = ["cmake", "-S", str(ROOT), "-B", str(build), "-DCMAKE_BUILD_TYPE=Release",
                     "-DZEL_BUILD_APP=OFF", "-DZEL_BUILD_TESTS=OFF", "-DZEL_BUILD_BENCH=OFF",
                     f"-DPython3_EXECUTABLE={sys.executable}"]
        try:  # a pybind11 from pip; Debian's pybind11-dev CMake finds by itself
            import pybind11
            configure.append(f"-Dpybind11_DIR={pybind11.get_cmake_dir()}")
        except ImportError:
            pass
        subprocess.run(configure, check=True)
        jobs = os.environ.get("CMAKE_BUILD_PARALLEL_LEVEL") or str(os.cpu_count() or 1)
        subprocess.run(["cmake", "--build", str(build), "--target", "_zel", "-j", jobs], check=True)
        built = next((build / "python" / "zel").glob("_zel*" + Path(self.get_ext_filename("_zel")).suffix))
        target = Path(self.get_ext_fullpath(ext.name))
        target.parent.mkdir(parents=True, exist_ok=True)
        shutil.copyfile(built, target)


setup(
    version=version(),
    packages=["zel"],
    package_dir={"zel": "src/python/zel"},
    package_data={"zel": ["*.pyi", "py.typed"]},
    ext_modules=[Extension("zel._zel", sources=[])],
    cmdclass={"build_ext": CMakeBuild},
    # Beside the CMake build folders (build/, build-*/), never inside a developer's build/.
    options={"build": {"build_base": "build-python"}},
)
