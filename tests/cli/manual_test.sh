#!/usr/bin/env bash
# The manual page's SETTINGS section as man shows it at several widths: left
# aligned, so no line is stretched into wide gaps between words. Two spaces
# may follow a sentence's end, and a list item's tag is followed by the gap
# up to its text's column.
# Usage: manual_test.sh MANUAL_PAGE
set -u
page=$1
failures=0
for width in 60 80 120; do
    section=$(MANWIDTH=$width LC_ALL=C.UTF-8 man -l -P cat "$page" 2>/dev/null |
        awk '/^SETTINGS/ { on = 1; next } /^[A-Z]/ { on = 0 } on')
    if [[ -z $section ]]; then
        echo "FAIL: no SETTINGS section at width $width"
        failures=$((failures + 1))
        continue
    fi
    gaps=$(awk '{
        line = $0
        start = match(line, /[^ ]/)
        for (i = start; i < length(line); i++) {
            if (substr(line, i, 3) !~ /^[^ ]  $/) continue
            end = i + 1
            while (substr(line, end + 1, 1) == " ") end++
            if (substr(line, i, 1) !~ /[.;:]/ && end != 14) { print NR ": " line; break }
        }
    }' <<<"$section")
    if [[ -n $gaps ]]; then
        echo "FAIL: wide gaps at width $width:"
        echo "$gaps"
        failures=$((failures + 1))
    fi
done
if ((failures > 0)); then exit 1; fi
echo "the settings are left-aligned"
