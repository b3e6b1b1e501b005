#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The one rule for a test that cannot have what it needs, in the scripts
# (fixtures/skiporfail.sh) and in the test programs (fixtures/skiporfail.h) alike: in
# a plain run skipped with its reason (exit code 77 from a script), where every test
# must run (QUADRELLE_REQUIRE_ALL=1, or CI set to anything) a failure; and a package
# build only in the second.
#   tst_skiporfail.sh <skiporfailprobe binary>
set -uo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
probe="$1"
status=0
fail() { echo "FAIL: $*"; status=1; }

# environment (as env arguments) | what it is | the rule then
cases=(
    "|nothing set|skip"
    "QUADRELLE_REQUIRE_ALL=1|QUADRELLE_REQUIRE_ALL=1|fail"
    "QUADRELLE_REQUIRE_ALL=0|QUADRELLE_REQUIRE_ALL=0|skip"
    "QUADRELLE_REQUIRE_ALL=|QUADRELLE_REQUIRE_ALL empty|skip"
    "CI=true|CI=true|fail"
    "CI=|CI set but empty|fail"
    "QUADRELLE_REQUIRE_ALL=0 CI=true|CI=true with QUADRELLE_REQUIRE_ALL=0|fail"
)
in_env() { # environment command...: the command with only that of the two variables
    local environment="$1"
    shift
    # shellcheck disable=SC2086 # the environment is words of VARIABLE=VALUE
    env -u QUADRELLE_REQUIRE_ALL -u CI $environment "$@"
}
for entry in "${cases[@]}"; do
    IFS='|' read -r environment what rule <<<"$entry"

    out=$(in_env "$environment" bash -c 'source "$1/fixtures/skiporfail.sh"; skip_or_fail "no widget here"; echo "went on"' \
        skiporfail "$here" 2>&1)
    code=$?
    if [[ $rule == skip ]]; then
        [[ $code -eq 77 && "$out" == "SKIP: no widget here" ]] ||
            fail "$what: a script's skip_or_fail gave exit code $code and '$out', not 77 and one SKIP line"
    else
        [[ $code -eq 1 && "$out" == "FAIL: no widget here ("*")" ]] ||
            fail "$what: a script's skip_or_fail gave exit code $code and '$out', not 1 and one FAIL line"
    fi

    out=$(in_env "$environment" bash -c 'source "$1/fixtures/skiporfail.sh"; only_when_required "building a package"; echo "built"' \
        skiporfail "$here" 2>&1)
    code=$?
    if [[ $rule == skip ]]; then
        [[ $code -eq 77 && "$out" == "SKIP: building a package is left to QUADRELLE_REQUIRE_ALL=1"* ]] ||
            fail "$what: only_when_required gave exit code $code and '$out', not a skip naming QUADRELLE_REQUIRE_ALL"
    else
        [[ $code -eq 0 && "$out" == built ]] || fail "$what: only_when_required stopped the build: $code, '$out'"
    fi

    out=$(in_env "$environment" "$probe" 2>&1)
    code=$?
    if [[ $rule == skip ]]; then
        [[ $code -eq 0 ]] && grep -q '^SKIP   : SkipOrFailProbe::lacksWhatItNeeds() the probe lacks what it needs' <<<"$out" ||
            fail "$what: SKIP_OR_FAIL in a test program did not skip (exit code $code): $out"
    else
        [[ $code -eq 1 ]] && grep -q '^FAIL!  : SkipOrFailProbe::lacksWhatItNeeds() the probe lacks what it needs' <<<"$out" ||
            fail "$what: SKIP_OR_FAIL in a test program did not fail (exit code $code): $out"
    fi
done
[[ $status -eq 0 ]] && echo "ok - skipped in a plain run and failed where every test must run, in ${#cases[@]} environments"
exit $status
