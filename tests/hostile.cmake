# What a hostile user or an ordinary desktop does to the program: every mouse
# button, read-only text boxes, tiny displays, the window manager's own moves,
# a second start, a failing step seen from the desktop, no X11 at all.
kirmavo_test(test_hostile testsupport.h)
kirmavo_e2e(test_hostile)
set_tests_properties(e2e_test_hostile PROPERTIES ENVIRONMENT
  "KIRMAVO_BIN=$<TARGET_FILE:kirmavo>;PYTHONDONTWRITEBYTECODE=1")

# Every section on a display smaller than its screens.
add_test(NAME e2e_small_display
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/e2e/session /usr/bin/python3 -m unittest -v test_small_display
         WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/e2e)
set_tests_properties(e2e_small_display PROPERTIES
  ENVIRONMENT "KIRMAVO_BIN=$<TARGET_FILE:kirmavo>;KIRMAVO_E2E_DISPLAY_SIZE=640x480;PYTHONDONTWRITEBYTECODE=1"
  TIMEOUT 600 RUN_SERIAL TRUE LABELS e2e)
