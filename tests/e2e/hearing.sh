# What Orca says, key by key: sourced after harness.sh by a test that runs
# the program with Orca in its session (start_program_under ... env
# SCREEN_READER_LOG="$speech_log" bash atspi_session.sh "$bus_file").
bus_file=$work_dir/session-bus
speech_log=$work_dir/orca/speech.log
mkdir -p "$work_dir/orca"
heard() { /usr/bin/python3 "$(dirname "$0")/heard.py" "$speech_log" "$@"; }

# Fails with what was heard, keeping Orca's whole log beside the screenshot.
fail_hearing() {
    cp "$speech_log" "$shots_dir/$test_name-orca.log" 2>/dev/null && echo "Orca's log: $shots_dir/$test_name-orca.log" >&2
    fail "$1"$'\n'"heard:"$'\n'"$2"
}

# Presses KEY and requires Orca to say the TEXTs after it, in this order (each
# the start of an utterance, others allowed between). Orca needs the pause.
hear() {
    local key=$1 from transcript
    shift
    from=$(heard count)
    press "$key"
    transcript=$(heard after "$from" 15 "$@") \
        || fail_hearing "after $key expected to hear, in order: $(printf "'%s' " "$@")" "$transcript"
    sleep 0.7
}
