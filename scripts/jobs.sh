# Sourced by the build and test scripts: how much work this machine takes at once.
#   build_jobs  compilers at once: one a core, as far as the free memory holds them
#   test_jobs   the ctest level: one a core, as far as the free memory holds them; an end-to-end
#               test (an X server, a window manager, the program, a sound server) counts as two
#               (its PROCESSORS), so at most about half the cores run those
# The cores are those this process may run on (nproc follows taskset); VANTOR_JOBS=N counts N
# instead, for a machine shared with other work.
if [ -n "${VANTOR_JOBS:-}" ]; then
    [[ $VANTOR_JOBS =~ ^[1-9][0-9]*$ ]] || { echo "VANTOR_JOBS must be a whole number above 0, not '$VANTOR_JOBS'" >&2; exit 2; }
    cores=$VANTOR_JOBS
else
    cores=$(nproc)
fi
# A compiler on a Qt Widgets file with the sanitizers takes up to about 1 GiB; a test, its
# servers included, about half of that.
mem_kib=$(awk '/^MemAvailable:/ {print $2}' /proc/meminfo 2>/dev/null)
mem_kib=${mem_kib:-0}
build_jobs=$((mem_kib / 1048576))
test_jobs=$((mem_kib / 524288))
((build_jobs > cores)) && build_jobs=$cores
((build_jobs < 1)) && build_jobs=1
((test_jobs > cores)) && test_jobs=$cores
((test_jobs < 1)) && test_jobs=1
unset mem_kib
