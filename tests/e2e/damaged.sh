#!/usr/bin/env bash
# The real program on copies of its bundle with one resource file missing or
# damaged at a time. A missing sound or an unreadable page 1 stops it with the
# damage message and exit code 0 once Return is pressed; every other damage
# leaves it starting normally. It never crashes or hangs, also when a file is
# a FIFO, a link to /dev/zero or huge: a help text like that leaves Help
# opening at once, empty.
set -euo pipefail
BUNDLE=$1
source "$(dirname "$0")/../lib/desktop.sh"
desktop_start

# A copy whose resources link to the originals, so each case replaces just
# one file; the executable is a real copy, as it finds its bundle by its own path.
copy=$DESKTOP_TMP/bundle/Glimmerpage.app
mkdir -p "$copy/Contents/MacOS" "$copy/Contents/Resources"
cp "$BUNDLE/Contents/MacOS/Glimmerpage" "$copy/Contents/MacOS/"
for f in "$BUNDLE"/Contents/Resources/*; do ln -s "$f" "$copy/Contents/Resources/"; done
resources=$copy/Contents/Resources

# Writes damage $2 of resource file $1 in place of its link.
damage() {
  local name=$1 kind=$2 target=$resources/$1 original=$BUNDLE/Contents/Resources/$1
  rm "$target"
  case $kind in
    missing) ;;
    empty) : >"$target" ;;
    fifo) mkfifo "$target" ;;
    zero) ln -s /dev/zero "$target" ;;
    # 50 MB on one line, holes that read as zero bytes.
    huge) truncate -s 50M "$target" ;;
    truncated) head -c $(($(stat -c %s "$original") / 2)) "$original" >"$target" ;;
    garbage) "$E2E_PY" -c 'import random, sys; random.seed(sys.argv[1]); sys.stdout.buffer.write(random.randbytes(40000))' "$name" >"$target" ;;
    # The header of the real picture, declaring 200000 by 200000 pixels.
    enormous) "$E2E_PY" -c '
import struct, sys
data = bytearray(open(sys.argv[1], "rb").read())
struct.pack_into("<ii", data, 18, 200000, 200000)
sys.stdout.buffer.write(data)' "$original" >"$target" ;;
    # A valid 24-bit picture of 100 by 100: white with a black frame.
    small) "$E2E_PY" -c '
import struct, sys
size, row = 100, 300
pixels = bytearray()
for y in range(size):
    for x in range(size):
        edge = x in (0, size - 1) or y in (0, size - 1)
        pixels += b"\0\0\0" if edge else b"\xff\xff\xff"
header = struct.pack("<2sIHHI", b"BM", 54 + len(pixels), 0, 0, 54)
info = struct.pack("<IiiHHIIiiII", 40, size, size, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
sys.stdout.buffer.write(header + info + pixels)' >"$target" ;;
  esac
}

restore() { rm -f "$resources/$1"; ln -s "$BUNDLE/Contents/Resources/$1" "$resources/$1"; }

# The program's first sign after it starts: "window" once the coloring window
# shows, "alert<TAB>text" for a message box, "ended" when it ends by itself,
# "nothing" after 30 s.
first_sign() { a11y first-sign 30; }

# Types Ctrl+H in the coloring window; prints "help opens" once the Help
# window shows, within 5 s.
help_opens() {
  local main deadline=$((SECONDS + 5))
  main=$(xdotool search --all --onlyvisible --pid "$APP_PID" --name '^Glimmerpage$' 2>/dev/null | head -n 1)
  activate "$main"
  xdotool key --clearmodifiers ctrl+h
  while [ $SECONDS -lt $deadline ]; do
    [ -n "$(xdotool search --all --onlyvisible --pid "$APP_PID" --name '^Help$' 2>/dev/null)" ] && { echo "help opens"; return; }
    sleep 0.1
  done
  echo "no Help window within 5 s of Ctrl+H"
}

failures=()
# Runs one case: resource $1 with damage $2 must give outcome $3, "starts",
# "help opens" (starts, and Ctrl+H opens Help) or the exact message text.
check() {
  local name=$1 kind=$2 want=$3 sign got
  damage "$name" "$kind"
  app_start "$copy/Contents/MacOS/Glimmerpage"
  sign=$(first_sign)
  case $sign in
    window)
      # Open means page 1's caption is on the bus; a message box or a crash
      # before that, or right after, counts too.
      got=starts
      a11y wait-name "$page1_caption" 20 || got="page 1 did not finish opening"
      if ! kill -0 "$APP_PID" 2>/dev/null; then
        app_wait_exit 1; got="ended with exit code $APP_EXIT after opening"
      else
        local late; late=$(a11y alert 2>/dev/null || true)
        [ -n "$late" ] && got="message after opening: $late"
      fi
      if [ "$got" = starts ] && [ "$want" = "help opens" ]; then got=$(help_opens); fi ;;
    alert*)
      got=${sign#alert$'\t'}
      answer_message_box
      if ! wait_for 10 sh -c '! kill -0 "$1" 2>/dev/null || grep -q "^State:.*zombie" "/proc/$1/status"' _ "$APP_PID"; then
        got="$got, then still running 10 s after Return"
      else
        app_wait_exit 1
        [ "$APP_EXIT" = 0 ] || got="$got, then exit code $APP_EXIT"
      fi ;;
    ended) app_wait_exit 1; got="ended with exit code $APP_EXIT and no message" ;;
    nothing) got="neither a window nor a message within 30 s" ;;
  esac
  if [ -n "$APP_PID" ]; then kill -9 "$APP_PID" 2>/dev/null || true; wait "$APP_PID" 2>/dev/null || true; APP_PID=; fi
  restore "$name"
  if [ "$got" = "$want" ]; then
    echo "ok: $name $kind: $got"
  else
    echo "WRONG: $name $kind: expected '$want', got '$got'"
    failures+=("$name $kind")
  fi
}

page_damaged="Program resources damaged.  [GLM102-1]"
page1_caption=$(caption_of 1)
check aSound.wav missing "Program resources damaged. [103B.2]"
check eSound.wav missing "Program resources damaged. [103E.2]"
for sound in aSound.wav eSound.wav; do
  for kind in empty truncated garbage; do check $sound $kind starts; done
done
for kind in missing empty truncated garbage enormous; do check p1.bmp $kind "$page_damaged"; done
check p1.bmp small starts
for picture in pCWred.bmp background-pattern8bit.bmp; do
  for kind in missing empty truncated garbage enormous; do check $picture $kind starts; done
done
for kind in missing empty truncated garbage; do check ReadMeFirstMac1.txt $kind starts; done
# Files that are not files: nothing may wait on them or read them without end.
for kind in fifo zero; do
  check p1.bmp $kind "$page_damaged"
  check aSound.wav $kind starts
done
for kind in fifo zero huge; do check ReadMeFirstMac0.txt $kind "help opens"; done

[ ${#failures[@]} -eq 0 ] || desktop_fail "${#failures[@]} cases wrong: ${failures[*]}"
echo "damaged: ok"
