# Turns assets/texts/short.json into a C++ header of string constants, so the
# program carries the short texts as literals (nothing is parsed at start-up)
# while the text checkers read the same file.
#
#   cmake -DINPUT=short.json -DOUTPUT=shorttexts.h -P short_texts.cmake
#
# Every member becomes `inline constexpr std::string_view <key>` in
# kirmavo::screens::shorttext; a line break becomes CR LF, as in every text
# the program shows.

file(READ "${INPUT}" json)
string(JSON count LENGTH "${json}")
math(EXPR last "${count} - 1")

set(body "")
foreach(i RANGE ${last})
  string(JSON key MEMBER "${json}" ${i})
  if(NOT key MATCHES "^[a-z][a-z0-9_]*$")
    message(FATAL_ERROR "${INPUT}: key '${key}' is not a C++ name")
  endif()
  string(JSON type TYPE "${json}" "${key}")
  if(NOT type STREQUAL "STRING")
    message(FATAL_ERROR "${INPUT}: '${key}' is not a string")
  endif()
  string(JSON value GET "${json}" "${key}")
  string(REPLACE "\\" "\\\\" value "${value}")
  string(REPLACE "\"" "\\\"" value "${value}")
  string(REPLACE "\r" "" value "${value}")
  string(REPLACE "\n" "\\r\\n" value "${value}")
  string(REPLACE "\t" "\\t" value "${value}")
  string(APPEND body "inline constexpr std::string_view ${key} = \"${value}\";\n")
endforeach()

set(header "// Generated from assets/texts/short.json by tools/short_texts.cmake; edit the JSON file.
#pragma once

#include <string_view>

namespace kirmavo::screens::shorttext {

${body}
}  // namespace kirmavo::screens::shorttext
")

file(WRITE "${OUTPUT}" "${header}")
