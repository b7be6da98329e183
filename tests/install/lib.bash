# Shared steps of the install checks: the build tree to install comes as the first argument,
# the version it must report in NH_VERSION; a scratch directory is removed on exit.
set -euo pipefail

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

build="${1:?usage: $0 BUILD_DIR}"
version="${NH_VERSION:?NH_VERSION must name the version the build reports}"
[ -f "$build/CMakeCache.txt" ] || fail "$build is not a configured build tree"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

need() {
    command -v "$1" >/dev/null || fail "$1 is not installed (scripts/install-deps.sh installs it)"
}

# png_size FILE: prints WIDTHxHEIGHT from the PNG header.
png_size() {
    local bytes
    bytes=$(od -An -tu1 -j16 -N8 "$1" | tr -s ' \n' ' ')
    read -r w1 w2 w3 w4 h1 h2 h3 h4 <<<"$bytes"
    echo "$(((w1 << 24) | (w2 << 16) | (w3 << 8) | w4))x$(((h1 << 24) | (h2 << 16) | (h3 << 8) | h4))"
}

# expect_version PROGRAM: the program runs and names itself and the build's version.
expect_version() {
    local out
    out=$("$1" --version) || fail "$1 --version failed"
    [ "$out" = "nighthush $version" ] || fail "$1 --version printed '$out', not 'nighthush $version'"
}
