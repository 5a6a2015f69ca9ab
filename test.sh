#!/usr/bin/env bash
# Installs what is missing, builds Velkor with AddressSanitizer and UBSan,
# and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/setup-deps.sh
BUILD=build-test
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVELKOR_SANITIZE=ON -DVELKOR_TESTS=ON
cmake --build "$BUILD" -j"$(nproc)"
cd "$BUILD"
ctest --output-on-failure -j"$(nproc)" "$@"
