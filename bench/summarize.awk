# Turns bench/run.sh's samples (figure, program, run, value; tab-separated) into the table of
# results: each figure as median (min-max) per program, Vantor's ratio to each baseline taken run
# by run (each run of Vantor against the baseline run beside it) and the target.
#   awk -F'\t' -v idle=SECONDS -v steady=SECONDS -v flips=FLIPS.tsv -f summarize.awk samples.tsv
# FLIPS.tsv holds one line per flip of a face seen from outside: program, round, milliseconds
# after the wall clock's second.

function sortnum(a, n,    i, j, t) {
    for (i = 2; i <= n; i++) {
        t = a[i]
        for (j = i - 1; j >= 1 && a[j] > t; j--) a[j + 1] = a[j]
        a[j + 1] = t
    }
}
function median(a, n) {
    return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
}
# "median (min-max)" of the values of fig for prog, with dec decimals; "-" when none.
function spread(fig, prog, dec,    a, n, r, fmt) {
    n = 0
    for (r in seen) if ((fig, prog, r) in value) a[++n] = value[fig, prog, r]
    if (n == 0) return "-"
    sortnum(a, n)
    fmt = "%." dec "f"
    return sprintf(fmt " (" fmt "-" fmt ")", median(a, n), a[1], a[n])
}
function ratio_median(fig, base,    a, n, r) {
    n = 0
    for (r in seen)
        if ((fig, "vantor", r) in value && (fig, base, r) in value && value[fig, base, r] != 0)
            a[++n] = value[fig, "vantor", r] / value[fig, base, r]
    if (n == 0) return ""
    sortnum(a, n)
    ratio_lo = a[1]; ratio_hi = a[n]
    return median(a, n)
}
function ratio(fig, base,    m) {
    m = ratio_median(fig, base)
    return m == "" ? "-" : sprintf("%.2f (%.2f-%.2f)", m, ratio_lo, ratio_hi)
}
# Runs in which the flag was 1, as "k of n".
function count(fig, prog,    n, k, r) {
    n = k = 0
    for (r in seen) if ((fig, prog, r) in value) { n++; k += value[fig, prog, r] }
    return n ? k " of " n : "-"
}
function runs(fig, prog,    n, r) {
    n = 0
    for (r in seen) if ((fig, prog, r) in value) n++
    return n
}
function largest(fig, prog,    m, r, v, found) {
    found = 0
    for (r in seen) if ((fig, prog, r) in value) {
        v = value[fig, prog, r]; if (v < 0) v = -v
        if (!found || v > m) m = v
        found = 1
    }
    return found ? m : ""
}

# A figure measured against the Qt floor, with target factor (0: none).
function row_ratio(fig, label, dec, factor,    m, verdict) {
    if (!((fig, "vantor") in any)) return
    verdict = "-"
    if (factor > 0) {
        m = ratio_median(fig, "qtfloor")
        verdict = m == "" ? "not measured" : (m <= factor ? "yes" : "**no**")
    }
    printf "| %s | %d | %s | %s | %s | %s | %s | %s | %s |\n", label, runs(fig, "vantor"), spread(fig, "vantor", dec),
        spread(fig, "qtfloor", dec), spread(fig, "xclock", dec), ratio(fig, "qtfloor"),
        ratio(fig, "xclock"), (factor > 0 ? sprintf("<= %g x Qt floor", factor) : "-"), verdict
}
# A figure with a target of its own (limit), judged on Vantor's median.
function row_abs(fig, label, dec, limit,    a, n, r, m, verdict) {
    if (!((fig, "vantor") in any)) return
    n = 0
    for (r in seen) if ((fig, "vantor", r) in value) a[++n] = value[fig, "vantor", r]
    sortnum(a, n)
    m = median(a, n)
    verdict = m <= limit ? "yes" : "**no**"
    printf "| %s | %d | %s | %s | %s | %s | %s | <= %g | %s |\n", label, n, spread(fig, "vantor", dec),
        spread(fig, "qtfloor", dec), spread(fig, "xclock", dec), ratio(fig, "qtfloor"),
        ratio(fig, "xclock"), limit, verdict
}
# Median / 99th percentile / maximum of a program's flips, pooled over all rounds.
function flipstats(prog,    a, n, i, p99) {
    n = 0
    for (i = 1; i <= nflips; i++) if (flipprog[i] == prog) a[++n] = flipms[i]
    if (n == 0) { flipcount = 0; flipmax = 0; return "-" }
    sortnum(a, n)
    p99 = a[int(0.99 * (n - 1)) + 1]
    flipmedian = median(a, n); flip99 = p99; flipcount = n; flipmax = a[n]
    return sprintf("%.1f / %.1f / %.1f", flipmedian, p99, a[n])
}
function row_latency(fig, label,    m, verdict) {
    m = largest(fig, "vantor")
    verdict = m == "" ? "not measured" : (m <= 1000 ? "yes" : "**no**")
    printf "| %s | %d | %s | %s | - | - | - | every alert <= 1000 ms | %s |\n", label,
        runs(fig, "vantor"), spread(fig, "vantor", 1), spread(fig, "qtfloor", 1), verdict
}

