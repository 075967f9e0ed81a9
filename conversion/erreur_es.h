#pragma once

#include <exception>

namespace trelvix {

// An input/output failure: the one exception the conversion raises. It carries the
// error number of the failed operation, in the numbering of numeros_erreur.h.
class erreur_es : public std::exception {
  public:
    explicit erreur_es(int numero) : numero_(numero) {}
    int numero() const noexcept { return numero_; }
    const char* what() const noexcept override { return "erreur d'entrée/sortie"; }

  private:
    int numero_;
};

}  // namespace trelvix
