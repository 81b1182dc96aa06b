# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 the gcdlcm developers
# SPDX-License-Identifier: MIT
# What the project's shell checks share, sourced as their first step:
#   . "$(dirname "$0")/../../tests/lib.sh"
# (the path from the script's folder to this one). It sets `set -euo
# pipefail` and gives:
#   source        the source tree the script belongs to
#   me            the script's name as its messages begin: "check KIND" for
#                 a kind's check, packaging/KIND/check, else the file's name
#   work          a temporary folder, removed however the script ends; the
#                 commands given to `at_exit` run first, the last one given
#                 first
#   fail MSG...   says what is wrong, on one line of standard error after
#                 $me (and $subject, where the script sets it), and exits 1
#   same_as FILE MSG...
#                 passes when standard input is exactly the file FILE,
#                 else shows the difference and fails with MSG
#   same_lines TEXT MSG...
#                 the same, for the text TEXT (a line end is added)
#   windows_text FILE...
#                 passes when each file is plain ASCII with CR LF line ends,
#                 else names the first line that is not
#   dialogue [--windows] WHERE COMMAND...
#                 runs COMMAND, described as WHERE, on the dialogue of
#                 tests/expected/dialogue-12-18.txt: given 12 and 18, each
#                 on its line, and then the end of its input, it must exit
#                 with status 0 and write exactly the file's bytes, and
#                 nothing to standard error. With --windows, each line must
#                 end with CR LF, and standard error is left to the caller's
#                 (Wine writes its own messages there). A failure shows the
#                 lines that differ, and names the first.
# and, for a kind's check, which is handed one artifact:
#   artifact_check "$@"
#                 takes the arguments ARTIFACT (the path of one file of a
#                 release), sets `artifact` to its absolute path, `file` to
#                 its name and `subject` to the artifact, and sets the facts
#                 its record in the listing states, such as GCDLCM_VERSION,
#                 for the names given to `facts`.
#   facts FACT... sets the facts FACT of the artifact named `file` as the
#                 listing states them (scripts/architectures), as bash
#                 arrays; a script that is handed no artifact but its name
#                 sets `file` itself (tests/packaging/check-texts).
set -euo pipefail

source=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd -P)
case $(realpath "$0") in
  "$source"/packaging/*/check) me="check $(basename "$(dirname "$0")")" ;;
  *) me=$(basename "$0") ;;
esac
subject=

exit_hooks=()
at_exit() { exit_hooks+=("$*"); }
run_exit_hooks() {
  local index
  for ((index = ${#exit_hooks[@]} - 1; index >= 0; index--)); do
    eval "${exit_hooks[index]}" || true
  done
  rm -rf "$work"
}
work=$(mktemp -d)
trap run_exit_hooks EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

fail() {
  echo "$me: ${subject:+$subject: }$*" >&2
  exit 1
}

same_as() {
  local expected=$1 label=expected
  shift
  # A file of the source tree is named as the tree names it.
  [[ $expected != "$source"/* ]] || label=${expected#"$source"/}
  diff -u --label "$label" --label actual "$expected" - >&2 || fail "$@"
}

same_lines() {
  local text=$1
  shift
  same_as <(printf '%s\n' "$text") "$@"
}

windows_text() {
  local text line
  for text in "$@"; do
    if line=$(LC_ALL=C grep -n -m 1 -v $'\r$' "$text"); then
      fail "$(basename "$text"), line ${line%%:*}, does not end with CR LF"
    fi
    if line=$(LC_ALL=C grep -n -m 1 $'[^\t\r -~]' "$text"); then
      fail "$(basename "$text"), line ${line%%:*}, is not plain ASCII"
    fi
  done
}

dialogue_expected=tests/expected/dialogue-12-18.txt
dialogue() {
  local windows=false
  if [ "$1" = --windows ]; then
    windows=true
    shift
  fi
  local where=$1 run=$work/dialogue status=0 ends='' said
  shift
  rm -rf "$run" && mkdir "$run"
  if $windows; then
    ends=', with CR LF line ends'
    sed 's/$/\r/' "$source/$dialogue_expected" >"$run/expected"
    printf '12\n18\n' | "$@" >"$run/output" || status=$?
    : >"$run/errors"
  else
    cp "$source/$dialogue_expected" "$run/expected"
    printf '12\n18\n' | "$@" >"$run/output" 2>"$run/errors" || status=$?
  fi
  if [ "$status" = 0 ] && [ ! -s "$run/errors" ] &&
    cmp -s "$run/expected" "$run/output"; then
    return 0
  fi
  # Each line as sed shows it, a carriage return as \r and the line's end
  # as $, so that line ends differ visibly.
  diff -u --label "$dialogue_expected$ends" --label "$where" \
    <(LC_ALL=C sed -n 'l 0' "$run/expected") \
    <(LC_ALL=C sed -n 'l 0' "$run/output") >&2 || true
  if [ -s "$run/errors" ]; then
    echo "$where wrote to standard error:" >&2
    cat "$run/errors" >&2
  fi
  [ "$status" = 0 ] || fail "$where exited with status $status"
  [ ! -s "$run/errors" ] || fail "$where wrote to standard error"
  said=$(cmp "$run/expected" "$run/output" 2>&1) || true
  case $said in
    *"EOF on $run/expected"*) said="it goes on after ${said##* after }" ;;
    *"EOF on $run/output which is empty"*) said="it wrote nothing" ;;
    *"EOF on $run/output"*) said="it stops after ${said##* after }" ;;
    *) said="the first difference is at ${said##*differ: }" ;;
  esac
  fail "$where did not write $dialogue_expected$ends: $said"
}

artifact_check() {
  if [ $# -ne 1 ] || [ ! -f "$1" ]; then
    echo "usage: $0 ARTIFACT (one file of a release)" >&2
    exit 2
  fi
  artifact=$(realpath "$1")
  file=$(basename "$artifact")
  subject=$artifact
  # The artifact must be one that the listing makes.
  facts GCDLCM_FILE
}

facts() {
  local record
  record=$("$source/scripts/architectures" --artifacts "GCDLCM_FILE=$file" "$@")
  [ -n "$record" ] || fail "no architecture makes $file"
  eval "$record"
}
