#!/usr/bin/env bash
# Sets up, builds and starts the editor: ./run.sh [file]
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh glimworth
exec "${GLIMWORTH_BUILD_DIR:-build}/bin/glimworth" "$@"
