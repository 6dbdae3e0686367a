# Shared by ./play and ./test: installs what is missing and builds. Source it with $root set.

# install_packages NAME...: installs those that are not there yet, through sudo unless run as root.
install_packages() {
    local missing=() package
    for package in "$@"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    local as_root=()
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "Please install these packages as root, then try again: ${missing[*]}" >&2
            return 1
        fi
        as_root=(sudo)
    fi
    echo "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

install_listed_packages() {
    local packages
    mapfile -t packages < <(grep -v -e '^#' -e '^$' "$root/packages.txt")
    install_packages "${packages[@]}"
}

# configure DIR [CMAKE OPTION...]: prepares a build folder unless it is ready.
configure() {
    local dir=$1
    shift
    [[ -f $dir/build.ninja ]] || cmake -S "$root" -B "$dir" -G Ninja "$@" >/dev/null
}
