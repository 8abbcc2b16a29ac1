#!/bin/sh
# Prints the IPA Font License Agreement v1.0 (Japanese and English) from a
# Debian copyright file of the IPA fonts (its stand-alone "License: IPA-1"
# paragraph), as plain text with CRLF line ends.
awk 'previous == "" && /^License: IPA-1$/ { inside = 1; next }
     inside && !/^ / { exit }
     inside { sub(/^ /, ""); if ($0 == ".") $0 = ""; printf "%s\r\n", $0 }
     { previous = $0 }' "$1"
