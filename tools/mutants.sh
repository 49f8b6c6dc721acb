#!/usr/bin/env bash
# Plants single-line faults one at a time and says which tests catch each.
#
#   tools/mutants.sh [--revision REV] [--jobs N] [--keep] [LIST...]
#
# Each LIST (default: tools/mutants/*.txt) holds faults in blocks separated by blank lines:
#     name: short-name-of-the-fault
#     file: path/from/the/repo/root.cpp
#     from: text that occurs exactly once in that file (a part of one line)
#     to: the text that replaces it
# Lines starting with '#' are comments. The tree is copied to a temporary folder (the working
# tree, or with --revision the committed tree of REV, the lists still read from here) and built
# there once, without the Qt parts unless a fault is planted in ui/ or app/; then each fault is written in, the build is brought up to date
# in the same build folder, every test runs (ctest), and the file is put back. It prints, for each
# fault, the tests that failed, then the survivors: the faults no test caught, and apart from
# them those caught only by the hash-like tests (the behaviour signature, the soak, the fuzz
# corpus replays), which say that something changed but not what. A fault whose `from` text is
# not found once in its file is stale. Exits 0 when a named test catches every fault, else 1.
# --jobs N builds and tests on N cores (default: $KORVANI_JOBS, else 6); --keep leaves the
# temporary folder for a look. On demand, not in CI: it takes about half a minute a fault.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
revision=""
jobs=${KORVANI_JOBS:-6}
keep=0
lists=()
while [[ $# -gt 0 ]]; do
  case $1 in
    --revision) revision=$2; shift 2 ;;
    --jobs) jobs=$2; shift 2 ;;
    --keep) keep=1; shift ;;
    -h|--help) sed -n '2,20p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    -*) echo "mutants.sh: unknown option $1 (see --help)" >&2; exit 2 ;;
    *) lists+=("$1"); shift ;;
  esac
