#!/usr/bin/env bash
# Writes the client's service.ini, $XDG_CONFIG_HOME/kestrova/service.ini
# (readable by its owner only), so that the client talks to the bundled local
# service and trusts its CA. Other sections of the file stay.
set -euo pipefail
ca_file="$1"
umask 077
config="${XDG_CONFIG_HOME:-$HOME/.config}/kestrova"
mkdir -p "$config"
ini="$config/service.ini"
tmp="$(mktemp "$config/.service.XXXXXX")"
if [ -f "$ini" ]; then
  awk 'BEGIN{skip=0} /^\[/{skip=($0=="[service]")} !skip' "$ini" >"$tmp"
fi
cat >>"$tmp" <<INI
[service]
host=localhost
site=localhost:38008
price_btc=localhost:38008
price_pkoin=localhost:38008
fees_btc=localhost:38008
ca_file=$ca_file

INI
mv "$tmp" "$ini"
