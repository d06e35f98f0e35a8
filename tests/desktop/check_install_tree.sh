#!/usr/bin/env bash
# Installs the build into a temporary prefix (cmake --install) and checks what a desktop and a
# packager find there: the program and its windows' module, its menu entry, its icon in every size, its AppStream
# metainfo, its manual page and Debian's copyright and changelog, each file validated by the
# tool its format has.
#
#   check_install_tree.sh <build folder> <app id>
# Exits 77 (skipped) when a validation tool is missing outside CI; in CI every tool must be there.
set -euo pipefail
build=$1
app_id=$2

tools=(desktop-file-validate appstreamcli man file)
for tool in "${tools[@]}"; do
    if ! command -v "$tool" >/dev/null; then
        echo "$tool is missing: scripts/install-deps ci installs it"
        [[ "${CI:-}" == true ]] && exit 1
        exit 77
    fi
done

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
cmake --install "$build" --prefix "$root/usr" >/dev/null

failed=0
expect_file() {
    if [[ -f "$root/usr/$1" ]]; then echo "ok      $1"; else echo "MISSING $1"; failed=1; fi
}
expect_file bin/vellorin
[[ -x "$root/usr/bin/vellorin" ]] || { echo "bin/vellorin is not executable"; failed=1; }
expect_file lib/vellorin/modules/vellorin-windows.so
expect_file "share/applications/$app_id.desktop"
expect_file "share/metainfo/$app_id.metainfo.xml"
expect_file share/man/man1/vellorin.1.gz
expect_file share/doc/vellorin/copyright
expect_file share/doc/vellorin/changelog.gz
expect_file share/icons/hicolor/scalable/apps/vellorin.svg
for size in 16 22 24 32 48 64 128 256; do
    png="share/icons/hicolor/${size}x${size}/apps/vellorin.png"
    expect_file "$png"
    if [[ -f "$root/usr/$png" ]] && ! file "$root/usr/$png" | grep -q "PNG image data, $size x $size"; then
        echo "$png is not a $size x $size PNG"
        failed=1
    fi
done

echo "--- desktop-file-validate"
desktop-file-validate "$root/usr/share/applications/$app_id.desktop" || failed=1
# The entry starts the installed program and names the installed icon.
grep -qx "Exec=vellorin" "$root/usr/share/applications/$app_id.desktop" || failed=1
grep -qx "Icon=vellorin" "$root/usr/share/applications/$app_id.desktop" || failed=1
# The windows' X11 class, by which a dock ties them to the entry.
grep -qx "StartupWMClass=vellorin" "$root/usr/share/applications/$app_id.desktop" || failed=1

echo "--- appstreamcli validate --no-net"
appstreamcli validate --no-net --pedantic "$root/usr/share/metainfo/$app_id.metainfo.xml" || failed=1
grep -q "<screenshot type=\"default\">" "$root/usr/share/metainfo/$app_id.metainfo.xml" || failed=1
grep -q "<release version=\"" "$root/usr/share/metainfo/$app_id.metainfo.xml" || failed=1

echo "--- man -l"
warnings=$(MANWIDTH=80 man --warnings -E UTF-8 -l "$root/usr/share/man/man1/vellorin.1.gz" 2>&1 >/dev/null)
if [[ -n "$warnings" ]]; then
    echo "$warnings"
    failed=1
fi
MANWIDTH=80 man -E UTF-8 -l "$root/usr/share/man/man1/vellorin.1.gz" | grep -qE "vellorin +- back up and restore" || failed=1

echo "--- the installed program"
"$root/usr/bin/vellorin" --version | grep -q "^Vellorin " || failed=1
# The window's start, from the installed module: without a display it says so.
no_display=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$root/usr/bin/vellorin" 2>&1 ||
    true)
grep -q "needs a graphical desktop" <<<"$no_display" || { echo "$no_display"; failed=1; }

exit $failed
