# The screens on dense displays: the same tests at scale 1, 1.5 and 2, and end
# to end at 2 and 1.5 on a display large enough for every screen at scale 2.
kirmavo_test(test_hidpi testsupport.h)
foreach(scale 1.5 2)
  string(REPLACE "." "_" suffix ${scale})
  add_test(NAME test_hidpi_scale${suffix} COMMAND test_hidpi)
  set_tests_properties(test_hidpi_scale${suffix} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_SCALE_FACTOR=${scale}" TIMEOUT 300)
endforeach()

