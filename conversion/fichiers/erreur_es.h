#pragma once

#include <exception>
#include <memory>
#include <string>
#include <string_view>

#include "fichiers/messages_erreur.h"

namespace trelvix {

// An input/output failure: the one exception the conversion raises. It carries the
// error number of the failed operation, in the numbering of numeros_erreur.h, and tells
// its message ("Fichier introuvable.") to whoever asks what failed: a log, a debugger.
class erreur_es : public std::exception {
  public:
    explicit erreur_es(int numero)
        : numero_(numero), message_(std::make_shared<const std::string>(message_erreur(numero))) {}
    int numero() const noexcept { return numero_; }
    const char* what() const noexcept override { return message_->c_str(); }

  private:
    int numero_;
    // Shared, so that copying the exception cannot fail.
    std::shared_ptr<const std::string> message_;
};

// Throws erreur_es with the number for a failed POSIX call on `chemin`, from its errno value
// (numero_pour_errno).
[[noreturn]] void echec_systeme(int valeur_errno, std::string_view chemin = {});

}  // namespace trelvix
