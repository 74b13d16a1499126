#!/usr/bin/env bash
# Every caption in the sources has its translation: lupdate gathers the
# captions of src/ into a copy of each committed .ts file, and no message may
# be left unfinished. After adding captions, run
#   cmake --build build --target update_translations
# and fill in the new <translation> elements of translations/*.ts.
# Usage: translations_complete.sh <lupdate> <source root>
set -euo pipefail
lupdate=$1
root=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failed=0
for ts in "$root"/translations/*.ts; do
  copy="$work/$(basename "$ts")"
  cp "$ts" "$copy"
  "$lupdate" -silent -locations none -no-obsolete -source-language ru \
    -tr-function-alias QT_TRANSLATE_NOOP+=ORRERY_CAPTION "$root/src" -ts "$copy" >"$work/lupdate.log" 2>&1 || { cat "$work/lupdate.log"; exit 1; }
  missing=$(grep -c 'type="unfinished"' "$copy" || true)
  if [[ $missing -gt 0 ]]; then
    echo "FAIL: $(basename "$ts") lacks $missing translation(s):"
    grep -B1 'type="unfinished"' "$copy" | grep '<source>' | sed 's/ *<source>/  /; s/<\/source>//'
    failed=1
  else
    echo "ok: $(basename "$ts") translates every caption"
  fi
done
[[ $failed -eq 0 ]]
