#pragma once

#include <string>

namespace trelvix::essais {

// Names each row of a table test after the row's `nom`, so that a failure says which row.
inline constexpr auto nom_du_cas = [](const auto& info) { return std::string(info.param.nom); };

}  // namespace trelvix::essais
