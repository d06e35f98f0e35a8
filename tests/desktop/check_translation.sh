#!/usr/bin/env bash
# The program's languages as a user meets them, on the command line.
#
# The shipped ones: the program run from the build tree, and run from an installed tree
# (cmake --install), speaks German and Russian, its own texts and those of a box that the engine
# builds; in English, and in French, which has no catalogue, it shows the English texts exactly.
#
# One added the way a translator adds one, without touching the code: lupdate collects the marked
# texts of the sources into vellorin_nl.ts, each in the context the program looks it up in (a tr()
# outside a class of Qt's has no such context), every one-line text gets a translation (the
# English text behind "[nl] "), lrelease makes the catalogue, and the program, beside it, speaks
# it.
#
#   check_translation.sh <build folder> <lupdate> <lrelease> <lupdate options...>
# Exits 77 (skipped) when Qt's translation tools are missing outside CI.
set -euo pipefail
build=$1
lupdate=$2
lrelease=$3
shift 3
sources="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)/src"

if [[ ! -x "$lupdate" || ! -x "$lrelease" ]]; then
    echo "lupdate or lrelease is missing: scripts/install-deps installs qt6-l10n-tools"
    [[ "${CI:-}" == true ]] && exit 1
    exit 77
fi

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

# A prefix with drive C: and an ICQ folder that holds no Icq.exe.
prefix="$root/prefix"
mkdir -p "$prefix/dosdevices" "$prefix/drive_c/ICQ" "$prefix/drive_c/Backups"
ln -s ../drive_c "$prefix/dosdevices/c:"

failed=0
expect() {  # <what> <expected text> <output>
    if grep -qF -- "$2" <<<"$3"; then
        echo "ok      $1"
    else
        echo "WRONG   $1: expected \"$2\" in:"
        echo "$3"
        failed=1
    fi
}
run() {  # <program> <language> <arguments...>: standard output and error, whatever the status
    local program=$1 language=$2
    shift 2
    env -u DISPLAY -u WAYLAND_DISPLAY -u LANGUAGE LC_ALL="$language.UTF-8" \
        "$program" "$@" 2>&1 || true
}
backup=(--prefix "$prefix" backup --to 'C:\Backups' --items contacts --release 99b --icq 'C:\ICQ')

# The shipped languages, from the build tree and installed.
cmake --install "$build" --prefix "$root/usr" >/dev/null
for program in "$build/bin/vellorin" "$root/usr/bin/vellorin"; do
    where=${program%/bin/vellorin}
    expect "German help ($where)" "Diese Hilfe zeigen und beenden." "$(run "$program" de_DE --help)"
    # The usage line, in Qt's words where its catalogue is installed, names the program.
    expect "German usage ($where)" ": vellorin [" "$(run "$program" de_DE --help | head -n 1)"
    expect "German box ($where)" "ICQ nicht gefunden!: Der angegebene Pfad für ICQ ist nicht richtig." \
        "$(run "$program" de_DE "${backup[@]}")"
    expect "Russian help ($where)" "Показать эту справку и выйти." "$(run "$program" ru_RU --help)"
    expect "Russian usage ($where)" ": vellorin [" "$(run "$program" ru_RU --help | head -n 1)"
    expect "Russian box ($where)" "ICQ не найден!: Указанный путь к ICQ неверен." \
        "$(run "$program" ru_RU "${backup[@]}")"
    for language in en_US fr_FR; do
        expect "$language help ($where)" "Show this help and exit." "$(run "$program" $language --help)"
        expect "$language box ($where)" \
            "ICQ not found!: The specified path for ICQ is not correct. You must specify the right path for ICQ." \
            "$(run "$program" $language "${backup[@]}")"
    done
done

# A language added beside the installed program.
collected=$("$lupdate" "$@" "$sources" -ts "$root/vellorin_nl.ts" 2>&1)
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
        sub(/<translation type="unfinished"><\/translation>/, "<translation>[nl] " text "</translation>")
    }
    { print }
' "$root/vellorin_nl.ts" >"$root/translated.ts"
"$lrelease" -silent "$root/translated.ts" -qm "$root/usr/share/vellorin/translations/vellorin_nl.qm"
program="$root/usr/bin/vellorin"
expect "Dutch help" "[nl] Show this help and exit." "$(run "$program" nl_NL --help)"
expect "Dutch box" "[nl] ICQ not found!: [nl] The specified path for ICQ is not correct. You must specify the right path for ICQ." \
    "$(run "$program" nl_NL "${backup[@]}")"
if grep -qF "[nl]" <<<"$(run "$program" en_US --help)$(run "$program" en_US "${backup[@]}")"; then
    echo "WRONG   the English run shows a translation"
    failed=1
fi

exit $failed
