#!/usr/bin/env bash
# Formats every C++ file of the repository with .clang-format, in place;
# `scripts/format.sh --check` changes nothing and fails on a file that strays.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files '*.cpp' '*.h')
if [ "${1:-}" = "--check" ]; then
    clang-format --dry-run --Werror "${files[@]}"
else
    clang-format -i "${files[@]}"
fi
