#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what an installed
# client needs: the programs (with no library path into the build), the
# web-view module where the client looks for it, the desktop entry, the icon
# and the AppStream metadata (both validated), and the command line, which
# answers without a display; the package's system configuration file.
#
#   check_install.sh BUILD_DIR VERSION MODULE_DIR_FROM_BIN
set -euo pipefail

build="$1"
version="$2"
module_dir="$3"
prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null

failed=0
fail() { echo "FAIL: $*" >&2; failed=1; }

for file in bin/kestrova-wallet bin/kestrova-service bin/kestrova-keys \
  share/applications/bank.kestrova.Wallet.desktop \
  share/icons/hicolor/scalable/apps/bank.kestrova.Wallet.svg \
  share/metainfo/bank.kestrova.Wallet.metainfo.xml; do
  [ -f "$prefix/$file" ] || fail "$file is not installed"
done
[ -f "$prefix/bin/$module_dir/kestrova-webview.so" ] || fail "the web-view module is not in bin/$module_dir"

# Installed programs load only installed libraries: no search path into the build.
for file in bin/kestrova-wallet bin/kestrova-service bin/kestrova-keys "bin/$module_dir/kestrova-webview.so"; do
  [ -f "$prefix/$file" ] || continue
  if readelf -d "$prefix/$file" | grep -E 'R(UN)?PATH' | grep -q "$(cd "$build" && pwd)"; then
    fail "$file searches the build folder for libraries"
  fi
done

desktop-file-validate "$prefix/share/applications/bank.kestrova.Wallet.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$prefix/share/metainfo/bank.kestrova.Wallet.metainfo.xml" >/dev/null \
  || fail "appstreamcli validate"
grep -q "<release version=\"$version\"" "$prefix/share/metainfo/bank.kestrova.Wallet.metainfo.xml" \
  || fail "the metadata names no release $version"
for scheme in kestrova bitcoin pocketcoin; do
  grep -q "^MimeType=.*x-scheme-handler/$scheme;" "$prefix/share/applications/bank.kestrova.Wallet.desktop" \
    || fail "the desktop entry does not open $scheme: links"
done

# No display: the command line alone answers.
client="$prefix/bin/kestrova-wallet"
out="$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM= LANG=C.UTF-8 "$client" --version)" \
  || fail "--version exited with $?"
[ "$out" = "Kestrova Bank Wallet $version" ] || fail "--version printed '$out'"
env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM= LANG=C.UTF-8 "$client" --help | grep -q "bitcoin:" \
  || fail "--help does not name the links"
set +e
env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM= LANG=C.UTF-8 "$client" --no-such-option 2>"$prefix/error"
code=$?
set -e
[ "$code" = 2 ] || fail "an unknown option exited with $code, not 2"
grep -q "no-such-option" "$prefix/error" || fail "an unknown option is not named: $(cat "$prefix/error")"

# An install into a prefix leaves /etc alone; the package carries the system's
# service.ini as a configuration file.
[ ! -e "$prefix/etc" ] && [ ! -e "$prefix/bin/etc" ] || fail "an install into a prefix wrote a system file"
if command -v cpack >/dev/null && command -v dpkg-deb >/dev/null; then
  if ! (cd "$build" && cpack -G DEB -B "$prefix/package" >/dev/null 2>"$prefix/cpack.log"); then
    cat "$prefix/cpack.log" >&2
    fail "cpack -G DEB"
  fi
  deb="$(ls "$prefix"/package/kestrova-wallet_*.deb 2>/dev/null | head -n 1)"
  if [ -n "$deb" ]; then
    dpkg-deb --contents "$deb" >"$prefix/contents"
    grep -q ' ./etc/kestrova/service.ini$' "$prefix/contents" || fail "the package holds no /etc/kestrova/service.ini"
    dpkg-deb --ctrl-tarfile "$deb" | tar -xO ./conffiles >"$prefix/conffiles"
    grep -qx /etc/kestrova/service.ini "$prefix/conffiles" \
      || fail "/etc/kestrova/service.ini is no configuration file of the package"
  else
    fail "cpack made no package"
  fi
fi

if [ "$failed" = 0 ]; then
  echo "The installed layout, its metadata and the command line are as they should be."
else
  exit 1
fi
