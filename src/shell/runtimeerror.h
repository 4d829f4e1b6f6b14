// The failure rule's exception.
#pragma once

#include <stdexcept>

namespace kirmavo {

// A run-time error under the failure rule: it ends the handler that raised it
// and then the program.
class RuntimeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace kirmavo
