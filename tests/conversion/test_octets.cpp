// Each fast form of the byte patterns gives what its plain form gives, on bytes drawn at
// random among those that matter (digits, blanks, points, line ends, markup, marks, bytes
// past 0x7F): the plain forms are what a processor without SSE2 runs.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>

#include "conversion/octets/octets.h"
#include "tests/conversion/octets_sans_sse2.h"

namespace trelvix {
namespace {

class octets_au_hasard {
  public:
    explicit octets_au_hasard(unsigned graine) : hasard_(graine) {}

    // `n` bytes, now and then a copy of `modele` with a byte or two changed.
    std::string tirer(std::size_t n, std::string_view modele = {}) {
        static constexpr std::string_view choix = "0123456789 \t.\r\n&<>NSEW+-T\x1F\x7F\x80\xFF";
        std::string octets(n, ' ');
        for (char& c : octets) c = choix[hasard_() % choix.size()];
        if (!modele.empty() && hasard_() % 2) {
            octets.replace(0, modele.size(), modele);
            for (unsigned k = hasard_() % 3; k > 0; --k)
                octets[hasard_() % modele.size()] = choix[hasard_() % choix.size()];
        }
        return octets;
    }
    unsigned entre(unsigned n) { return static_cast<unsigned>(hasard_() % n); }

  private:
    std::mt19937 hasard_;
};

constexpr char modele[] = "T  ?00.0000000 ?000.0000000 ";

TEST(octets, formes_rapides_et_simples_d_accord) {
    octets_au_hasard hasard(31);
    motif_28 motif(modele);
    int tenus = 0;
    for (int k = 0; k < 200000; ++k) {
        std::string ligne = hasard.tirer(28, "T  N45.1234567 E006.1234567 ");
        for (char& c : ligne)
            if (c == '?') c = 'N';
        bool tient = motif.tient(ligne.data());
        EXPECT_EQ(tient, essais::sans_sse2::motif_tient(modele, ligne.data())) << ligne;
        tenus += tient;
        std::string octets = hasard.tirer(16);
        EXPECT_EQ(imprimables_hors_balisage_16(octets.data()),
                  essais::sans_sse2::imprimables_hors_balisage_16(octets.data()))
            << octets;
        std::string texte = hasard.tirer(hasard.entre(90));
        for (char& c : texte)
            if ((c == '\r' || c == '\n') && hasard.entre(8)) c = 'x';
        const char* fin = texte.data() + texte.size();
        EXPECT_EQ(premier_cr_ou_lf(texte.data(), fin),
                  essais::sans_sse2::premier_cr_ou_lf(texte.data(), fin));
    }
    EXPECT_GT(tenus, 10000);
}

}  // namespace
}  // namespace trelvix
