# scripts/setup's install steps, simulated by apt-get on made-up machines (a
# PipeWire desktop and a PulseAudio one): nothing is removed, and the tests'
# audio server never displaces the desktop's.
add_test(NAME setup_installs_without_removing
         COMMAND /usr/bin/python3 -m unittest -v test_setup
         WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR})
set_tests_properties(setup_installs_without_removing PROPERTIES TIMEOUT 1200 ENVIRONMENT PYTHONDONTWRITEBYTECODE=1)

# The test desktop of a machine whose sound PipeWire serves: the same tests of
# the program's music, played into the private PipeWire. Skipped where
# PipeWire or WirePlumber is not installed.
add_test(NAME e2e_private_pipewire
         COMMAND sh -c [[
           command -v pipewire >/dev/null && command -v wireplumber >/dev/null || exit 77
           exec "$0" sh -c '
             pactl info | grep "^Server Name: .*PipeWire" || { echo "the audio server is not PipeWire"; exit 1; }
             exec /usr/bin/python3 -m unittest -v test_splash test_navigation'
         ]] ${CMAKE_CURRENT_SOURCE_DIR}/e2e/session
         WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/e2e)
set_tests_properties(e2e_private_pipewire PROPERTIES
  ENVIRONMENT "KIRMAVO_AUDIO_SERVER=pipewire;KIRMAVO_BIN=$<TARGET_FILE:kirmavo>;PYTHONDONTWRITEBYTECODE=1"
  SKIP_RETURN_CODE 77 TIMEOUT 600 RUN_SERIAL TRUE LABELS e2e)
