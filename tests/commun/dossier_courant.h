#pragma once

#include <string>

namespace trelvix::essais {

// Makes `dossier` the program's current folder while it lives, then puts the old one back.
class dossier_courant {
  public:
    explicit dossier_courant(const std::string& dossier);
    ~dossier_courant();
    dossier_courant(const dossier_courant&) = delete;
    dossier_courant& operator=(const dossier_courant&) = delete;

  private:
    std::string ancien_;
};

}  // namespace trelvix::essais
