# Sourced by run.sh and test.sh: installs the Debian packages the build needs,
# only those missing, quietly when all are there.
vortana_packages=(cmake ninja-build g++ make googletest libgtest-dev libgmock-dev
                  libbenchmark-dev clang libclang-rt-14-dev
                  qt6-base-dev qt6-svg-dev fonts-dejavu-core)

vortana_install_missing() {
  local missing=()
  for p in "${vortana_packages[@]}" "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Instalando: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq >/dev/null
  $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}
