#!/usr/bin/env bash
# The catalogues of translations/ hold every text of the sources, and every language translates
# every one of them: lupdate run over the sources (as the target vellorin_lupdate runs it) must
# leave the template vellorin.ts and each vellorin_<language>.ts exactly as they are, and no
# language may keep a translation unfinished.
#
#   check_catalogues.sh <lupdate> <lupdate options...>
# Exits 77 (skipped) when lupdate is missing outside CI.
set -euo pipefail
lupdate=$1
shift
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"

if [[ ! -x "$lupdate" ]]; then
    echo "lupdate is missing: scripts/install-deps installs qt6-l10n-tools"
    [[ "${CI:-}" == true ]] && exit 1
    exit 77
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$top"/translations/*.ts "$work/"
languages=()
for file in "$work"/vellorin_*.ts; do
    [[ "$(basename "$file")" == vellorin_en.ts ]] || languages+=("$file")
done
"$lupdate" -silent "$@" "$top/src" -ts "$work/vellorin.ts" "${languages[@]}" 2>/dev/null
"$lupdate" -silent "$@" -pluralonly "$top/src" -ts "$work/vellorin_en.ts" 2>/dev/null

failed=0
for file in "$top"/translations/*.ts; do
    name=$(basename "$file")
    if ! diff -u "$file" "$work/$name" >"$work/$name.diff"; then
        echo "WRONG   $name is not what lupdate makes of the sources (texts added, changed or"
        echo "        removed): run cmake --build build --target vellorin_lupdate"
        grep -E '^[-+] .*<source>' "$work/$name.diff" || cat "$work/$name.diff"
        failed=1
    fi
    [[ "$name" == vellorin.ts ]] && continue
    if grep -q 'type="unfinished"' "$work/$name"; then
        echo "WRONG   $name has texts without a translation:"
        awk '/<source>/ { source = $0 } /type="unfinished"/ { print source }' "$work/$name"
        failed=1
    fi
    [[ $failed -eq 0 ]] && echo "ok      $name"
done
exit $failed
