#!/usr/bin/env bash
# Runs the commands of README.md as they are written there: every ```sh block,
# in order, each from the top folder of a scratch copy of the clone (the
# program, the install script and tex/ linked in), with a home folder of its
# own. The lines of the set-up script are left out: it is what runs this.
#   readme_commands.sh README BUILD_DIR SOURCE_DIR
set -euo pipefail
readme=$1 build=$2 source=$3
for tool in latex dvips ps2pdf; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIPPED: $tool is not installed"
    exit 0
  fi
done

scratch=$(mktemp -d "${TMPDIR:-/tmp}/velmora-readme-XXXXXX")
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/clone/build" "$scratch/home"
ln -s "$build/velmora" "$build/cmake_install.cmake" "$scratch/clone/build/"
ln -s "$source/tex" "$scratch/clone/tex"

# The blocks, each as one script; a line that is only a comment or the
# set-up script is not a command to run here.
blocks=$(awk '
  /^```sh$/ { inside = 1; n++; next }
  /^```/    { inside = 0; next }
  inside && $0 !~ /^scripts\/setup / { print n "\t" $0 }
' "$readme")
count=$(cut -f1 <<<"$blocks" | sort -u | wc -l)
if [ "$count" -lt 4 ]; then
  echo "README.md: expected the sample blocks, found $count" >&2
  exit 1
fi
for n in $(cut -f1 <<<"$blocks" | sort -un); do
  script=$(awk -F'\t' -v n="$n" '$1 == n { sub(/^[^\t]*\t/, ""); print }' <<<"$blocks")
  echo "--- block $n:"
  echo "$script"
  if ! (cd "$scratch/clone" &&
        HOME="$scratch/home" PATH="$scratch/home/.local/bin:$PATH" bash -euo pipefail -c "$script") \
      >"$scratch/said" 2>&1; then
    cat "$scratch/said"
    echo "README.md: block $n failed" >&2
    exit 1
  fi
  cat "$scratch/said"
  # A command of the README runs as written: no program warns on the way
  # (dvips and Ghostscript about the paper, say). latex's notes on the
  # document itself are its log's business.
  if grep -Eqi '^[a-z0-9_]+: warning|^ *\*+ *warning' "$scratch/said"; then
    echo "README.md: block $n printed a warning" >&2
    exit 1
  fi
done

# What the README says the sample gives.
sample="$scratch/clone/build/sample"
for f in o5a12J.tex otv/otvo5a12J.tex otv/OT2o5a12J.tex o5a12J.dvi o5a12J.ps o5a12J.pdf; do
  [ -e "$sample/$f" ] || { echo "README.md: the sample has no $f" >&2; exit 1; }
done
# What the walk-through of the window gives, done without it.
walk="$scratch/home/Задания"
for f in 5a1C.pdf mathC.pdf vprC.dvi 5aIVT-21C.dvi o5a1C.pdf otv/otvo5a1C.tex otv/OT2o5a1C.tex \
    dat1/5/1.txt dat1/5/ИВТ-.txt; do
  [ -e "$walk/$f" ] || { echo "README.md: the walk-through has no $f" >&2; exit 1; }
done
# The students' copy and the key are one set: the same variants, the key
# with its answers.
end_document='\end{document}'
copy_size=$(( $(wc -c <"$walk/5a1C.tex") - ${#end_document} ))
[ "$(tail -c ${#end_document} "$walk/5a1C.tex")" = "$end_document" ] &&
  cmp -s -n "$copy_size" "$walk/5a1C.tex" "$walk/o5a1C.tex" &&
  grep -aqF 'input{otv/otvo5a1C.tex}' "$walk/o5a1C.tex" || {
  echo "README.md: the key o5a1C.tex is not the students' copy 5a1C.tex with answers" >&2
  exit 1
}
# The tickets print the date given; the colloquium writes the sheets asked for.
grep -aqF "$(iconv -f utf-8 -t cp1251 <<<'20 января 2027 г.')" "$walk/mathC.tex" || {
  echo "README.md: the tickets do not print their date" >&2
  exit 1
}
grep -aqF "$(iconv -f utf-8 -t cp1251 <<<'Вариант 3')" "$walk/vprC.tex" || {
  echo "README.md: the colloquium has no third sheet" >&2
  exit 1
}
# Where the set-up made the Cyrillic fonts for every account, latex made none
# for this new home folder.
local_tree=$(kpsewhich -var-value TEXMFLOCAL 2>/dev/null || true)
if [ -n "$local_tree" ] && [ -e "$local_tree/fonts/tfm/lh/lh-t2a/larm1200.tfm" ]; then
  made=$(find "$scratch/home" -name '*.tfm' 2>/dev/null | head -3)
  if [ -n "$made" ]; then
    echo "README.md: latex made fonts on a new account: $made" >&2
    exit 1
  fi
fi
if command -v pdfinfo >/dev/null; then
  # A4: 595 x 842 pt (US Letter would be 612 x 792).
  pdfinfo "$sample/o5a12J.pdf" | grep -Eq '^Page size: +595(\.[0-9]+)? x 842' || {
    echo "README.md: the sample PDF is not A4" >&2
    pdfinfo "$sample/o5a12J.pdf" >&2
    exit 1
  }
fi
echo "README.md: every command ran"
