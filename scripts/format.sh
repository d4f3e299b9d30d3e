#!/usr/bin/env bash
# Formats the tracked C++ sources with clang-format (scripts/setup.sh
# installs it), or with --check lists the sources that are not formatted and
# fails. The top .clang-format holds the style; scripts/format-styles.txt
# names the sources that keep a style of their own and its file. Include
# order is never changed.
#
#   scripts/format.sh                   format every tracked source in place
#   scripts/format.sh --check           list the unformatted sources; exit 1 if any
#   scripts/format.sh [--check] FILE... only those files
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"

check=0
if [ "${1:-}" = "--check" ]; then
  check=1
  shift
fi
command -v clang-format >/dev/null || { echo "clang-format is missing: run scripts/setup.sh" >&2; exit 2; }

if [ $# -gt 0 ]; then
  files=("$@")
else
  mapfile -t files < <(git ls-files -- '*.cpp' '*.h' '*.c' '*.hpp' '*.cc')
fi
patterns=()
styles=()
while read -r pattern style; do
  patterns+=("$pattern")
  styles+=("$style")
done < <(grep -v -e '^#' -e '^[[:space:]]*$' scripts/format-styles.txt)

# Sets `style` for one file; a function run in a subshell per file cost
# more than the check itself.
style_of() {
  local i
  for i in "${!patterns[@]}"; do
    # shellcheck disable=SC2053  # the pattern is meant to match
    if [[ $1 == ${patterns[$i]} ]]; then
      style="file:$top/scripts/${styles[$i]}"
      return
    fi
  done
  style=file
}

# One clang-format run per style over many files at once, on every core:
# starting it once a file made the check take minutes.
declare -A groups
for f in "${files[@]}"; do
  [ -f "$f" ] || continue
  style_of "$f"
  groups[$style]+="$f"$'\n'
done

status=0
for style in "${!groups[@]}"; do
  if [ $check -eq 1 ]; then
    printf '%s' "${groups[$style]}" |
      xargs -d '\n' -n 40 -P "$(nproc)" clang-format --style="$style" --dry-run -Werror --ferror-limit=1 ||
      status=1
  else
    printf '%s' "${groups[$style]}" | xargs -d '\n' -n 40 -P "$(nproc)" clang-format --style="$style" -i
  fi
done

if [ $status -ne 0 ]; then
  echo "Some sources are not formatted (the lines above name them); scripts/format.sh formats them." >&2
  exit 1
fi
