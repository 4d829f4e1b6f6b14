# What a hostile user or an ordinary desktop does to the program: every mouse
# button, read-only text boxes, tiny displays, the window manager's own moves,
# a second start, a failing step seen from the desktop, no X11 at all.
kirmavo_test(test_hostile testsupport.h)
kirmavo_e2e(test_hostile)

# Every section on a display smaller than its screens.
kirmavo_e2e(test_small_display NAME e2e_small_display ENV KIRMAVO_E2E_DISPLAY_SIZE=640x480)

# Bursts of clicks at the X server's pace across the directory and the profiles.
kirmavo_e2e(test_click_storm TIMEOUT 120)
