#!/bin/sh
# Builds the registry file fuzz target with clang and runs it for N seconds (default 30) on the
# seed corpus, with inputs of up to 1 MiB (deep nesting and size need room) and the format's
# tokens as a dictionary. Exits non-zero when the fuzzer finds a crash, an input slower than
# 30 s, or the build fails.
#
# Usage: fuzz/run-registry-fuzz.sh [seconds] [build folder]
set -eu

seconds=${1:-30}
here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(dirname "$here")
build_dir=${2:-$source_dir/build-fuzz}

CC=clang CXX=clang++ cmake -S "$source_dir" -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DVELLORIN_FUZZ=ON -DVELLORIN_BUILD_TESTS=OFF -DVELLORIN_BUILD_BENCH=OFF \
    -DVELLORIN_WERROR="${VELLORIN_WERROR:-OFF}" >/dev/null
cmake --build "$build_dir" --target registry_file_fuzz -j"${VELLORIN_JOBS:-$(nproc)}"

# New inputs go to a working corpus of the build; the seeds in the tree stay as they are.
work="$build_dir/registry-fuzz"
mkdir -p "$work/corpus" "$work/artifacts"
"$build_dir/fuzz/registry_file_fuzz" -max_total_time="$seconds" -max_len=1048576 -timeout=30 \
    -dict="$here/registry.dict" -artifact_prefix="$work/artifacts/" "$work/corpus" "$here/corpus"
