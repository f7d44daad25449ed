#!/usr/bin/env bash
# Every option a program's --help lists is named in its manual page (as roff writes it, \-\-name).
#
#   manpage_options_check.sh PAGE.gz PROGRAM [PAGE.gz PROGRAM ...]
set -euo pipefail
status=0
while (($# >= 2)); do
  page=$1 program=$2
  shift 2
  help=$(QT_QPA_PLATFORM=offscreen "$program" --help)
  options=$(grep -o -- '--[a-z][a-z0-9-]*' <<< "$help" | sort -u)
  if [ -z "$options" ]; then
    echo "$(basename "$program") --help lists no option" >&2
    status=1
  fi
  text=$(gzip -dc "$page")
  for option in $options; do
    grep -qF -- "${option//-/\\-}" <<< "$text" ||
      { echo "$(basename "$page") does not name $option, which $(basename "$program") --help lists" >&2; status=1; }
  done
done
exit $status
