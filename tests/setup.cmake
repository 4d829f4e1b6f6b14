# scripts/setup's install steps, simulated by apt-get on made-up machines (a
# PipeWire desktop and a PulseAudio one): nothing is removed, and the tests'
# audio server never displaces the desktop's.
add_test(NAME setup_installs_without_removing
         COMMAND /usr/bin/python3 -m unittest -v test_setup
         WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR})
set_tests_properties(setup_installs_without_removing PROPERTIES TIMEOUT 1200 ENVIRONMENT PYTHONDONTWRITEBYTECODE=1)

# The default desktop's sound stack: the music, fault and navigation tests
# again, played into a private PipeWire through its PulseAudio protocol, with
# the media stack's PipeWire plugin installed as on every GNOME desktop.
pkg_get_variable(gst_plugins_dir gstreamer-1.0 pluginsdir)
add_test(NAME e2e_private_pipewire
         COMMAND sh -c [[
           test -f "$1/libgstpipewire.so" || { echo "the media stack's PipeWire plugin is not installed"; exit 1; }
           exec "$0" sh -c '
             pactl info | grep "^Server Name: .*PipeWire" || { echo "the audio server is not PipeWire"; exit 1; }
             exec /usr/bin/python3 -m unittest -v test_splash test_navigation test_faults'
         ]] ${CMAKE_CURRENT_SOURCE_DIR}/e2e/session ${gst_plugins_dir}
         WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/e2e)
set_tests_properties(e2e_private_pipewire PROPERTIES
  ENVIRONMENT "KIRMAVO_AUDIO_SERVER=pipewire;KIRMAVO_BIN=$<TARGET_FILE:kirmavo>;PYTHONDONTWRITEBYTECODE=1"
  TIMEOUT 1500 RUN_SERIAL TRUE LABELS e2e)
