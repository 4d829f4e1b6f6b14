# When the desktop changes under the program: the display resized or split,
# a screen minimised, a folder name that is not UTF-8, a first start that no
# longer answers; and a second, tiling window manager. xrandr can only make
# the test display smaller than it started, so it starts large.
add_test(NAME e2e_desktop_changes
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/e2e/session /usr/bin/python3 -m unittest -v test_desktop_changes
         WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/e2e)
set_tests_properties(e2e_desktop_changes PROPERTIES
  ENVIRONMENT "KIRMAVO_BIN=$<TARGET_FILE:kirmavo>;KIRMAVO_E2E_DISPLAY_SIZE=1920x1080;PYTHONDONTWRITEBYTECODE=1"
  TIMEOUT 900 RUN_SERIAL TRUE LABELS e2e)

add_test(NAME e2e_tiling_wm
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/e2e/session /usr/bin/python3 -m unittest -v test_tiling_wm
         WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/e2e)
set_tests_properties(e2e_tiling_wm PROPERTIES
  ENVIRONMENT "KIRMAVO_BIN=$<TARGET_FILE:kirmavo>;KIRMAVO_E2E_WM=i3;PYTHONDONTWRITEBYTECODE=1"
  TIMEOUT 600 RUN_SERIAL TRUE LABELS e2e)