{
    value[$1, $2, $3] = $4
    seen[$3] = 1
    any[$1, $2] = 1
}

END {
    nflips = 0
    if (flips != "")
        while ((getline line < flips) > 0) {
            split(line, f, "\t")
            nflips++; flipprog[nflips] = f[1]; flipms[nflips] = f[3]
        }
    print "| Figure | Runs | Vantor | Qt floor | xclock | Vantor / Qt floor | Vantor / xclock | Target | Met |"
    print "|---|---|---|---|---|---|---|---|---|"
    row_ratio("cpu_pct", "Idle CPU, seconds shown, colours on: % of one core", 4, 0.30)
    row_ratio("cpu_pct_default", "Idle CPU, default options (seconds hidden, colours on): % of one core", 4, 0.03)
    row_ratio("instr_s", "Instructions per idle second, seconds shown (callgrind)", 0, 0.45)
    row_ratio("cpu_ms", "CPU time a " idle " s idle span, seconds shown, ms", 2, 0)
    row_ratio("cpu_ms_default", "CPU time a " idle " s idle span, default options, ms", 2, 0)
    row_abs("runs_s", "Main-thread runs a second, seconds shown", 2, 2)
    row_abs("runs_min_default", "Main-thread runs a minute, default options", 1, 4)
    row_abs("paints_min", "Label paints a minute, seconds shown", 1, 62)
    row_ratio("paints_min_default", "Label paints a minute, default options", 1, 0)
    row_ratio("xserver_ms", "X server CPU a minute, seconds shown, ms", 2, 0)
    row_ratio("xserver_ms_default", "X server CPU a minute, default options, ms", 2, 0)
    if (nflips > 0) {
        v = flipstats("vantor"); vm = flipmedian; v99 = flip99; vn = flipcount
        printf "| Second flip after the true second (seen from outside), ms: median / 99th percentile / maximum | %d flips | %s | %s | %s | - | - | median <= 5, 99th percentile <= 20 | %s |\n",
            vn, v, flipstats("qtfloor"), flipstats("xclock"), (vm <= 5 && v99 <= 20) ? "yes" : "**no**"
        v = flipstats("vantor_default")
        if (v != "")
            printf "| Changes of the face with the default options (minute, colour) after their second, ms: median / 99th percentile / maximum | %d changes | %s | - | - | - | - | every change <= 20 | %s |\n",
                flipcount, v, flipmax <= 20 ? "yes" : "**no**"
    }
    row_ratio("startup_ms", "Start-up to the first mapped window, ms", 1, 0.95)
    row_ratio("firstpaint_ms", "Start-up to the first painted pixels, ms", 1, 1.0)
    if (("firstframe_same", "vantor") in any) {
        k = count("firstframe_same", "vantor")
        split(k, kn, " of ")
        printf "| First painted frame identical to the window a second later (right fonts at once) | %d | %s | - | - | - | - | in every run | %s |\n",
            runs("firstframe_same", "vantor"), k, kn[1] == kn[2] ? "yes" : "**no**"
    }
    row_ratio("peak_mib", "Peak resident memory (VmHWM), MiB", 2, 1.0)
    row_ratio("steady_mib", "Resident memory after " steady " s (VmRSS), MiB", 2, 0)
    row_ratio("libs", "Shared libraries mapped", 0, 0)
    if (("multimedia", "vantor") in any) {
        k = count("multimedia", "vantor")
        printf "| libQt6Multimedia mapped before the first sound | %d | %s | %s | %s | - | - | in no run | %s |\n",
            runs("multimedia", "vantor"), k, count("multimedia", "qtfloor"), count("multimedia", "xclock"), k ~ /^0 of/ ? "yes" : "**no**"
    }
    if (("multimedia_after_sound", "vantor") in any)
        printf "| libQt6Multimedia mapped after the alert's sound (the probe's control) | %d | %s | - | - | - | - | - | - |\n",
            runs("multimedia_after_sound", "vantor"), count("multimedia_after_sound", "vantor")
    if (("reminder_ms", "vantor") in any)
        row_latency("reminder_ms", "1-minute reminder: alert mapped after due, ms")
    else
        print "| 1-minute reminder: alert mapped after due, ms | 0 | not measured | | | | | every alert <= 1000 ms | not measured |"
    if (("sleep_ms", "vantor") in any)
        row_latency("sleep_ms", "Armed, then a simulated 1-hour sleep: alert mapped after waking, ms")
    else
        print "| Armed, then a simulated 1-hour sleep: alert mapped after waking, ms | 0 | not measured | | | | | every alert <= 1000 ms | not measured |"
}
