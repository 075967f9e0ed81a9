#pragma once

#include <map>
#include <string>
#include <string_view>

namespace trelvix::cli {

// The output names already given out in one batch, each with the input that took it, so
// that no input of the batch overwrites the output of another.
class reservation_noms {
  public:
    // Gives `nom` to `entree` and returns nullptr, or returns the input that already has it.
    const std::string* reserver(const std::string& nom, std::string_view entree);

  private:
    std::map<std::string, std::string, std::less<>> proprietaires_;
};

}  // namespace trelvix::cli
