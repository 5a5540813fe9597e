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

rms_between() {
  pulse_rms "$recording" "$1" "$(awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f", b - a }')"
}

# Checks that a sound asked for at `asked` is heard from `from` to `to`: RMS
# clearly above zero and at least ten times that of the 0.4 s before it was
# asked for, so that what is measured is not the tail of the sound before.
check() {
  local what=$1 asked=$2 from=$3 to=$4 rms earlier
  rms=$(rms_between "$from" "$to")
  earlier=$(rms_between "$(awk -v a="$asked" 'BEGIN { printf "%.3f", a - 0.4 }')" "$asked")
  if [ -z "$rms" ] || [ -z "$earlier" ]; then
    echo "FAIL: $what: no samples from $from s to $to s"
    failed=1
  elif awk -v r="$rms" -v e="$earlier" 'BEGIN { exit !(r > 0.01 && r > 10 * e) }'; then
    echo "ok: $what: RMS $rms from $from s to $to s, $earlier just before"
  else
    echo "FAIL: $what: RMS $rms from $from s to $to s, $earlier just before"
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

failed=0
# The spans leave room for the server's latency and the backends' start-up.
check "sound effect $(basename "$sound")" "$(at "$sound_start" 0)" "$(at "$sound_start" 100)" "$(at "$sound_end" -100)"
check "note 62 on the celesta" "$(at "$note_start" 0)" "$(at "$note_start" 0)" "$(at "$note_end" 300)"
check "spoken sentence" "$(at "$speech_start" 0)" "$(at "$speech_start" 0)" "$(at "$speech_start" 2500)"
exit $failed
