#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <string>

#include "conversion/erreurs/messages_erreur.h"

namespace trelvix {

// An input/output failure: the one exception the conversion raises. It carries the
// error number of the failed operation, in the numbering of numeros_erreur.h, and tells
// its message ("Fichier introuvable.") to whoever asks what failed: a log, a debugger.
class erreur_es : public std::exception {
  public:
    explicit erreur_es(int numero)
        : numero_(numero), message_(std::make_shared<const std::string>(message_erreur(numero))) {}
    // The same failure, known to be about the file at `fichier` (a path, UTF-8).
    erreur_es(const erreur_es& erreur, const std::string& fichier) : erreur_es(erreur) {
        fichier_ = std::make_shared<const std::string>(fichier);
    }
    // A failure at a line of the track (a GPX document that is not well-formed).
    erreur_es(int numero, std::int64_t ligne) : erreur_es(numero) { ligne_ = ligne; }
    // A failure with words that say more than its number, shown where the number's explanation
    // would be: the encoding a document declared that cannot be read ("Shift_JIS").
    erreur_es(int numero, const std::string& precision) : erreur_es(numero) {
        precision_ = std::make_shared<const std::string>(precision);
    }
    int numero() const noexcept { return numero_; }
    // The track's line the failure was found at; 0 when it is not about a line.
    std::int64_t ligne() const noexcept { return ligne_; }
    const char* what() const noexcept override { return message_->c_str(); }
    // The file the failure is about, once a layer that knows it has said so; else empty.
    // A failure of the run's temporary file names its folder ("dossier temporaire /tmp").
    const std::string& fichier() const noexcept { return fichier_ ? *fichier_ : aucun_fichier; }
    // The words that say more than the number; empty when there are none.
    const std::string& precision() const noexcept {
        return precision_ ? *precision_ : aucun_fichier;
    }

  private:
    inline static const std::string aucun_fichier;  // an empty text
    int numero_;
    std::int64_t ligne_ = 0;
    // Shared, so that copying the exception cannot fail.
    std::shared_ptr<const std::string> message_;
    std::shared_ptr<const std::string> fichier_;
    std::shared_ptr<const std::string> precision_;
};

}  // namespace trelvix
