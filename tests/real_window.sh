# What the tests of the real program in a real window share. The caller sets its trap on EXIT, which kills what it
# started and then removes "$XDG_DATA_HOME".
program=$1
# A data folder of its own, so that no save of the person running the tests is touched.
export XDG_DATA_HOME
XDG_DATA_HOME=$(mktemp -d)
# The desktop's own libraries keep memory until the process ends.
export ASAN_OPTIONS=detect_leaks=0
fail() { echo "FAILED: $*" >&2 && exit 1; }
