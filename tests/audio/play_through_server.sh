#!/usr/bin/env bash
# Plays a sound effect, a note and speech through the real audio backends into
# a private PulseAudio server, records the server's output and checks that
# each of them put real samples into the recording, in its own time span.
#   play_through_server.sh AUDIO_PROBE SOUND.wav
set -u
probe=$1
sound=$2
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../lib/pulse.sh"

for tool in pulseaudio pactl pacat parecord sox; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed (scripts/install-deps.sh --with-tests)"; exit 1; }
done

pulse_start || exit 1
recording=$PULSE_DIR/recording.wav
pulse_record_start "$recording" || exit 1
times=$(timeout 30 "$probe" "$sound")
status=$?
sleep 0.3
pulse_record_stop
if [ $status -ne 0 ]; then
  echo "FAIL: audio_probe ended with status $status"
  exit 1
fi

# Seconds into the recording of a time printed by the probe, plus an offset in ms.
at() {
  awk -v t="$1" -v offset="$2" -v start="$PULSE_RECORD_START_MS" 'BEGIN { printf "%.3f", (t + offset - start) / 1000 }'
}

failed=0
# RMS of the span [from, to) of the recording must be above (or, for silence,
# below) the limit.
check() {
  local what=$1 from=$2 to=$3 relation=$4 limit=$5 rms
  rms=$(pulse_rms "$recording" "$from" "$(awk -v a="$from" -v b="$to" 'BEGIN { printf "%.3f", b - a }')")
  if [ -z "$rms" ]; then
    echo "FAIL: $what: no samples from $from s to $to s"
    failed=1
  elif awk -v r="$rms" -v l="$limit" -v rel="$relation" 'BEGIN { exit !(rel == "above" ? r > l : r < l) }'; then
    echo "ok: $what: RMS $rms from $from s to $to s ($relation $limit)"
  else
    echo "FAIL: $what: RMS $rms from $from s to $to s, expected $relation $limit"
    failed=1
  fi
}

read -r _ sound_start sound_end <<<"$(grep '^sound ' <<<"$times")"
read -r _ note_start note_end <<<"$(grep '^note ' <<<"$times")"
read -r _ speech_start _ <<<"$(grep '^speech ' <<<"$times")"
if [ -z "${sound_start:-}" ] || [ -z "${note_start:-}" ] || [ -z "${speech_start:-}" ]; then
  echo "FAIL: the probe did not report its times: $times"
  exit 1
fi

# The spans leave room for the server's latency and the backends' start-up.
check "silence before anything plays" "$(at "$sound_start" -450)" "$(at "$sound_start" -100)" below 0.001
check "sound effect $(basename "$sound")" "$(at "$sound_start" 100)" "$(at "$sound_end" -100)" above 0.01
check "note 62 on the celesta" "$(at "$note_start" 150)" "$(at "$note_end" -50)" above 0.01
check "spoken sentence" "$(at "$speech_start" 300)" "$(at "$speech_start" 1500)" above 0.01
exit $failed
