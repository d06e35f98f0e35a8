#!/usr/bin/env bash
# The layers of docs/architecture.md, checked on the sources: every include of the program's own
# headers points down (or sideways within a folder), and the layers below the windows include no
# Qt header; nor does the command line, nor the part of app/ that bin/vellorin holds (main() up to
# the window, which links no Qt library).
#
#   check_layers.sh <src folder>
set -euo pipefail
src=$1

# folder: the folders whose headers it may include (app/ may include every folder).
declare -A allowed=(
    [platform]="platform"
    [platform/wine]="platform platform/wine"
    [platform/wine/registry]="platform platform/wine platform/wine/registry"
    [registry_agent]="platform registry_agent"
    [engine]="platform registry_agent engine"
    [ui]="platform registry_agent engine ui"
    [cli]="platform registry_agent engine cli"
)
without_qt="platform platform/wine platform/wine/registry registry_agent engine cli"
# The files of app/ in bin/vellorin; the window's start (startup, windows_entry) is the module's.
console_app="main.cpp program.h program.cpp operation_command.h operation_command.cpp
    prefix_environment.h prefix_environment.cpp real_platform.h windows_module.h windows_module.cpp"

faults=0
for folder in "${!allowed[@]}"; do
    for file in "$src/$folder"/*.h "$src/$folder"/*.cpp; do
        [[ -e "$file" ]] || continue
        while IFS= read -r included; do
            dir=${included%/*}
            [[ "$dir" == "$included" ]] && dir=.
            if [[ " ${allowed[$folder]} " != *" $dir "* ]]; then
                echo "${file#"$src"/}: includes \"$included\", outside what $folder/ may use"
                faults=$((faults + 1))
            fi
        done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file")
    done
done
for folder in $without_qt; do
    for file in "$src/$folder"/*.h "$src/$folder"/*.cpp; do
        [[ -e "$file" ]] || continue
        if grep -Eq '^[[:space:]]*#[[:space:]]*include[[:space:]]*<Q' "$file"; then
            echo "${file#"$src"/}: includes a Qt header below the windows"
            faults=$((faults + 1))
        fi
    done
done
for name in $console_app; do
    file="$src/app/$name"
    if [[ ! -e "$file" ]]; then
        echo "app/$name: listed as part of the program without Qt, but not there"
        faults=$((faults + 1))
    elif grep -Eq '^[[:space:]]*#[[:space:]]*include[[:space:]]*<Q' "$file"; then
        echo "app/$name: includes a Qt header in the program's part without Qt"
        faults=$((faults + 1))
    fi
done
if ((faults > 0)); then
    echo "$faults include(s) against the layers (docs/architecture.md)"
    exit 1
fi
