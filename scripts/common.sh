# What ./play, ./check and CI share. Source it from bash.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Installs the packages of packages.txt, and any given, that are missing. Without apt it can only name them.
install_packages() {
    local wanted missing=() package
    mapfile -t wanted < <(sed -E '/^\s*(#|$)/d' "$root/packages.txt")
    wanted+=("$@")

    if ! command -v apt-get >/dev/null; then
        if [ ! -d "$root/build" ]; then
            echo "There is no apt here. Install what matches these Debian packages: ${wanted[*]}" >&2
        fi
        return
    fi

    local installed
    installed=$(dpkg-query --show --showformat='${db:Status-Status} ${Package}\n')
    for package in "${wanted[@]}"; do
        grep -qxF "installed $package" <<<"$installed" || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    local as_root=(env DEBIAN_FRONTEND=noninteractive)
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null; then
            echo "As root, run: apt-get install ${missing[*]}" >&2
            return 1
        fi
        as_root=(sudo "${as_root[@]}")
    fi
    echo "Installing ${missing[*]}"
    # One unreachable third-party source fails the update, yet need not stop the installation.
    "${as_root[@]}" apt-get update -qq || true
    "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET]
build() {
    [ -f "$root/build/$1/build.ninja" ] || cmake -S "$root" --preset "$1" --log-level=WARNING
    ln -sfn "build/$1/compile_commands.json" "$root/compile_commands.json"
    cmake --build "$root/build/$1" --parallel "$(nproc)" --target "${2:-all}"
}
