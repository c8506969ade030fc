# What every script shares; not run on its own. A script sets its usage text, then sources this:
#   usage="usage: scripts/NAME [--option]
#     --option   what it does"
#   source "$(dirname "$0")/lib.sh"
# After that the script stops at the first failing command and runs from the repository root.
#   cx_usage_error TEXT   TEXT and the usage on standard error, exit 2 (an unknown argument must
#                         never fall through to a normal run)
#   cx_help               the usage on standard output, exit 0 (for -h and --help)
#   jobs=$(cx_jobs)       the parallel job count: JOBS when set, else the number of cores
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

cx_name="scripts/$(basename "$0")"

cx_usage_error() {
  printf '%s: %s\n%s\n' "$cx_name" "$1" "${usage:-}" >&2
  exit 2
}

cx_help() {
  printf '%s\n' "${usage:-}"
  exit 0
}

cx_jobs() {
  local jobs=${JOBS:-$(nproc)}
  if ! [[ $jobs =~ ^[1-9][0-9]*$ ]]; then
    cx_usage_error "JOBS is '$jobs'; it must be a whole number of parallel jobs, 1 or more"
  fi
  echo "$jobs"
}
