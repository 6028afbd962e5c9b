# shellcheck shell=bash
# What ./play and ./check share. They source it from the project's root.

step() { printf '\033[1m== %s\033[0m\n' "$*" >&2; }

# One job for each core, as far as the memory allows a compiler 1 GiB.
job_count() {
    local cores gibibytes
    cores=$(nproc)
    gibibytes=$(awk '/^MemTotal/ { print int($2 / 1048576) }' /proc/meminfo)
    echo $((gibibytes < 1 ? 1 : gibibytes < cores ? gibibytes : cores))
}
JOBS=${JOBS:-$(job_count)}

# build PRESET FOLDER [TARGET...]
build() {
    local preset=$1 folder=$2
    shift 2
    # The quick preset shares its folder with the default one.
    if [[ ! -f $folder/build.ninja ]] ||
        { [[ $preset == default ]] && ! grep -qx 'SLOTS_QUICK:BOOL=OFF' "$folder/CMakeCache.txt"; }; then
        cmake --preset "$preset" --log-level=WARNING >&2
    fi
    ninja -C "$folder" -j "$JOBS" "$@" >&2
}
