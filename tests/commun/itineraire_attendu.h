#pragma once

#include <string>
#include <vector>

namespace trelvix::essais {

// The exact bytes of an itinéraire file whose steps have these positions (the text between
// "<POSITION>" and "</POSITION>"), in order.
std::string itineraire_attendu(const std::vector<std::string>& positions);

}  // namespace trelvix::essais
