# shellcheck shell=bash
# What ./play and ./check share. They set `root` to the checkout before they source this.
: "${root:?}"

install_missing_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian: install the like of tools/packages.txt yourself." >&2
        return
    fi
    local package missing=() as_root=()
    while read -r package; do
        dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed || missing+=("$package")
    done < <(grep -vE '^(#|$)' "$root/tools/packages.txt")
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# build PRESET TARGET...
build() {
    local preset=$1
    shift
    # Configuring each time costs a second, and renews the precompiled headers after a system upgrade.
    cmake -S "$root" --preset "$preset" --log-level=WARNING >/dev/null
    cmake --build "$root/build/$preset" --target "$@"
}
