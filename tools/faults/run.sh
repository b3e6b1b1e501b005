#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Proves the tests: makes each fault of faults.txt, one at a time, in a scratch copy of
# the working tree, builds it, runs the tests the fault names and tells whether they
# caught it. A fault that survives is a hole in the tests. A tool for developers, not
# part of CI.
#   tools/faults/run.sh [fault name...]    (default: every fault of the list)
# QUADRELLE_FAULTS_DIR is the scratch folder (default: build-faults/ in the tree; it is
# kept, so a second run builds only what a fault touches).
set -uo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
list="$root/tools/faults/faults.txt"
scratch="${QUADRELLE_FAULTS_DIR:-$root/build-faults}"
source_copy="$scratch/src"
build="$scratch/build"
jobs="${QUADRELLE_FAULTS_JOBS:-$(nproc)}"
export CCACHE_BASEDIR="$scratch"

trim() {
    local v="$1"
    v="${v#"${v%%[![:space:]]*}"}"
    printf '%s' "${v%"${v##*[![:space:]]}"}"
}

# The list: one fault a line, "name | file | tests | sed expression", where tests are
# ctest names and the expression (sed -E) must change the file.
names=() files=() tests=() edits=()
while IFS='|' read -r name file pattern edit; do
    [[ -z "${name// /}" || "$name" == \#* ]] && continue
    name="$(trim "$name")"
    if (($# > 0)) && ! printf '%s\n' "$@" | grep -qxF "$name"; then
        continue
    fi
    names+=("$name") files+=("$(trim "$file")") tests+=("$(trim "$pattern")") edits+=("$(trim "$edit")")
done <"$list"
((${#names[@]} > 0)) || { echo "no such fault: $*" >&2; exit 2; }

# The copy follows what git knows of the tree, edits not yet committed included. A file
# that changed is copied afresh, so it is newer than what was built from it; the others
# keep their time, and a second run builds only what changed.
staging="$scratch/next"
rm -rf "$staging"
mkdir -p "$staging" "$source_copy"
git -C "$root" ls-files -z --cached --others --exclude-standard |
    tar -C "$root" --null -T - -cf - | tar -C "$staging" -xf -
while IFS= read -r -d '' file; do
    if ! cmp -s "$staging/$file" "$source_copy/$file"; then
        mkdir -p "$(dirname "$source_copy/$file")"
        cp --preserve=mode "$staging/$file" "$source_copy/$file"
    fi
done < <(cd "$staging" && find . -type f -print0)
while IFS= read -r -d '' file; do
    [[ -e "$staging/$file" ]] || rm -f "$source_copy/$file"
done < <(cd "$source_copy" && find . -type f -print0)
rm -rf "$staging"
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S "$source_copy" -B "$build" -G Ninja "${launcher[@]}" >"$scratch/configure.log" 2>&1 ||
    { echo "cannot configure; see $scratch/configure.log" >&2; exit 2; }

# Every named test must run: a skipped one would let its fault pass unseen.
run_tests() { # "test names" log
    local names
    read -ra names <<<"$1"
    QUADRELLE_REQUIRE_ALL=1 ctest --test-dir "$build" -R "^($(IFS='|'; echo "${names[*]}"))\$" -j "$jobs" \
        --timeout 600 --output-on-failure >"$2" 2>&1
}

echo "baseline: building and running the named tests without a fault"
all_tests="${tests[*]}"
if ! cmake --build "$build" -j "$jobs" >"$scratch/baseline.log" 2>&1 ||
    ! run_tests "$all_tests" "$scratch/baseline-tests.log"; then
    echo "the tests fail without a fault; see $scratch/baseline*.log" >&2
    exit 2
fi

caught=0 survived=0 broken=0
survivors=()
for i in "${!names[@]}"; do
    name="${names[$i]}" file="$source_copy/${files[$i]}" log="$scratch/${names[$i]}.log"
    cp -p "$file" "$scratch/original"
    if ! sed -E -i "${edits[$i]}" "$file" 2>"$log" || cmp -s "$file" "$scratch/original"; then
        verdict="NOT MADE (the expression changes nothing)"
        broken=$((broken + 1))
    elif ! cmake --build "$build" -j "$jobs" >>"$log" 2>&1; then
        verdict="NOT MADE (does not build)"
        broken=$((broken + 1))
    elif run_tests "${tests[$i]}" "$log"; then
        verdict="SURVIVED"
        survived=$((survived + 1))
        survivors+=("$name")
    else
        verdict="caught"
        caught=$((caught + 1))
    fi
    cp -p "$scratch/original" "$file"
    touch "$file" # rebuilt without the fault next time
    printf '%-34s %s\n' "$name" "$verdict"
done
cmake --build "$build" -j "$jobs" >/dev/null 2>&1

echo "faults: ${#names[@]}, caught: $caught, survived: $survived, not made: $broken"
((survived == 0)) || echo "survivors: ${survivors[*]}"
((survived == 0 && broken == 0))
