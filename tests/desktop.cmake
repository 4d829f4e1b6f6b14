# When the desktop changes under the program: the display resized or split,
# a screen minimised, a folder name that is not UTF-8, a first start that no
# longer answers; and a second, tiling window manager. xrandr can only make
# the test display smaller than it started, so it starts large.
kirmavo_e2e(test_desktop_changes NAME e2e_desktop_changes TIMEOUT 900 ENV KIRMAVO_E2E_DISPLAY_SIZE=1920x1080)
kirmavo_e2e(test_tiling_wm NAME e2e_tiling_wm ENV KIRMAVO_E2E_WM=i3)
# weston, a Wayland compositor, inside the test desktop; the program under its XWayland.
kirmavo_e2e(test_weston NAME e2e_weston TIMEOUT 120)
