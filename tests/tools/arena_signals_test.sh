#!/usr/bin/env bash
# Stops korvani-arena (the first argument) with SIGINT, SIGTERM and SIGHUP as a person, a batch
# system or a dropped connection would, in a scratch folder (the second argument), and checks
# what is left: every record line whole, the table of the finished games marked as interrupted,
# the status 128 + the signal. A second signal leaves the games under way and ends the run at
# once. A count (--perft) stopped so keeps the lines it finished, each flushed as it was.
set -euo pipefail
set -m  # background runs in their own process group, with SIGINT not ignored
arena=$1
dir=$2
mkdir -p "$dir"
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Waits until the file holds something, for a run that is under way.
await_output() {
  for _ in $(seq 300); do
    [ -s "$1" ] && return 0
    sleep 0.1
  done
  fail "no output in $1"
}

# The records (every line before "seed"): each game whole, from its game line to its end line.
# (Plain awk regular expressions, without counted repeats, for every awk.)
check_records() {
  awk '
    /^seed / { done = 1 }
    done { next }
    /^game [0-9]+ [12] [2-5] [2-5] [2-5] [2-5]$/ { if (open) bad = "a game inside a game"; open = 1; games++; next }
    /^first [1-4]$/ || /^move [0-9]+ [1-4] [0-9]+ [0-9]+ [0-9]+ [0-9]+ [01]$/ ||
    /^pass [0-9]+ [1-4]$/ || /^mated [1-4] [1-4]$/ {
      if (!open) bad = "a line outside a game"; next }
    /^end [1-4] [1-4] [1-4] [1-4]$/ || /^end stopped$/ { if (!open) bad = "an end outside a game"; open = 0; next }
    { bad = "a broken line: " $0 }
    END {
      if (open) bad = "a game with no end"
      if (bad) { print "BAD " bad; exit }
      print games + 0
    }' "$1"
}

for signal in INT TERM HUP; do
  out=$dir/$signal.out
  "$arena" --seed 1 --games 100000 --rotate --record --jobs 4 >"$out" 2>"$dir/$signal.err" &
  pid=$!
  await_output "$out"
  kill -s "$signal" "$pid"
  status=0
  wait "$pid" || status=$?
  want=$((128 + $(kill -l "$signal")))
  [ "$status" = "$want" ] || fail "SIG$signal: status $status, not $want: $(cat "$dir/$signal.err")"
  games=$(check_records "$out")
  case $games in BAD*) fail "SIG$signal: $games" ;; esac
  [ "$games" -gt 0 ] || fail "SIG$signal: no game recorded"
  grep -qx "interrupted by SIG$signal: the table holds the first $games of 100000 games" "$out" ||
    fail "SIG$signal: no interrupted mark for $games games: $(tail -12 "$out")"
  grep -q "^games $games: " "$out" || fail "SIG$signal: the table is not of the $games games"
done

# --think-times says when it was interrupted, after its lines.
out=$dir/think-times.out
"$arena" --seed 1 --games 100000 --rotate --think-times --jobs 4 >"$out" 2>"$dir/think-times.err" &
pid=$!
sleep 1
kill -s INT "$pid"
status=0
wait "$pid" || status=$?
[ "$status" = 130 ] && tail -1 "$out" | grep -q "^interrupted by SIGINT after [0-9]* of 100000 games$" &&
  grep -q "^games_s " "$out" || fail "--think-times: status $status: $(cat "$out")"

# A second signal: the one game under way (one that goes round in circles for some 20 seconds)
# is left, and the run ends at once with the table of the games finished, here none.
out=$dir/twice.out
"$arena" --seed 123456990 --types 5,3,4,2 --games 1 --max-plies 100000 --record >"$out" \
  2>"$dir/twice.err" &
pid=$!
sleep 0.5
kill -s INT "$pid"
sleep 0.5
kill -s INT "$pid"
start=$(date +%s)
status=0
wait "$pid" || status=$?
took=$(($(date +%s) - start))
[ "$status" = 130 ] || fail "twice: status $status: $(cat "$dir/twice.err")"
[ "$took" -le 5 ] || fail "twice: the run took $took s to end after the second signal"
grep -qx "interrupted by SIGINT twice, leaving the games under way: the table holds the first 0 of 1 games" \
  "$out" || fail "twice: $(cat "$out")"
