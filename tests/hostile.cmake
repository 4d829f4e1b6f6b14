# What a hostile user or an ordinary desktop does to the program: every mouse
# button, read-only text boxes, tiny displays, the window manager's own moves,
# a second start, a failing step seen from the desktop, no X11 at all.
kirmavo_test(test_hostile testsupport.h)
kirmavo_e2e(test_hostile)

# Every screen's way back on displays smaller than the screens, at scales 1 to
# 3; the display starts large, since xrandr can only make it smaller.
kirmavo_e2e(test_small_display NAME e2e_small_display ENV KIRMAVO_E2E_DISPLAY_SIZE=1920x1080
            KIRMAVO_TABLES=$<TARGET_FILE:screen-tables>)

# Bursts of clicks at the X server's pace across the directory and the profiles.
kirmavo_e2e(test_click_storm TIMEOUT 120)
