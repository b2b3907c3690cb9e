# Shared by scripts/play and scripts/test: Debian packages, configure and build.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

PACKAGES=(
  build-essential g++ cmake ninja-build pkg-config
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev
  nlohmann-json3-dev libsqlite3-dev sqlite3 libcurl4-openssl-dev libspdlog-dev libcpp-httplib-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev ccache lld clang-19 libclang-rt-19-dev
  fonts-dejavu-core fonts-noto-color-emoji
)

# Installs the packages that are missing, and only then touches apt.
ensure_packages() {
  local missing=()
  local p
  for p in "${PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$p")
    fi
  done
  if [ ${#missing[@]} -eq 0 ]; then
    return 0
  fi
  echo "Installing: ${missing[*]}"
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# configure_and_build PRESET [targets...]: incremental configure and build.
configure_and_build() {
  local preset="$1"; shift
  cd "$ROOT"
  local launcher=()
  if command -v ccache >/dev/null 2>&1; then
    # Paths inside the tree are hashed relative to it, so clones and worktrees share one cache.
    export CCACHE_BASEDIR="$ROOT" CCACHE_NOHASHDIR=1 CCACHE_SLOPPINESS="${CCACHE_SLOPPINESS:-pch_defines,time_macros}"
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  fi
  # DUNMERE_PCH=OFF where several checkouts share one cache: precompiled headers differ per checkout,
  # so without them an object compiled in one checkout is a cache hit in every other.
  if [ -n "${DUNMERE_PCH:-}" ]; then
    launcher+=("-DDUNMERE_PCH=$DUNMERE_PCH")
  fi
  if [ ! -f "build/$preset/build.ninja" ]; then
    cmake --preset "$preset" "${launcher[@]}" >/dev/null
  elif [ CMakePresets.json -nt "build/$preset/CMakeCache.txt" ] ||
       { [ ${#launcher[@]} -gt 0 ] && ! grep -q '^CMAKE_CXX_COMPILER_LAUNCHER' "build/$preset/CMakeCache.txt"; } ||
       { [ -n "${DUNMERE_PCH:-}" ] && ! grep -q "^DUNMERE_PCH:BOOL=$DUNMERE_PCH\$" "build/$preset/CMakeCache.txt"; }; then
    cmake --preset "$preset" "${launcher[@]}" >/dev/null
  fi
  # When a preset's compiler changes, CMake deletes the tree's cache and configures again without the
  # preset's settings (no build type, no sanitizers); every preset sets a build type, so a tree without
  # one is configured afresh.
  if ! grep -q '^CMAKE_BUILD_TYPE:STRING=.' "build/$preset/CMakeCache.txt"; then
    rm -rf "build/$preset/CMakeCache.txt" "build/$preset/CMakeFiles"
    cmake --preset "$preset" "${launcher[@]}" >/dev/null
  fi
  # DUNMERE_JOBS caps the build where several builds share one machine.
  cmake --build --preset "$preset" -j "${DUNMERE_JOBS:-$(nproc)}" "$@"
}

# developer_server_content DATA_DIR TARGET: a copy of the back end's content in TARGET whose remote
# configuration lists the device of DATA_DIR as a developer device (the start-up benchmark does the same
# for its own device). The device's ids are made here, in the game's form, when the game has not made them.
developer_server_content() {
  local data_dir="$1" target="$2"
  local device="$data_dir/device.json"
  if [ ! -f "$device" ]; then
    printf '{"uniqueId": "%s", "advertisingId": "%s"}\n' "$(cat /proc/sys/kernel/random/uuid)" \
      "$(cat /proc/sys/kernel/random/uuid)" > "$device"
  fi
  local id
  id=$(sed -n 's/.*"uniqueId": *"\([0-9a-fA-F-]*\)".*/\1/p' "$device" | head -n 1)
  if [ -z "$id" ]; then echo "No device id in $device"; return 1; fi
  rm -rf "$target"
  cp -r "$ROOT/content/server" "$target"
  sed -i "s#\"developerDeviceIds\": \"\[\]\"#\"developerDeviceIds\": \"[\\\\\"$id\\\\\"]\"#" "$target/remote-config.json"
}
