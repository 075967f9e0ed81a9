#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "conversion/fichiers/operations_fichiers.h"
#include "conversion/octets/octets.h"

namespace trelvix {

// A track file open for reading, read in large blocks and cut into lines:
// - a line ends at LF; every CR is dropped from the text (CR LF is a line end, a lone CR
//   vanishes);
// - the byte 0x1A (Ctrl-Z) ends the file wherever it stands (unless garder_les_ctrl_z() says
//   otherwise);
// - only the first `longueur_gardee` bytes of a line's text are kept, the rest is skipped,
//   so a line of any length costs no memory.
// Closed when destroyed, if fermer() was not called.
class fichier_entree {
  public:
    static constexpr std::size_t longueur_gardee = 111;
    static constexpr std::size_t taille_bloc = 128 * 1024;

    // A line lying whole in the bytes from `debut` to `fin`, ended by LF or by CR LF with no
    // other CR in it: the most common line, whose text is its bytes as they stand.
    struct ligne_simple {
        std::string_view texte;    // its text, cut to longueur_gardee bytes
        std::size_t suivante = 0;  // where the next line starts, past the line end
    };
    // The line at `debut` when it is a simple one, its first `sans_fin` bytes known to hold no
    // line end; false when it is not, or not whole there. Every line the input hands out whole
    // is cut by this, whether lire_ligne() or a reader of octets_en_attente() takes it.
    static bool ligne_simple_en(const char* debut, const char* fin, std::size_t sans_fin,
                                ligne_simple& ligne) {
        const char* q = premier_cr_ou_lf(debut + sans_fin, fin);
        if (!q) return false;
        bool lf = *q == '\n';
        if (!lf && !(fin - q >= 2 && q[1] == '\n')) return false;
        auto taille = static_cast<std::size_t>(q - debut);
        ligne.texte = {debut, taille < longueur_gardee ? taille : longueur_gardee};
        ligne.suivante = taille + (lf ? 1 : 2);
        return true;
    }

    fichier_entree(operations_fichiers& operations, const std::string& chemin);
    ~fichier_entree();
    fichier_entree(const fichier_entree&) = delete;
    fichier_entree& operator=(const fichier_entree&) = delete;

    // The start of the next line's text (at most longueur_gardee bytes), past its line end.
    // The text stays valid until the next call of lire_ligne() or a_la_fin().
    std::string_view lire_ligne();
    // The bytes of the block read so far that no line has taken yet, from the next line's
    // start (nothing at the end of the file): a reader taking whole lines from them at once,
    // each cut by ligne_simple_en(), then passes over those lines with passer().
    std::string_view octets_en_attente() {
        if (!remplir()) return {};
        return {bloc_.get() + debut_, fin_bloc_ - debut_};
    }
    // The file's first bytes, at least `voulus` of them (at most a block) when the file has
    // that many, however small the pieces a pipe gives them in; to look at before anything
    // is taken from the file.
    std::string_view premiers_octets(std::size_t voulus);
    // Moves past the first `taille` bytes of octets_en_attente(): whole lines, each ended by
    // its LF.
    void passer(std::size_t taille) { debut_ += taille; }
    // From now on the byte 0x1A ends nothing, the bytes already looked at included: for a track
    // in UTF-16 or UTF-32, where it is part of other characters. Before anything is taken.
    void garder_les_ctrl_z();
    // True when no byte remains or the next byte is Ctrl-Z.
    bool a_la_fin();
    void fermer();

    operations_fichiers::poignee poignee() const { return poignee_; }
    // The bytes of the file read into lines so far.
    std::uint64_t octets_lus() const { return avant_bloc_ + debut_; }

  private:
    // Makes sure a byte is waiting in the block, reading the next one if needed;
    // false at the end of the file.
    bool remplir();
    // Appends the bytes of `octets` to the kept start of the line, without its CRs, up to
    // longueur_gardee bytes in all.
    void garder(const char* octets, std::size_t taille, std::size_t& longueur);
    // The kept start of a line lying whole in the block, used in place when it needs no
    // copy (no CR, or a single CR right before its LF); an empty view with no data otherwise.
    std::string_view en_place(const char* debut, std::size_t taille);

    operations_fichiers& operations_;
    std::unique_ptr<char[]> bloc_;  // before poignee_: allocated before the file is opened
    operations_fichiers::poignee poignee_;
    bool ouvert_ = true;
    bool fin_ = false;      // Ctrl-Z met, or the last read returned nothing
    bool fin_lue_ = false;  // the last read returned nothing
    bool ctrl_z_finit_ = true;
    std::uint64_t avant_bloc_ = 0;  // the bytes of the blocks before this one
    std::size_t debut_ = 0;
    std::size_t fin_bloc_ = 0;     // where the block's bytes end, at a Ctrl-Z if one ends them
    std::size_t octets_bloc_ = 0;  // the bytes read into the block, Ctrl-Z or not
    char ligne_[longueur_gardee];
};

}  // namespace trelvix
