#!/usr/bin/env bash
# korvani-arena --summarize (the first argument) over record files, in a scratch folder (the
# second argument): a run's records split in three files in any order (one of them gzipped, one
# on standard input) give the run's own tables; a cut file, a malformed line, a game read twice,
# a line no run writes, forged records, a file put together from compressed and plain parts, an
# interrupted run, a file with no games and runs that do not mix each give their message and
# status; GNU parallel over four seed ranges gives the table of one run over them all (skipped
# where GNU parallel is not installed).
set -euo pipefail
arena=$1
dir=$2
rm -rf "$dir"
mkdir -p "$dir"
cd "$dir"
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
jobs=4
records_only() { grep -E '^(game|first|move|pass|mated|end) ' "$1"; }
# A run's tables with the first line (its seed) and the last (its speed) cut off and the think
# times, which records do not hold, as the summary shows them.
run_tables() {
  sed -n '/^seed /,$p' "$1" | sed '1d;$d' |
    sed -E 's/( [ 0-9]{3}[0-9]\.[0-9]{3}){3}$/        -        -        -/'
}
summary_tables() { sed '1d;$d' "$1"; }
# Runs the summary; sets status, and leaves stdout and stderr in summary.out and summary.err.
summarize() {
  status=0
  "$arena" --summarize "$@" >summary.out 2>summary.err || status=$?
}

"$arena" --seed 11 --games 72 --rotate --record --jobs $jobs >run.out
run_tables run.out >run.tables
records_only run.out | awk '/^game /{n++} {print > ("part" (n % 3))}'
gzip -k part1
summarize part2 part1.gz - <part0
[ "$status" = 0 ] || fail "three parts: status $status: $(cat summary.err)"
# --record prints no line that says how its run ended: a note, and the records read as they are.
[ "$(cat summary.err)" = "korvani-arena: note: part2, part1.gz and - end without the line that says how the run ended (--record prints none; --record-file writes it): read as they stand" ] ||
  fail "three parts: $(cat summary.err)"
summary_tables summary.out >summary.tables
cmp -s run.tables summary.tables || fail "three parts: $(diff run.tables summary.tables)"
grep -qx "seeds 11..82" summary.out || fail "three parts: $(head -1 summary.out)"
grep -qx "72 games read from 3 files, each replayed, in [0-9.]* s" summary.out ||
  fail "$(tail -1 summary.out)"
# Lines ended by CR LF read as the same lines ended by LF.
sed 's/$/\r/' part0 >crlf
summarize crlf part1 part2
[ "$status" = 0 ] && summary_tables summary.out | cmp -s - run.tables || fail "CR LF: $(cat summary.err)"
# The whole output of the run, tables included, reads as its records.
summarize run.out
[ "$status" = 0 ] && summary_tables summary.out | cmp -s - run.tables || fail "the run's output"

first=$(awk 'NR == 1 { print $2 }' part0)  # the seed of part0's first game

# A cut file: the game it cuts is said, with its file and line, and left out.
head -n -3 part0 >cut
summarize part1 part2 cut
[ "$status" = 3 ] || fail "cut: status $status"
grep -q "^korvani-arena: cut:[0-9]*: the record of game [0-9]* (from line [0-9]*) is cut: the input ends before its end line; left out$" summary.err ||
  fail "cut: $(cat summary.err)"
grep -q "^games 71: " summary.out || fail "cut: $(grep '^games' summary.out)"

# A file cut inside a line: the game is cut, not malformed.
head -c -5 part0 >cut_line
summarize cut_line
[ "$status" = 3 ] || fail "cut inside a line: status $status"
grep -q "^korvani-arena: cut_line:[0-9]*: the record of game [0-9]* (from line [0-9]*) is cut: the input ends inside its line $(wc -l <part0); left out$" summary.err ||
  fail "cut inside a line: $(cat summary.err)"

# A malformed line: said, and its game left out; the rest are read.
awk 'NR == 5 { $4 = 12 } { print }' part0 >malformed
summarize malformed
[ "$status" = 3 ] || fail "malformed: status $status"
grep -q "^korvani-arena: malformed:5: the record of game $first (from line 1) has a malformed line (expected: move PLY SEAT FX FY TX TY P, the next ply); left out$" summary.err ||
  fail "malformed: $(cat summary.err)"
grep -q "^games 23: " summary.out || fail "malformed: $(grep '^games' summary.out)"

# A line of 4,095 bytes and then a NUL once read out of bounds and swallowed the next game: the
# line is refused with its file and line, and both games count.
{
  head -c 4095 /dev/zero | tr '\0' a
  printf '\0\n'
  "$arena" --seed 1 --games 2 --record --jobs 1
} >nul
summarize nul
[ "$status" = 3 ] || fail "NUL: status $status"
grep -qx "korvani-arena: nul:1: a line that no run writes: it holds the control byte 0x00" summary.err ||
  fail "NUL: $(cat summary.err)"
grep -q "^games 2: " summary.out || fail "NUL: $(grep '^games' summary.out)"

# Forged records: every end rewritten so that seat 1 wins. The replay leaves out each game whose
# places it changed, one message a game (ten said, then the count); --trust takes them all.
awk '$1 == "end" && $2 != "stopped" {
       line = "end 1"; for (i = 2; i <= 5; i++) if ($i != 1) line = line " " $i; print line; next }
     { print }' part0 >forged
