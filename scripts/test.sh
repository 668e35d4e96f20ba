#!/usr/bin/env bash
# Sets everything up and runs every test: the native build under ASan/UBSan,
# then the Win32 build under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

jobs="$(nproc)"
cmake --preset native >/dev/null
cmake --build --preset native -j "$jobs"
ctest --preset native -j "$jobs"

# The release build as a user installs it, run from a fresh prefix (and by
# the README's own words), and its Debian package; configured as on a machine
# without the tests' libraries.
cmake --preset release --no-warn-unused-cli \
  -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON >/dev/null
cmake --build --preset release -j "$jobs" --target package
bash tests/native/fresh_install_test.sh build/release --readme
bash tests/native/package_test.sh build/release

if compgen -G "tests/fuzz/*_fuzz.cpp" >/dev/null; then
  bash scripts/fuzz.sh 30
fi

cmake --preset win32 >/dev/null
cmake --build --preset win32 -j "$jobs"
ctest --preset win32
