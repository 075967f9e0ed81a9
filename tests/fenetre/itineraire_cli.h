#pragma once

#include <string>
#include <vector>

namespace trelvix::essais {

// The itinéraire trelvix-cli writes of `trace` with `options` (-a, --points N ...): the bytes
// the window must write with the same options shown.
std::string itineraire_du_cli(const std::string& trace, const std::vector<std::string>& options);

// A real track of the tests (tests/conversion/...), by its path under that folder.
std::string trace_reelle(const std::string& nom);

}  // namespace trelvix::essais