games=$(check_records "$out")
[ "$games" = 0 ] || fail "twice: records: $games"
# --record-file FILE.gz, the run stopped by each signal: every game that ended is in the file,
# whole, and its last line says after which seed the run was interrupted; --summarize names the
# interrupted run (status 3) and prints the run's own tables.
run_tables() {
  sed -n '/^seed /,$p' "$1" | sed '1,2d;$d' |
    sed -E 's/( [ 0-9]{3}[0-9]\.[0-9]{3}){3}$/        -        -        -/'
}
for signal in INT TERM HUP; do
  file=$dir/$signal.gz
  out=$dir/$signal-file.out
  rm -f "$file"
  "$arena" --seed 1 --games 100000 --rotate --record-file "$file" --jobs 4 >"$out" 2>"$dir/$signal-file.err" &
  pid=$!
  await_output "$file"
  sleep 0.5
  kill -s "$signal" "$pid"
  status=0
  wait "$pid" || status=$?
  want=$((128 + $(kill -l "$signal")))
  [ "$status" = "$want" ] || fail "--record-file, SIG$signal: status $status, not $want: $(cat "$dir/$signal-file.err")"
  games=$(sed -n "s/^interrupted by SIG$signal: the table holds the first \([0-9]*\) of 100000 games$/\1/p" "$out")
  [ -n "$games" ] && [ "$games" -gt 0 ] || fail "--record-file, SIG$signal: $(head -3 "$out")"
  [ "$(zcat "$file" | tail -1)" = "run interrupted after seed $games" ] ||
    fail "--record-file, SIG$signal: last line $(zcat "$file" | tail -1), not after seed $games"
  recorded=$(zcat "$file" | sed '$d' | check_records /dev/stdin)
  [ "$recorded" = "$games" ] || fail "--record-file, SIG$signal: $recorded records for $games games"
  status=0
  "$arena" --summarize "$file" --jobs 4 >"$dir/$signal-summary.out" 2>"$dir/$signal-summary.err" || status=$?
  [ "$status" = 3 ] && [ "$(cat "$dir/$signal-summary.err")" = "korvani-arena: $file:$(zcat "$file" | wc -l): the run was interrupted after the game of seed $games: the games after it were not played" ] ||
    fail "--record-file, SIG$signal, summarized: status $status: $(cat "$dir/$signal-summary.err")"
  sed '1d;$d' "$dir/$signal-summary.out" | cmp -s - <(run_tables "$out") ||
    fail "--record-file, SIG$signal, summarized: $(sed '1d;$d' "$dir/$signal-summary.out" | diff - <(run_tables "$out"))"
done

# --perft with stdout in a file, on one thread and on several: the position and every --divide
# line finished in the first plies' order are there, then the line that says where it stopped;
# no progress on stderr, which is not a terminal.
for run in INT:1 TERM:2 HUP:3; do
  signal=${run%:*}
  out=$dir/perft-$signal.out
  "$arena" --perft 4 --seed 1 --from-ply 40 --divide --jobs "${run#*:}" >"$out" 2>"$dir/perft-$signal.err" &
  pid=$!
  for _ in $(seq 300); do
    [ "$(wc -l <"$out")" -ge 4 ] && break
    sleep 0.1
  done
  kill -s "$signal" "$pid"
  status=0
  wait "$pid" || status=$?
  want=$((128 + $(kill -l "$signal")))
  [ "$status" = "$want" ] || fail "perft, SIG$signal: status $status, not $want"
  [ ! -s "$dir/perft-$signal.err" ] || fail "perft, SIG$signal: stderr: $(cat "$dir/perft-$signal.err")"
  head -1 "$out" | grep -q '^position ' || fail "perft, SIG$signal: $(head -1 "$out")"
  finished=$(grep -cE '^([1-9][1-9]-[1-9][1-9]\+?|[PSRKG]\*[1-9][1-9]|pass) [0-9]+$' "$out" || true)
  [ "$finished" -ge 3 ] && [ "$(wc -l <"$out")" = $((finished + 2)) ] ||
    fail "perft, SIG$signal: $finished lines of first plies in: $(cat "$out")"
  tail -1 "$out" | grep -qx "interrupted by SIG$signal after $finished of 191 first plies: the count is not whole" ||
    fail "perft, SIG$signal: last line: $(tail -1 "$out")"
done
echo "signals: every record whole (--record-file's too), the interrupted tables marked, perft's finished lines kept"
