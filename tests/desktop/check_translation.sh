#!/usr/bin/env bash
# Adds a language the way a translator does, without touching the code: lupdate collects the
# marked texts of the sources into vellorin_de.ts, each in the context the program looks it up in
# (a tr() outside a class of Qt's has no such context), every one-line text gets a translation
# (the English text behind "[de] "), lrelease makes the catalogue, and the program, installed
# beside it, is run in German, in English and in French. The German run shows the translations
# of the command line's own texts and of a box that the engine builds; the English run, and the
# French one that has no catalogue, show the English texts exactly.
#
#   check_translation.sh <program> <lupdate> <lrelease> <lupdate options...>
# Exits 77 (skipped) when Qt's translation tools are missing outside CI.
set -euo pipefail
program=$1
lupdate=$2
lrelease=$3
shift 3
sources="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)/src"

if [[ ! -x "$lupdate" || ! -x "$lrelease" ]]; then
    echo "lupdate or lrelease is missing: scripts/install-deps ci installs qt6-l10n-tools"
    [[ "${CI:-}" == true ]] && exit 1
    exit 77
fi

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
mkdir -p "$root/bin" "$root/share/vellorin/translations"
cp "$program" "$root/bin/vellorin"

failed=0
# A tr() whose context lupdate cannot tell files its text where the program never looks.
collected=$("$lupdate" "$@" "$sources" -ts "$root/vellorin_de.ts" 2>&1)
if grep -E "lacks Q_OBJECT|Cannot invoke tr|unknown namespace/class" <<<"$collected"; then
    echo "WRONG   lupdate cannot tell the context of these texts"
    failed=1
fi
awk '
    /<source>.*<\/source>/ {
        text = $0
        sub(/.*<source>/, "", text)
        sub(/<\/source>.*/, "", text)
        gsub(/&/, "\\\\&", text)  # a literal "&" in the replacement below
    }
    /<source>/ && !/<\/source>/ { text = "" }
    /<translation type="unfinished"><\/translation>/ && text != "" {
        sub(/<translation type="unfinished"><\/translation>/, "<translation>[de] " text "</translation>")
    }
    { print }
' "$root/vellorin_de.ts" >"$root/translated.ts"
"$lrelease" -silent "$root/translated.ts" -qm "$root/share/vellorin/translations/vellorin_de.qm"

# A prefix with drive C: and an ICQ folder that holds no Icq.exe.
prefix="$root/prefix"
mkdir -p "$prefix/dosdevices" "$prefix/drive_c/ICQ" "$prefix/drive_c/Backups"
ln -s ../drive_c "$prefix/dosdevices/c:"

expect() {  # <what> <expected text> <output>
    if grep -qF -- "$2" <<<"$3"; then
        echo "ok      $1"
    else
        echo "WRONG   $1: expected \"$2\" in:"
        echo "$3"
        failed=1
    fi
}
run() {  # <language> <arguments...>: standard output and error, whatever the exit status
    local language=$1
    shift
    env -u DISPLAY -u WAYLAND_DISPLAY LANGUAGE="$language" LC_ALL="$language.UTF-8" \
        "$root/bin/vellorin" "$@" 2>&1 || true
}
backup=(--prefix "$prefix" backup --to 'C:\Backups' --items contacts --release 99b --icq 'C:\ICQ')

help=$(run de_DE --help)
expect "German help" "[de] Show this help and exit." "$help"
box=$(run de_DE "${backup[@]}")
expect "German box" "[de] ICQ not found!: [de] The specified path for ICQ is not correct. You must specify the right path for ICQ." "$box"

for language in en_US fr_FR; do
    help=$(run $language --help)
    expect "$language help" "Show this help and exit." "$help"
    box=$(run $language "${backup[@]}")
    expect "$language box" "ICQ not found!: The specified path for ICQ is not correct. You must specify the right path for ICQ." "$box"
    if grep -qF "[de]" <<<"$help$box"; then
        echo "WRONG   the $language run shows a translation"
        failed=1
    fi
done

exit $failed
