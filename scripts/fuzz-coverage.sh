#!/usr/bin/env bash
# Line coverage of tools/cli/ by the command-runner fuzzer's corpus: builds
# the fuzzer with clang's source coverage, runs every input of the corpus
# once and prints llvm-cov's summary of the tool's files.
#
#   bash scripts/fuzz-coverage.sh [CORPUS_DIR]   (default build/fuzz/corpus/cli_run_fuzz)
set -euo pipefail
cd "$(dirname "$0")/.."
corpus="${1:-build/fuzz/corpus/cli_run_fuzz}"
build=build/fuzz-coverage
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DSORVEL_FUZZ=ON \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_CXX_FLAGS="-fprofile-instr-generate -fcoverage-mapping" \
  -DCMAKE_EXE_LINKER_FLAGS="-fprofile-instr-generate" >/dev/null
cmake --build "$build" -j 6 --target cli_run_fuzz >/dev/null
rm -f "$build"/cli-*.profraw
LLVM_PROFILE_FILE="$build/cli-%p.profraw" "$build/bin/cli_run_fuzz" -runs=0 -detect_leaks=0 "$corpus" \
  >"$build/run.log" 2>&1
llvm-profdata merge -sparse "$build"/cli-*.profraw -o "$build/cli.profdata"
llvm-cov report "$build/bin/cli_run_fuzz" -instr-profile="$build/cli.profdata" tools/cli/ \
  | sed "s|$PWD/||"
