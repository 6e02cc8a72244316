#!/usr/bin/env bash
# What the bash completion of the renderer offers: the options of its --help,
# the modes after --mode, files after the options that read or write one, and
# nothing where a value is typed freely.
#   completion_test.sh PROGRAM COMPLETION-FILE
set -euo pipefail
export LC_ALL=C
source "$(dirname "$0")/help_options.sh"
program=$1
source "$2"

# The function registered for the command, as bash would find it.
function=$(complete -p rombalux-render | sed -nE 's/.* -F ([^ ]+) .*/\1/p')
[[ -n $function ]] || { echo "no completion function registered for rombalux-render"; exit 1; }
# bash refuses compopt outside of a completion it runs itself.
compopt() { :; }

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"
mkdir pictures
touch penrose.star penrose.png old.SVG notes.txt

# offers WORD...: what the completion offers when the line ends with these words
# (an empty last word: right after a space), one a line, sorted.
offers() {
    COMP_WORDS=(rombalux-render "$@")
    COMP_CWORD=$#
    COMP_LINE="${COMP_WORDS[*]}"
    COMP_POINT=${#COMP_LINE}
    "$function" rombalux-render "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
    if ((${#COMPREPLY[@]})); then printf '%s\n' "${COMPREPLY[@]}" | sort; fi
}

all_options=$(help_options "$program")
long_options=$(grep -- '^--' <<<"$all_options")
failures=0
check() {
    local expected=$1
    shift
    local actual
    actual=$(offers "$@")
    if [[ $actual != "$expected" ]]; then
        echo "rombalux-render $* <TAB>: expected [${expected//$'\n'/ }], got [${actual//$'\n'/ }]"
        failures=$((failures + 1))
    fi
}

check "$all_options" ''
check "$long_options" --
check "$long_options" --bw --
check $'--line\n--lines-file' --li
check $'--no-center\n--nvect' --n
check $'grid\ntiles' --mode ''
check grid --mode g
check $'grid\ntiles' --mode =
check tiles --mode = t
check '' --mode = x
check $'notes.txt\nold.SVG\npenrose.png\npenrose.star\npictures' --lines-file ''
check penrose.star --lines-file = penrose.s
check json --stats =
check json --stats = j
check "$long_options" --stats --
check $'old.SVG\npenrose.png\npictures' -o ''
check penrose.png --bw -o pen
touch tiles.json tiles.csv
check $'pictures\ntiles.csv\ntiles.json' --data ''
for free in --nvect --phase --line --scale --size; do
    check '' "$free" ''
done
check "$long_options" --nvect 7 --

exit $((failures > 0))
