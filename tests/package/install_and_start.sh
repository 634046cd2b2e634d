#!/usr/bin/env bash
# Builds the .deb from a finished build tree, unpacks it into a temporary root (dpkg -x) and
# starts the unpacked game headless: it must read the content it was shipped with (a caption is
# changed in the unpacked copy and read back) and keep its save under the XDG data home.
#   install_and_start.sh BUILD_DIR
set -euo pipefail

build_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

(cd "$build_dir" && cpack -G DEB -B "$work/out" >"$work/cpack.log") || {
  cat "$work/cpack.log"
  exit 1
}
deb=$(find "$work/out" -maxdepth 1 -name '*.deb' | head -n 1)
[ -n "$deb" ] || { echo "no .deb was made"; exit 1; }

listing=$(dpkg-deb -c "$deb")
for path in ./usr/bin/gildedspires ./usr/share/gildedspires/settings.toml \
            ./usr/share/applications/gildedspires.desktop \
            ./usr/share/metainfo/io.github.gildedspires.GildedSpires.metainfo.xml \
            ./usr/share/icons/hicolor/48x48/apps/gildedspires.png \
            ./usr/share/icons/hicolor/128x128/apps/gildedspires.png; do
  grep -q " $path\$" <<<"$listing" || { echo "the package lacks $path"; exit 1; }
done
dpkg-deb -f "$deb" Depends | grep -q fonts-noto-core || { echo "no font dependency"; exit 1; }

root=$work/root
dpkg -x "$deb" "$root"
sed -i 's/^uibtnok,"button","확인","OK"/uibtnok,"button","확인","PackagedOK"/' \
  "$root/usr/share/gildedspires/DataBase/text.csv"

answers=$(printf 'call GetText uibtnok\nquit\n' |
  env -u XDG_DATA_HOME HOME="$work/home" XDG_DATA_HOME="$work/xdg" LANG=en_US.UTF-8 \
    "$root/usr/bin/gildedspires" console 2>"$work/stderr") || {
  cat "$work/stderr"
  exit 1
}
grep -qx 'OK PackagedOK' <<<"$answers" || {
  echo "the installed game did not read its own content: $answers"
  exit 1
}
[ -f "$work/xdg/gildedspires/prefs.xml" ] || { echo "no save under the XDG data home"; exit 1; }
[ ! -e "$work/home/.local/share/gildedspires" ] || { echo "saved beside HOME instead"; exit 1; }
echo "package installs and starts"
