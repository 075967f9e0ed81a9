#pragma once

#include <string>
#include <vector>

namespace trelvix::essais {

// The exact bytes of a route file whose steps have these positions (the text between
// "<POSITION>" and "</POSITION>"), in order.
std::string route_attendue(const std::vector<std::string>& positions);

}  // namespace trelvix::essais