done
if [[ ${#lists[@]} -eq 0 ]]; then
  lists=("$root"/tools/mutants/*.txt)
fi
for list in "${lists[@]}"; do
  [[ -f $list ]] || { echo "mutants.sh: no list $list" >&2; exit 2; }
done
# The tests that only compare a digest of whole games: they catch a change, not a fault.
hash_like=${KORVANI_HASH_LIKE_TESTS:-'^(arena\.signature|soak\..*|FuzzCorpus\..*)$'}

work=$(mktemp -d "${TMPDIR:-/tmp}/korvani-mutants.XXXXXX")
if [[ $keep -eq 0 ]]; then
  trap 'rm -rf "$work"' EXIT
else
  echo "keeping $work"
fi
src=$work/src
build=$work/build
mkdir -p "$src" "$work/pristine"

# The tree to plant faults in.
if [[ -n $revision ]]; then
  git -C "$root" archive "$revision" | tar -x -C "$src"
else
  (cd "$root" && git ls-files -z --cached --others --exclude-standard |
     tar --null --ignore-failed-read -T - -cf -) | tar -x -C "$src"
fi

build_tree() {
  cmake --build "$build" -j "$jobs" >"$work/build.log" 2>&1
}
run_tests() {
  rm -f "$build/Testing/Temporary/LastTestsFailed.log"
  (cd "$build" && ctest -j "$jobs" --timeout 120 >"$work/ctest.log" 2>&1) || true
  if [[ -f $build/Testing/Temporary/LastTestsFailed.log ]]; then
    cut -d: -f2- "$build/Testing/Temporary/LastTestsFailed.log"
  fi
}

# The Qt parts are built only when some fault is planted in them: they take longer to build and
# their suites longer to run.
gui=(-DKORVANI_GUI=OFF -DCMAKE_DISABLE_FIND_PACKAGE_Qt6=ON)
gui_note="no Qt"
if grep -hqE '^file: (ui|app)/' "${lists[@]}"; then
  gui=(-DKORVANI_GUI=ON)
  gui_note="with Qt, for the faults of the window layer"
  export QT_QPA_PLATFORM=offscreen
fi
echo "building ${revision:-the working tree} in $work ($gui_note)"
cmake -S "$src" -B "$build" -DCMAKE_BUILD_TYPE=Release "${gui[@]}" -DKORVANI_BENCH=OFF \
  -DKORVANI_CHECKS=ON -DKORVANI_WERROR=OFF >"$work/configure.log" 2>&1 ||
  { cat "$work/configure.log" >&2; exit 2; }
build_tree || { tail -40 "$work/build.log" >&2; exit 2; }
failing=$(run_tests)
if [[ -n $failing ]]; then
  echo "mutants.sh: the tree fails tests without any fault planted:" >&2
  echo "$failing" >&2
  exit 2
fi

# Counts the times FROM occurs in a file.
occurrences() {
  FROM=$1 perl -0777 -ne '$n = () = /\Q$ENV{FROM}\E/g; print $n' "$2"
}
# Writes TO in place of the one FROM of a file.
plant() {
  FROM=$1 TO=$2 perl -0777 -i -pe 's/\Q$ENV{FROM}\E/$ENV{TO}/' "$3"
}

survivors=()
hash_only=()
stale=()
unbuilt=()
caught=0
try_fault() {
  local name=$1 file=$2 from=$3 to=$4
  local path=$src/$file
  if [[ -z $name || -z $file || -z $from ]]; then
    echo "mutants.sh: a block without name, file or from near '$name'" >&2
    exit 2
  fi
  local found=0
  [[ -f $path ]] && found=$(occurrences "$from" "$path")
  if [[ $found -ne 1 ]]; then
    echo "$name: stale (the from text occurs $found times in $file)"
    stale+=("$name")
    return
  fi
  local started=$SECONDS
  cp -p "$path" "$work/pristine/saved"
  plant "$from" "$to" "$path"
  local failed="" built=1
  if build_tree; then
    failed=$(run_tests)
  else
    built=0
  fi
  cp "$work/pristine/saved" "$path"
  touch "$path"
  local took=$((SECONDS - started))
  if [[ $built -eq 0 ]]; then
    echo "$name: does not build (${took} s)"
    unbuilt+=("$name")
    return
  fi
  if [[ -z $failed ]]; then
    echo "$name: SURVIVES, no test failed (${took} s)"
    survivors+=("$name")
    return
  fi
  local named
  named=$(grep -Ev "$hash_like" <<<"$failed" || true)
  echo "$name: caught by $(paste -sd, - <<<"$failed" | sed 's/,/, /g') (${took} s)"
  if [[ -z $named ]]; then
    hash_only+=("$name")
  else
    caught=$((caught + 1))
  fi
}

for list in "${lists[@]}"; do
  echo "== $(basename "$list")"
  name="" file="" from="" to=""
  # The list is read on its own descriptor, so that the builds and tests a fault runs cannot
  # read it away.
  while IFS= read -r -u 3 line || [[ -n $line ]]; do
    case $line in
      '#'*) continue ;;
      'name: '*) name=${line#name: } ;;
      'file: '*) file=${line#file: } ;;
      'from: '*) from=${line#from: } ;;
      'to: '* | 'to:') to=${line#to:}; to=${to# } ;;
      '')
        if [[ -n $name ]]; then try_fault "$name" "$file" "$from" "$to"; fi
        name="" file="" from="" to=""
        ;;
      *) echo "mutants.sh: $list: a line of no field: $line" >&2; exit 2 ;;
    esac
  done 3<"$list"
  if [[ -n $name ]]; then try_fault "$name" "$file" "$from" "$to"; fi
done

echo
echo "== caught by a named test: $caught"
print_list() {
  local title=$1
  shift
  echo "== $title: $#"
  for item in "$@"; do echo "   $item"; done
}
print_list "survivors, caught by no test" "${survivors[@]}"
print_list "caught only by the hash-like tests" "${hash_only[@]}"
print_list "stale, the from text not found once" "${stale[@]}"
print_list "do not build" "${unbuilt[@]}"
[[ ${#survivors[@]} -eq 0 && ${#hash_only[@]} -eq 0 && ${#stale[@]} -eq 0 && ${#unbuilt[@]} -eq 0 ]]