changed=$(diff part0 forged | grep -c '^>' || true)
[ "$changed" -gt 10 ] || fail "forged: only $changed games changed"
summarize forged
[ "$status" = 3 ] || fail "forged: status $status"
[ "$(grep -c 'does not replay: its places are 1 .*; left out$' summary.err)" = 10 ] &&
  grep -qx "korvani-arena: $changed games left out in all" summary.err || fail "forged: $(cat summary.err)"
grep -q "^games $((24 - changed)): " summary.out || fail "forged: $(grep '^games' summary.out)"
summarize forged --trust
[ "$status" = 0 ] && grep -q "^games 24: " summary.out &&
  grep -qx "24 games read from 1 file, taken on trust, in [0-9.]* s" summary.out ||
  fail "forged, --trust: status $status: $(cat summary.err)"

# A file put together from compressed and plain parts cannot be read; nor can a binary file be
# taken for records.
cat part1.gz part0 >mixed.gz
cat part0 part1.gz >mixed
for file in mixed.gz mixed; do
  summarize "$file"
  [ "$status" = 2 ] && grep -q "^korvani-arena: cannot read $file: .* a record file is compressed or plain, not both$" summary.err ||
    fail "$file: status $status: $(cat summary.err)"
done

# A cut .gz: the game it cuts is said once, and counted once.
head -c -40 part1.gz >cut.gz
summarize cut.gz
[ "$status" = 3 ] && [ "$(grep -c 'left out$' summary.err)" = 1 ] &&
  grep -q "^korvani-arena: cut.gz:[0-9]*: the record of game [0-9]* (from line [0-9]*) is cut: the compressed data ends early; left out$" summary.err ||
  fail "cut.gz: status $status: $(cat summary.err)"
grep -q "^games 23: " summary.out || fail "cut.gz: $(grep '^games' summary.out)"

# A run's record file that says it was interrupted, and files with no games: each named,
# status 3, the games there are counted.
"$arena" --seed 5 --games 2 --record-file finished.gz --jobs 1 >/dev/null
zcat finished.gz | sed 's/^run finished after seed 6$/run interrupted after seed 6/' >interrupted
: >empty
gzip -c empty >empty.gz
head -c 4096 "$arena" >binary
summarize finished.gz
[ "$status" = 0 ] && [ ! -s summary.err ] || fail "finished.gz: status $status: $(cat summary.err)"
summarize interrupted empty empty.gz binary
[ "$status" = 3 ] || fail "interrupted and empty: status $status"
for said in "interrupted:[0-9]*: the run was interrupted after the game of seed 6: the games after it were not played" \
  "empty: no games in it" "empty.gz: no games in it" "binary: no games in it"; do
  grep -qx "korvani-arena: $said" summary.err || fail "interrupted and empty: no '$said' in $(cat summary.err)"
done
grep -q "^games 2: " summary.out || fail "interrupted: $(grep '^games' summary.out)"

# A game read twice: counted once.
summarize part0 part1 part0
[ "$status" = 3 ] || fail "twice: status $status"
grep -q "^korvani-arena: part0:1: game $first was read before; left out$" summary.err ||
  fail "twice: $(head -2 summary.err)"
grep -q "^games 48: " summary.out || fail "twice: $(grep '^games' summary.out)"

# Runs that do not make one table: one line, status 2, no table.
"$arena" --seed 500 --games 4 --rotate --record --mode doubles --jobs $jobs >doubles
"$arena" --seed 600 --games 4 --rotate --record --types 2,2,3,4 --jobs $jobs >other_strengths
"$arena" --seed 700 --games 4 --rotate --record --max-plies 20 --jobs $jobs >short_cap
for misfit in "doubles:of doubles among games of singles" \
  "other_strengths:of strengths [2-5,]* among games of strengths" \
  "short_cap:stopped at 20 plies among games that finished after"; do
  file=${misfit%%:*}
  summarize part0 "$file"
  [ "$status" = 2 ] || fail "$file: status $status"
  [ "$(wc -l <summary.err)" = 1 ] && grep -q "^korvani-arena: $file:[0-9]*: a game ${misfit#*:}.*: these runs do not make one table$" summary.err ||
    fail "$file: $(cat summary.err)"
  [ ! -s summary.out ] || fail "$file: a table of runs that do not mix"
done
summarize no_such_file
[ "$status" = 2 ] && grep -q "^korvani-arena: cannot read no_such_file: No such file or directory$" summary.err ||
  fail "a missing file: status $status: $(cat summary.err)"

# GNU parallel over four seed ranges of 24 games, each a file, then one summary.
if ! parallel --version 2>/dev/null | grep -q "GNU parallel"; then
  echo "summaries hold; GNU parallel is not installed: its seed ranges were not tried"
  exit 77
fi
"$arena" --seed 1 --games 96 --rotate --jobs $jobs >one_run
run_tables one_run >one_run.tables
seq 0 3 | parallel --will-cite -j 4 "'$arena' --seed \$((1 + {} * 24)) --games 24 --rotate --record --jobs 1 >range{}"
summarize range0 range1 range2 range3
[ "$status" = 0 ] || fail "parallel: status $status: $(cat summary.err)"
summary_tables summary.out | cmp -s - one_run.tables ||
  fail "parallel: $(summary_tables summary.out | diff one_run.tables -)"
echo "summaries hold, GNU parallel's seed ranges included"
