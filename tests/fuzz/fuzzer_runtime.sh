#!/usr/bin/env bash
# Prints the path of the libFuzzer runtime that clang++ links with -fsanitize=fuzzer, asking the
# compiler where its runtime lives; fails, printing nothing, when clang++ or the runtime is absent.
set -euo pipefail
compiler=clang++
command -v "$compiler" >/dev/null || exit 1
arch=$(uname -m)
# Older layouts name the architecture in the file, newer ones in the directory.
candidates=("$("$compiler" -print-file-name="libclang_rt.fuzzer-$arch.a")"
  "$("$compiler" -print-file-name=libclang_rt.fuzzer.a)")
runtime_dir=$("$compiler" -print-runtime-dir 2>/dev/null || true)
if [ -n "$runtime_dir" ]; then
  candidates+=("$runtime_dir/libclang_rt.fuzzer-$arch.a" "$runtime_dir/libclang_rt.fuzzer.a")
fi
for candidate in "${candidates[@]}"; do
  if [ -f "$candidate" ]; then
    echo "$candidate"
    exit 0
  fi
done
exit 1
