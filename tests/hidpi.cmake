# The screens on dense displays: the same tests at scale 1, 1.5 and 2, and end
# to end at 2 and 1.5 on a display large enough for every screen at scale 2.
kirmavo_test(test_hidpi testsupport.h)
foreach(scale 1.5 2)
  string(REPLACE "." "_" suffix ${scale})
  add_test(NAME test_hidpi_scale${suffix} COMMAND test_hidpi)
  set_tests_properties(test_hidpi_scale${suffix} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_SCALE_FACTOR=${scale}" TIMEOUT 300)
endforeach()


kirmavo_e2e(test_hidpi)
set_tests_properties(e2e_test_hidpi PROPERTIES ENVIRONMENT
  "KIRMAVO_BIN=$<TARGET_FILE:kirmavo>;KIRMAVO_RENDER=$<TARGET_FILE:render-screen>;KIRMAVO_E2E_DISPLAY_SIZE=2560x1600;PYTHONDONTWRITEBYTECODE=1")
