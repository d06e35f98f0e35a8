# The sets of desktop fonts that the GUI is tried under, for scripts that source this file:
#
#   dejavu             a fresh Debian 12 desktop: fonts-dejavu-core and fonts-dejavu-extra
#   dejavu-liberation  the same with fonts-liberation (Arial's widths) added
#
# make_font_set NAME FOLDER makes FOLDER/fonts (links to the font files of the set's Debian
# packages) and FOLDER/fonts.conf, a fontconfig configuration that holds that folder alone
# (fontconfig's usual rules from /etc/fonts/conf.d still apply), and prints the configuration's
# path for FONTCONFIG_FILE.

declare -A font_sets=(
    [dejavu]="fonts-dejavu-core fonts-dejavu-extra"
    [dejavu-liberation]="fonts-dejavu-core fonts-dejavu-extra fonts-liberation"
)
font_set_names=$(printf '%s\n' "${!font_sets[@]}" | sort)

make_font_set() {
    local name=$1 folder=$2
    mkdir -p "$folder/fonts" "$folder/cache"
    for package in ${font_sets[$name]}; do
        dpkg-query -L "$package" | grep -E '\.(ttf|otf|pfb|pcf\.gz)$' | while read -r file; do
            ln -sf "$file" "$folder/fonts/"
        done
    done
    cat > "$folder/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>$folder/fonts</dir>
  <cachedir>$folder/cache</cachedir>
  <include ignore_missing="yes">/etc/fonts/conf.d</include>
</fontconfig>
CONF
    echo "$folder/fonts.conf"
}
