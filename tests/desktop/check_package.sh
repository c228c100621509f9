#!/usr/bin/env bash
# Builds the Debian package into a temporary folder and checks it: lintian
# reports no error or warning, the package holds exactly what `cmake --install`
# puts under /usr plus the Debian-only files (which that install leaves out),
# its dependencies were computed, and the menu entry's icon is in it.
# Usage: check_package.sh <build dir> <application id>
set -euo pipefail

build_dir=$1
app_id=$2
work=$(mktemp -d)
# cpack and `cmake --install` both rewrite the build folder's list of installed
# files, which a user may still need to remove an install under /usr/local.
manifest=$build_dir/install_manifest.txt
if [[ -f $manifest ]]; then cp -p "$manifest" "$work/manifest.saved"; fi
restore_manifest() {
    if [[ -f $work/manifest.saved ]]; then
        cp -p "$work/manifest.saved" "$manifest"
    else
        rm -f "$manifest"
    fi
}
trap 'restore_manifest; rm -rf "$work"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# The package, built the way `make package` builds it.
if ! cpack -G DEB --config "$build_dir/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log" >&2
    fail "cpack could not build the package"
fi
debs=("$work"/out/*.deb)
if ((${#debs[@]} != 1)) || [[ ! -f ${debs[0]} ]]; then
    fail "expected one .deb, found: ${debs[*]}"
fi
deb=${debs[0]}
echo "built $(basename "$deb")"

# Lintian: informational tags are shown, errors and warnings fail.
echo "--- lintian"
lintian_status=0
lintian --display-info --fail-on error,warning "$deb" || lintian_status=$?
echo "--- lintian exit status $lintian_status"
((lintian_status == 0)) || fail "lintian reported errors or warnings"

# Contents: the files and links of an install under /usr, plus the files only
# a Debian package carries, which a plain install leaves out.
debian_only=(/usr/share/doc/kestrune/changelog.gz /usr/share/doc/kestrune/copyright
    /usr/share/lintian/overrides/kestrune)
DESTDIR="$work/installed" cmake --install "$build_dir" --prefix /usr >/dev/null
(cd "$work/installed" && find . ! -type d | sed 's|^\./|/|' | sort) >"$work/installed.list"
for file in "${debian_only[@]}"; do
    if grep -qxF "$file" "$work/installed.list"; then
        fail "a plain install puts the Debian-only $file on the system"
    fi
done
printf '%s\n' "${debian_only[@]}" | sort -m - "$work/installed.list" >"$work/expected.list"
dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v '/$' | sed 's|^\./|/|' | sort >"$work/package.list"
if ! diff -u "$work/expected.list" "$work/package.list"; then
    fail "package contents differ from the install plus the Debian-only files (- expected, + package)"
fi
echo "contents: $(wc -l <"$work/package.list") files, the install's and ${#debian_only[@]} Debian-only"

# Dependencies come from dpkg-shlibdeps, so the Qt and C libraries are named.
depends=$(dpkg-deb --field "$deb" Depends)
echo "Depends: $depends"
for library in libc6 libqt6widgets6 libqt6gui6 libqt6core6 qt6-qpa-plugins libqt6sql6 libqt6sql6-sqlite; do
    grep -q "\b$library\b" <<<"$depends" || fail "Depends lacks $library"
done
[[ $(dpkg-deb --field "$deb" Section) == games ]] || fail "Section is not games"
# The Wayland platform plugin, for a native window in a Wayland session.
recommends=$(dpkg-deb --field "$deb" Recommends)
echo "Recommends: $recommends"
grep -q "\bqt6-wayland\b" <<<"$recommends" || fail "Recommends lacks qt6-wayland"

# The launcher's icon is installed under the name it gives.
dpkg-deb -x "$deb" "$work/extracted"
launcher="$work/extracted/usr/share/applications/$app_id.desktop"
[[ -f $launcher ]] || fail "no launcher $app_id.desktop"
icon=$(sed -n 's/^Icon=//p' "$launcher")
[[ -f "$work/extracted/usr/share/icons/hicolor/scalable/apps/$icon.svg" ]] ||
    fail "launcher icon $icon has no scalable SVG"
echo "PASS"
