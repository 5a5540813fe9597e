#!/usr/bin/env bash
# Turning pages, heard through a real audio server. Everything the program
# plays goes to a private PulseAudio server (reached through the
# XDG_RUNTIME_DIR that pulse.sh sets) and is recorded. The chime sounds as
# the window opens; ">" shows page 2 with its counter and caption and plays
# the page-forward sound; RANDOM shows another page and plays the random
# sound to its end, then a page-turn sound; a click on the caption speaks.
# The sounds are told apart by their lengths as the bundle's files have them.
set -euo pipefail
BUNDLE=$1
source "$(dirname "$0")/../lib/desktop.sh"
source "$(dirname "$0")/../lib/pulse.sh"
source "$(dirname "$0")/coloring_helpers.sh"
desktop_start
pulse_start || desktop_fail "no audio server"
# The libraries' stops may fail on a process that has already ended.
trap 'set +e; pulse_stop; desktop_stop' EXIT
BURSTS="$E2E_PY $(dirname "$0")/sound_bursts.py"
rec=$PULSE_DIR/recording.wav
pulse_record_start "$rec" || desktop_fail "the recording did not start"

# Seconds since the recording started.
now() { awk -v t="$(pulse_now_ms)" -v s="$PULSE_RECORD_START_MS" 'BEGIN { printf "%.2f\n", (t - s) / 1000 }'; }

# Length of a bundle sound's burst.
length_of() { $BURSTS --complete "$RESOURCES/$1" | awk '{ print $2 }' | head -n 1; }
chime=$(length_of aSound.wav) forward=$(length_of cSound.wav) back=$(length_of bSound.wav)
random=$(length_of eSound.wav) random_file=$(soxi -D "$RESOURCES/eSound.wav")

# Waits up to $2 seconds for at least $3 bursts heard after $1 s; leaves
# them in BURSTS_HEARD, one "start length" a line.
heard_after() {
  local deadline=$((SECONDS + $2))
  while :; do
    BURSTS_HEARD=$($BURSTS "$rec" "$1")
    [ "$(grep -c . <<<"$BURSTS_HEARD")" -ge "$3" ] && return 0
    [ $SECONDS -ge $deadline ] && return 1
    sleep 0.2
  done
}

# Whether length $1 is that of a sound of length $2, give or take 0.1 s.
about() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a >= b - 0.1 && a <= b + 0.1) }'; }

# The page the counter shows.
page_shown() { a11y texts | sed -n 's/^label\tPage \([0-9]*\) of 100\t.*/\1/p' | head -n 1; }

started=$(now)
app_start "$BUNDLE/Contents/MacOS/Glimmerpage"
window_named Glimmerpage >/dev/null || desktop_fail "the coloring window did not open"
heard_after "$started" 15 1 || desktop_fail "no chime was heard at start"
read -r at length <<<"$(head -n 1 <<<"$BURSTS_HEARD")"
about "$length" "$chime" || desktop_fail "the sound heard at start lasted ${length}s, the chime ${chime}s"
pactl list clients | grep -q "application.process.id = \"$APP_PID\"" ||
  desktop_fail "the program is not a client of the test's audio server"

extents_of "push button" "Next page" || desktop_fail "no > button"
pressed=$(now)
click_at $((X + W / 2)) $((Y + H / 2))
a11y wait-name "Page 2 of 100" 5 || desktop_fail "> did not show page 2: $(a11y texts)"
caption=$(caption_of 2)
a11y wait-name "$caption" 5 || desktop_fail "page 2 does not show its caption '$caption'"
heard_after "$pressed" 5 1 || desktop_fail "no sound after >"
read -r at length <<<"$(head -n 1 <<<"$BURSTS_HEARD")"
about "$length" "$forward" || desktop_fail "the sound after > lasted ${length}s, the page-forward sound ${forward}s"
[ "$(grep -c . <<<"$BURSTS_HEARD")" = 1 ] || desktop_fail "more than one sound after >: $BURSTS_HEARD"

extents_of "push button" "Random page" || desktop_fail "no RANDOM button"
pressed=$(now)
click_at $((X + W / 2)) $((Y + H / 2))
if ! heard_after "$pressed" 10 2; then
  message=$(a11y alert 1) && desktop_fail "RANDOM went to page $(page_shown), which the program rejected with the message '$message'"
  desktop_fail "after RANDOM not two sounds but: $(tr "\n" ";" <<<"$BURSTS_HEARD")"
fi
read -r first first_length second second_length <<<"$(head -n 2 <<<"$BURSTS_HEARD" | tr '\n' ' ')"
about "$first_length" "$random" ||
  desktop_fail "the first sound after RANDOM lasted ${first_length}s, the random sound ${random}s"
about "$second_length" "$forward" || about "$second_length" "$back" ||
  desktop_fail "the second sound after RANDOM lasted ${second_length}s, a page-turn sound ${forward}s"
awk -v a="$first" -v b="$second" -v l="$random_file" 'BEGIN { exit !(b - a >= l - 0.1) }' ||
  desktop_fail "the page-turn sound began at ${second}s, the random sound at ${first}s, which lasts ${random_file}s"
page=$(page_shown)
[ -n "$page" ] && [ "$page" != 2 ] || desktop_fail "RANDOM left the counter at '$page'"
caption=$(caption_of "$page")
extents_of "push button" "$caption" 5 || desktop_fail "page $page does not show its caption '$caption'"

pressed=$(now)
click_at $((X + W / 2)) $((Y + H / 2))
# Speech pauses between words, so it may be heard as several bursts.
spoken() { awk '{ total += $2 } END { exit !(total >= 1) }' <<<"$($BURSTS "$rec" "$pressed")"; }
wait_for 15 spoken || desktop_fail "no speech after a click on the caption: $($BURSTS "$rec" "$pressed")"
echo "pageturn: ok"
