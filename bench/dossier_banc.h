#pragma once

#include <filesystem>
#include <string>

namespace trelvix::banc {

// A fresh folder made inside `parent`, removed with its files when destroyed.
class dossier_banc {
  public:
    explicit dossier_banc(const std::filesystem::path& parent);
    ~dossier_banc();
    dossier_banc(const dossier_banc&) = delete;
    dossier_banc& operator=(const dossier_banc&) = delete;

    std::string operator/(const std::string& nom) const { return (chemin_ / nom).string(); }
    const std::filesystem::path& chemin() const { return chemin_; }

  private:
    std::filesystem::path chemin_;
};

}  // namespace trelvix::banc
