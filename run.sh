#!/usr/bin/env bash
# Installs what is missing, builds the two programs and the files beside them, and starts the
# editor. Without a Wine prefix that holds the game, it starts on a demo installation made
# under build/; either way the terminal says which. Whether the prefix holds the game is read
# by kestrane_game_folder, the editor's own registry reading.
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh
scripts/build.sh Kestrane_INI Patchwell kestrane_dist kestrane_game_folder
eval "$(scripts/demo_prefix.sh)"
exec build/bin/Kestrane_INI "$@"
