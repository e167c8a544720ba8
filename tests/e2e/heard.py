#!/usr/bin/python3
"""Reads what the screen reader Orca said, from its debug log, where every
utterance is a line "HH:MM:SS.ffffff - SPEECH OUTPUT: 'TEXT'{voice}" (a text
of several lines runs over as many lines of the log).

  heard.py LOG count                 prints how many utterances there are
  heard.py LOG after N SECONDS TEXT...
                                     waits up to SECONDS for the utterances
                                     from number N on to begin with the TEXTs
                                     in this order, others between them
                                     allowed; exits 1 printing what was heard
                                     since N when they do not
  heard.py LOG never TEXT...         no utterance holds any TEXT; exits 1
                                     printing those that do
  heard.py LOG never-after N TEXT... the same for the utterances from
                                     number N on
"""
import re
import sys
import time

UTTERANCE = re.compile(r"^\d\d:\d\d:\d\d\.\d+ - SPEECH OUTPUT: '(.*?)' ?\{", re.MULTILINE | re.DOTALL)


def utterances(log):
    with open(log, encoding="utf-8", errors="replace") as file:
        text = file.read().replace("\r", "")  # the log comes through a terminal
    # A text of several lines goes on in the log indented: one line break each.
    return [re.sub(r"\n\s*", "\n", match.group(1).strip()) for match in UTTERANCE.finditer(text)]


def in_order(heard, wanted):
    position = 0
    for text in wanted:
        while position < len(heard) and not heard[position].startswith(text):
            position += 1
        if position == len(heard):
            return False
        position += 1
    return True


def quoted(heard):
    return "\n".join("    '%s'" % text.replace("\n", " / ") for text in heard) or "    nothing"


def main(log, command, *rest):
    if command == "count":
        print(len(utterances(log)))
        return 0
    if command == "after":
        start, seconds, wanted = int(rest[0]), float(rest[1]), rest[2:]
        deadline = time.monotonic() + seconds
        while True:
            heard = utterances(log)[start:]
            if in_order(heard, wanted):
                return 0
            if time.monotonic() > deadline:
                print(quoted(heard))
                return 1
            time.sleep(0.1)
    if command in ("never", "never-after"):
        start, unwanted_texts = (int(rest[0]), rest[1:]) if command == "never-after" else (0, rest)
        found = [text for text in utterances(log)[start:] if any(unwanted in text for unwanted in unwanted_texts)]
        if found:
            print(quoted(found))
            return 1
        return 0
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
