# Sourced by the scripts that build: sets `jobs`, how many compilers and tests run at once. KELVARO_JOBS keeps a
# build to part of a machine that is shared; unset, every core is used.
jobs=${KELVARO_JOBS:-$(nproc)}
if ! [[ $jobs =~ ^[1-9][0-9]{0,3}$ ]]; then
  echo "KELVARO_JOBS: expected a number of jobs from 1 to 9999, not \"${jobs:0:40}\"" >&2
  exit 1
fi
