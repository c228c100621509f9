#!/usr/bin/env bash
# The resources of the kestrune.exe that is handed out, read back with
# icoutils' wrestool: the program icon at 16 to 256 pixels, each picture the
# very one the build renders from our SVG; the version information; the
# manifest (run as the player, per-monitor DPI awareness v2, common controls 6).
# Usage: resources.sh <kestrune.exe> <folder of kestrune-<size>.png> <version>
set -euo pipefail
exe=$1
png_dir=$2
version=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

echo "resources of $exe:"
wrestool --list "$exe" | sed 's/^/  /'

# Type 14 is the group icon: wrestool writes it out as a whole .ico file.
wrestool --extract --type=14 "$exe" >"$work/program.ico"
sizes=$(icotool --list "$work/program.ico" | sed -n 's/.*--width=\([0-9]*\).*/\1/p' | sort -n | xargs)
[[ $sizes == "16 24 32 48 64 128 256" ]] || fail "the icon's sizes are '$sizes'"
for size in $sizes; do
    icotool --extract --width="$size" --output="$work/icon-$size.png" "$work/program.ico"
    differing=$(compare -metric AE "$work/icon-$size.png" "$png_dir/kestrune-$size.png" null: 2>&1) || true
    [[ $differing == 0 ]] || fail "the ${size}px icon differs from kestrune-$size.png in $differing pixels"
done
echo "icon: $sizes px, each the rendered picture"

# Type 16 is the version information, 24 the manifest.
wrestool --extract --raw --type=16 "$exe" >"$work/version.bin"
wrestool --extract --raw --type=24 "$exe" >"$work/manifest.xml"
python3 - "$work/version.bin" "$work/manifest.xml" "$version" <<'PYTHON'
import struct, sys
import xml.etree.ElementTree as ET

version_info, manifest, version = open(sys.argv[1], "rb").read(), sys.argv[2], sys.argv[3]
def check(ok, what):
    if not ok:
        sys.exit("FAIL: " + what)

# VS_FIXEDFILEINFO follows its signature: the struct version, then the file
# and product versions as most and least significant 32-bit halves.
fixed = version_info.find(struct.pack("<I", 0xFEEF04BD))
check(fixed >= 0, "no fixed file information")
file_ms, file_ls, product_ms, product_ls = struct.unpack_from("<4I", version_info, fixed + 8)
parts = [int(p) for p in version.split(".")] + [0] * 4
expected = ((parts[0] << 16 | parts[1]), (parts[2] << 16 | parts[3]))
check((file_ms, file_ls) == expected and (product_ms, product_ls) == expected,
      f"file version {file_ms >> 16}.{file_ms & 0xFFFF}.{file_ls >> 16}.{file_ls & 0xFFFF}, not {version}")

# The strings are UTF-16: each name is followed, after padding, by its value.
text = version_info.decode("utf-16-le", errors="replace")
def value_of(name):
    start = text.find(name + "\0")
    check(start >= 0, f"no {name} in the version information")
    rest = text[start + len(name):].lstrip("\0")
    return rest[:rest.find("\0")]
for name, expected_value in [("ProductName", "Kestrune"), ("ProductVersion", version),
                             ("FileVersion", version), ("OriginalFilename", "kestrune.exe"),
                             ("FileDescription", "Twenty-one against the computer"),
                             ("CompanyName", "Kestrune developers")]:
    check(value_of(name) == expected_value, f"{name} is '{value_of(name)}', not '{expected_value}'")
check("Kestrune developers" in value_of("LegalCopyright"), "no copyright holder in LegalCopyright")
print("version information:", version, "·", value_of("LegalCopyright"))

root = ET.parse(manifest).getroot()  # Windows runs no program whose manifest is not well-formed
def texts(tag):
    return [element.text or "" for element in root.iter() if element.tag.endswith("}" + tag)]
def attributes(tag, name):
    return [element.get(name) for element in root.iter() if element.tag.endswith("}" + tag)]
check(attributes("requestedExecutionLevel", "level") == ["asInvoker"], "not run asInvoker")
check(texts("dpiAwareness") and texts("dpiAwareness")[0].split(",")[0].strip() == "PerMonitorV2",
      f"dpiAwareness is {texts('dpiAwareness')}")
check(texts("dpiAware") == ["true/pm"], f"dpiAware is {texts('dpiAware')}")
check("Microsoft.Windows.Common-Controls" in attributes("assemblyIdentity", "name")
      and "6.0.0.0" in attributes("assemblyIdentity", "version"), "no common controls 6")
print("manifest: asInvoker, PerMonitorV2, common controls 6")
PYTHON
echo PASS
