#!/usr/bin/env bash
# Says on the terminal (stderr) which installation the editor starts on. When the Wine prefix
# ($WINEPREFIX, else ~/.wine) holds an installed UT2004 whose System folder has User.ini and
# UT2004.ini, as the editor reads it, that is all. Otherwise it says why, lays out, or brings
# up to date, the demo installation in build/demo-prefix (scripts/demo_install.sh;
# $KESTRANE_DEMO_PREFIX elsewhere) and prints the line that points WINEPREFIX at it, for run.sh
# to eval.
set -euo pipefail
repo="$(cd "$(dirname "$0")/.." && pwd -P)"

# The editor's own reading of the prefix's registry (build/bin/kestrane_game_folder, which
# run.sh builds): which key's "Folder" value counts, the folder it names, and whether its
# System folder holds both files are decided by the code the editor runs.
tool="${KESTRANE_GAME_FOLDER_TOOL:-$repo/build/bin/kestrane_game_folder}"
if [ ! -x "$tool" ]; then
  echo "demo_prefix.sh: $tool is missing; build it first (scripts/build.sh kestrane_game_folder)" >&2
  exit 1
fi

# Reads the prefix as the editor will: sets game (host folder), key and problem; fails when
# the editor could not start on a game there.
read_prefix() {
  local line status=0 out
  game="" key="" problem=""
  out="$(WINEPREFIX="$1" "$tool")" || status=$?
  while IFS= read -r line; do
    case "$line" in
      host=*) game="${line#host=}" ;;
      key=*) key="${line#key=}" ;;
      problem=*) problem="${line#problem=}" ;;
    esac
  done <<<"$out"
  return "$status"
}

prefix="${WINEPREFIX:-$HOME/.wine}"
demo="${KESTRANE_DEMO_PREFIX:-$repo/build/demo-prefix}"
why=""
same_folder() { [ "$(cd "$1" 2>/dev/null && pwd -P)" = "$(cd "$2" 2>/dev/null && pwd -P)" ]; }
if ! same_folder "$prefix" "$demo"; then
  if read_prefix "$prefix"; then
    echo "Kestrane INI starts on the game in $game (Wine prefix $prefix, registry key $key)." >&2
    exit 0
  fi
  why="$problem"
fi

if ! "$repo/scripts/demo_install.sh" "$demo" || ! read_prefix "$demo"; then
  echo "demo_prefix.sh: could not lay out the demo installation in $demo${problem:+: $problem}" >&2
  exit 1
fi
if ! same_folder "$prefix" "$demo"; then
  if [ -e "$prefix/system.reg" ]; then
    echo "The Wine prefix $prefix holds no game the editor can start on. $why" >&2
  else
    echo "No Wine prefix holds the game (looked in $prefix, which has no system.reg)." >&2
  fi
fi
cat >&2 <<EOT
Kestrane INI starts on the demo installation in $game,
a stand-in game folder made for trying the editor.
EOT
if [ -z "${WINEPREFIX:-}" ]; then
  cat >&2 <<EOT
To start on your own game instead, run
  WINEPREFIX=/path/to/your/prefix ./run.sh
EOT
fi
printf 'export WINEPREFIX=%q\n' "$demo"
