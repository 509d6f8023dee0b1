#!/usr/bin/env bash
# Sets up, builds the editor and its three companion programs, and starts the
# editor: ./run.sh [file]
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh glimworth glimworthicons sortlink rebindle
exec "${GLIMWORTH_BUILD_DIR:-build}/bin/glimworth" "$@"
