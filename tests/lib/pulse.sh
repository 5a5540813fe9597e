# A private PulseAudio server for tests that check what the program plays.
# Works as root and on machines without a sound card: everything goes to a
# null sink named "out", whose monitor can be recorded. Every wait is bounded.
#
#   . tests/lib/pulse.sh
#   pulse_start                    # server, keep-alive stream; exports HOME and XDG_RUNTIME_DIR
#   pulse_record_start rec.wav     # sets PULSE_RECORD_START_MS
#   ...run the program...
#   pulse_record_stop
#   pulse_rms rec.wav 1.25 0.5     # RMS amplitude (0..1) of 0.5 s from 1.25 s on
#   pulse_stop                     # also run on exit
#
# pulse_start sets the EXIT, INT and TERM traps to pulse_stop; a script with
# cleanup of its own calls pulse_stop from its trap.
#
# Needs pulseaudio, pulseaudio-utils (pactl, pacat, parecord) and sox.

PULSE_DIR=""
PULSE_KEEPALIVE_PID=""
PULSE_RECORD_PID=""
PULSE_RECORD_START_MS=""

pulse_now_ms() {
  date +%s%3N
}

# Whether a process still runs; a zombie left for an init that does not
# reap it counts as ended.
pulse__alive() {
  local state
  state=$(awk '{ print $3 }' "/proc/$1/stat" 2>/dev/null) || return 1
  [ -n "$state" ] && [ "$state" != Z ]
}

# Sends TERM to a process, then KILL if it is still there after about 2 s.
pulse__end() {
  local pid=$1 i
  [ -n "$pid" ] || return 0
  kill "$pid" 2>/dev/null || return 0
  for i in $(seq 20); do
    pulse__alive "$pid" || break
    sleep 0.1
  done
  kill -9 "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  return 0
}

# Ends the server and its streams once the script that started them has gone
# without cleaning up: killed outright (a test timeout sends SIGKILL), it runs
# no trap. Reads the process ids from the files in the private folder.
pulse__watchdog() {
  local parent=$1 dir=$2 f
  while kill -0 "$parent" 2>/dev/null && [ -d "$dir" ]; do
    sleep 1
  done
  [ -d "$dir" ] || return 0
  for f in "$dir/record.pid" "$dir/keepalive.pid" "$dir/xdg/pulse/pid"; do
    [ -f "$f" ] && kill "$(cat "$f")" 2>/dev/null
  done
  sleep 1
  rm -rf "$dir"
}

pulse_start() {
  local i
  PULSE_DIR=$(mktemp -d "${TMPDIR:-/tmp}/glimmerpage-pulse.XXXXXX") || return 1
  trap pulse_stop EXIT
  trap 'pulse_stop; exit 130' INT TERM
  export HOME=$PULSE_DIR/home XDG_RUNTIME_DIR=$PULSE_DIR/xdg
  unset PULSE_SERVER PULSE_SINK PULSE_SOURCE
  mkdir -p -m700 "$HOME" "$XDG_RUNTIME_DIR"
  timeout 10 pulseaudio --daemonize=yes --exit-idle-time=-1 -n --disable-shm=yes \
    --load=module-native-protocol-unix \
    --load="module-null-sink sink_name=out rate=44100 channels=2" \
    --log-target=file:"$PULSE_DIR/pulseaudio.log" || { echo "pulse.sh: the server did not start" >&2; return 1; }
  for i in $(seq 50); do
    timeout 2 pactl info >/dev/null 2>&1 && break
    sleep 0.1
  done
  timeout 2 pactl info >/dev/null 2>&1 || { echo "pulse.sh: the server does not answer" >&2; return 1; }
  # Without a stream the null sink idles at about 2 s latency and a recording
  # loses or shifts its first seconds.
  pacat --playback --latency-msec=20 --device=out --format=s16le --rate=44100 --channels=2 /dev/zero &
  PULSE_KEEPALIVE_PID=$!
  echo "$PULSE_KEEPALIVE_PID" >"$PULSE_DIR/keepalive.pid"
  # In a session of its own, so that it outlives the killing of this one.
  setsid bash -c "$(declare -f pulse__watchdog); pulse__watchdog $$ '$PULSE_DIR'" </dev/null >/dev/null 2>&1 &
}

pulse_record_start() {
  local file=$1 i size
  rm -f "$file"
  parecord --device=out.monitor --latency-msec=20 --format=s16le --rate=44100 --channels=2 \
    --file-format=wav "$file" &
  PULSE_RECORD_PID=$!
  echo "$PULSE_RECORD_PID" >"$PULSE_DIR/record.pid"
  # The recording is under way once samples arrive; its start is then dated
  # back by the samples already written (44.1 kHz, 4 bytes a frame).
  for i in $(seq 200); do
    size=$(stat -c %s "$file" 2>/dev/null || echo 0)
    [ "$size" -gt 4410 ] && break
    sleep 0.05
  done
  if [ "$size" -le 4410 ]; then
    echo "pulse.sh: the recording did not start" >&2
    return 1
  fi
  PULSE_RECORD_START_MS=$(( $(pulse_now_ms) - (size - 44) / 176 ))
}

pulse_record_stop() {
  pulse__end "$PULSE_RECORD_PID"
  PULSE_RECORD_PID=""
}

# RMS amplitude of DURATION seconds of FILE from START seconds on.
pulse_rms() {
  local file=$1 start=$2 duration=$3
  timeout 20 sox "$file" -n trim "$start" "$duration" stat 2>&1 | awk '/^RMS +amplitude/ { print $3 }'
}

pulse_stop() {
  pulse__end "$PULSE_RECORD_PID"
  PULSE_RECORD_PID=""
  pulse__end "$PULSE_KEEPALIVE_PID"
  PULSE_KEEPALIVE_PID=""
  if [ -n "$PULSE_DIR" ] && [ -d "$PULSE_DIR" ]; then
    local pid i
    pid=$(cat "$XDG_RUNTIME_DIR/pulse/pid" 2>/dev/null)
    timeout 5 pulseaudio --kill 2>/dev/null
    if [ -n "$pid" ]; then
      for i in $(seq 30); do
        pulse__alive "$pid" || break
        sleep 0.1
      done
      kill -9 "$pid" 2>/dev/null
    fi
    rm -rf "$PULSE_DIR"
  fi
  PULSE_DIR=""
}
