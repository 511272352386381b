#!/bin/bash
# Bakes one score (.abc) or one recipe (.sound) to Ogg Vorbis. content/sound/README.md describes both.
# usage: bake_audio.sh SOUNDFONT SOURCE OUTPUT
set -Eeuf -o pipefail
export LC_ALL=C

soundfont=$1 source=$2 output=$3
readonly rate=44100
readonly ceiling_db=-2   # Leaves the encoder room to overshoot.
readonly overlap=2       # Seconds over which the two ends of a bed are blended.

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
trap 'fail "cannot be baked"' ERR

fail() { echo "$source: $*" >&2; exit 1; }
calc() { awk "BEGIN { print $* }"; }
# Repeatable, and without dither, so that the same source gives the same file.
run_sox() { sox -R -D -V1 "$@"; }
# The statistics pass over the first quarter of a second, which for a click is all of it, hence the padding.
measure() { run_sox "$1" -n pad 0.25 stats 2>&1 | awk -v row="$2" 'index($0, row) == 1 { print $4 }'; }

# render_score SCORE WAV
render_score() {
  local report
  report=$(abc2midi "$1" -o "$work/score.mid")
  if grep -E '^(Error|Warning)' <<<"$report" >&2; then fail "has faulty notes"; fi
  fluidsynth -niq -g 0.3 -r $rate -O float -o synth.dynamic-sample-loading=1 -o synth.chorus.active=0 \
    -o synth.reverb.room-size=0.6 -o synth.reverb.damp=0.4 -o synth.reverb.width=0.9 -o synth.reverb.level=0.6 \
    -F "$2" "$soundfont" "$work/score.mid" >/dev/null
}

# Cuts the mix at SECONDS and lays what rings on over its beginning, so that the loop has no seam.
fold() {
  run_sox "$work/mix.wav" "$work/head.wav" pad 0 "$1" trim 0 "$1"
  run_sox "$work/mix.wav" "$work/tail.wav" pad 0 "$1" trim "$1" "$1"
  run_sox -m -v 1 "$work/head.wav" -v 1 "$work/tail.wav" "$work/mix.wav"
}

# Applies SoX effects to the mix.
shape() {
  run_sox "$work/mix.wav" "$work/shaped.wav" "$@"
  mv "$work/shaped.wav" "$work/mix.wav"
}

# encode ROW DB: brings the given row of SoX's statistics to DB, or as near as the ceiling allows.
encode() {
  local level peak
  level=$(measure "$work/mix.wav" "$1")
  peak=$(measure "$work/mix.wav" "Pk lev dB")
  [[ $peak != -inf ]] || fail "is silent"
  local wanted="($2 - ($level))" allowed="($ceiling_db - ($peak))"
  mkdir -p "$(dirname "$output")"
  run_sox "$work/mix.wav" -C 6 "$output" gain "$(calc "($wanted < $allowed ? $wanted : $allowed)")"
}

bake_score() {
  local seconds
  seconds=$(awk '$1 == "%" && $2 == "loop" { print $3 }' "$source")
  [[ $seconds ]] || fail "has no '% loop SECONDS' line"
  render_score "$source" "$work/mix.wav"
  shape highpass 35
  fold "$seconds"
  encode "RMS lev dB" -26
}

layers=()

# add_layer START PEAK_DB: adds raw.wav to the layers. They are kept 12 dB down so that their sum cannot clip.
add_layer() {
  local file=$work/layer_${#layers[@]}.wav
  run_sox "$work/raw.wav" "$file" channels 1 highpass 25 gain -n "$(calc "$2 - 12")" pad "$1"
  layers+=(-v 1 "$file")
}

# synth_layer START PEAK_DB SYNTH_ARGUMENTS...
synth_layer() {
  run_sox -r $rate -c 1 -n -e float -b 32 "$work/raw.wav" synth "${@:3}"
  add_layer "$1" "$2"
}

# notes_layer START PEAK_DB PROGRAM NOTES_A_SECOND NOTES...
notes_layer() {
  printf 'X:1\nM:none\nL:1/4\nQ:1/4=%d\nK:C\n%%%%MIDI program %d\n%%%%MIDI nobeataccents\n%s z%d\n' \
    $(($4 * 60)) "$3" "${*:5}" "$4" >"$work/notes.abc"
  render_score "$work/notes.abc" "$work/raw.wav"
  add_layer "$1" "$2"
}

bake_recipe() {
  local words kind="" seconds=0
  while read -r -a words; do
    case ${words[0]:-#} in
      \#*) ;;
      effect | loop | bed) kind=${words[0]} seconds=${words[1]} ;;
      synth) synth_layer "${words[@]:1}" ;;
      notes) notes_layer "${words[@]:1}" ;;
      *) fail "has an unknown step '${words[0]}'" ;;
    esac </dev/null
  done <"$source"

  ((${#layers[@]} > 0)) || fail "has no layers"
  run_sox -r $rate -c 1 -n -e float -b 32 "$work/silence.wav" trim 0 "$(calc "$seconds + $overlap")"
  run_sox -m -v 1 "$work/silence.wav" "${layers[@]}" "$work/mix.wav"
  case $kind in
    effect)
      shape fade h 0.002 "$seconds" "$(calc "$seconds / 3")"
      encode "RMS Pk dB" -17
      ;;
    loop)
      fold "$seconds"
      encode "RMS Pk dB" -17
      ;;
    bed)
      shape fade q $overlap "$(calc "$seconds + $overlap")" $overlap
      fold "$seconds"
      encode "RMS lev dB" -33
      ;;
    *) fail "does not say whether it is an effect, a loop or a bed" ;;
  esac
}

if [[ $source == *.abc ]]; then bake_score; else bake_recipe; fi
