#!/usr/bin/env bash
# Writes the [service] section of the client's settings file so that the client
# talks to the bundled local service and trusts its CA. Other sections stay.
set -euo pipefail
ca_file="$1"
documents="$(xdg-user-dir DOCUMENTS 2>/dev/null || true)"
[ -n "$documents" ] && [ "$documents" != "$HOME" ] || documents="$HOME/Documents"
mkdir -p "$documents"
ini="$documents/kestrovabank.ini"
tmp="$(mktemp "$documents/.kestrovabank.XXXXXX")"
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
