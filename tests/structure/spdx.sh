#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every source file carries the project's licence tag at its top; a file without one
# fails this test by name. tools/spdx-headers.sh adds the missing tags.
set -uo pipefail
exec bash "$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)/tools/spdx-headers.sh" --check
