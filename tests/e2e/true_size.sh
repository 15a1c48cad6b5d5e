#!/bin/bash
# true_size.sh: "Натуральный размер" on a monitor that reports its size. Xorg's dummy video driver makes a
# 1920 x 1080 monitor whose output gets the EDID of a 531 x 299 mm one (a 24-inch screen); Wine hands it to
# SetupAPI. At 96 DPI the scale becomes 100 x (1920 x 25.4 / 531) / 96 = 95.67, so 96 %. On the bare X screen:
# Wine's virtual desktop reports a monitor of its own, without the EDID.
source "$(dirname "$0")/ui.sh"

# dummy_start WxH: Xorg on the dummy driver, on a free display, its output carrying the EDID.
dummy_start() {
    local display_file display="" tries
    display_file=$(mktemp)
    Xorg -displayfd 3 -config "$ORTELO_ROOT/tests/e2e/xorg-dummy.conf" -configdir "$E2E_TMP" \
        -logfile "$E2E_TMP/xorg.log" -nolisten tcp -noreset -novtswitch -sharevts \
        3>"$display_file" </dev/null >/dev/null 2>&1 &
    XVFB_PID=$!
    for ((tries = 0; tries < 100; tries++)); do
        read -r display <"$display_file" && [[ -n $display ]] && break
        sleep 0.1
    done
    rm -f "$display_file"
    [[ -n $display ]] || { echo "Xorg did not start" >&2; xvfb_stop; return 1; }
    export DISPLAY=:$display
    python3 "$ORTELO_ROOT/tests/e2e/set_edid.py" 531 299
}

E2E_X_START=dummy_start
E2E_PREFIX_SUFFIX=-dummy-monitor
e2e_begin 96
ruler_start
check "the ruler's menu opens" ruler_menu "${RULER_MIDDLE[@]}"
save_window true-size-menu "$(menu_window)"
menu_keys "${RULER_TRUE_SIZE[@]}" Return
expect_fields "\"Натуральный размер\" writes 96 % into the scale field" 1010=96
save_screen true-size
e2e_finish
