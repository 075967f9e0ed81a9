// The labels of trelvix.exe under Wine: a "&" in a text that comes from the person or the track
// (a path in the status line) is shown as written, never taken for an access letter; a label
// whose "&" marks its access letter on purpose ("&Bilan :") keeps it.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "conversion/fichiers/windows/chemin_large.h"
#include "tests/commun/dossier_temporaire.h"
#include "tests/windows/fenetre/pilote_fenetre.h"
#include "window/commun/controles_fenetre.h"
#include "window/win32/identifiants_controles.h"
#include "window/win32/vue_apercu.h"

namespace trelvix::essais {

extern std::wstring programme_fenetre;

namespace {

// A folder a person may well have: Windows allows "&" in its names.
const std::wstring chemin_esperluettes = L"C:\\Randos\\Rock&Roll\\Tom & Jerry\\trace.txt";

// The same path without its "&": what a label that takes them as access letters draws, apart
// from the letters it underlines.
std::wstring sans_esperluettes(std::wstring texte) {
    std::erase(texte, L'&');
    return texte;
}

bool est_etiquette(HWND controle) {
    wchar_t classe[16] = {};
    GetClassNameW(controle, classe, 16);
    return lstrcmpiW(classe, L"Static") == 0;
}

// The window's labels (static controls), in their order.
std::vector<HWND> etiquettes(HWND fenetre) {
    std::vector<HWND> trouvees;
    for (HWND enfant = GetWindow(fenetre, GW_CHILD); enfant != nullptr;
         enfant = GetWindow(enfant, GW_HWNDNEXT))
        if (est_etiquette(enfant)) trouvees.push_back(enfant);
    return trouvees;
}

// The right edge of what the label draws: one past the rightmost column with a dark pixel
// (its text, black on the window's face); 0 when it draws nothing. Read from the window's
// face, where the label lies.
int bord_de_l_encre(HWND etiquette) {
    HWND fenetre = GetParent(etiquette);
    RECT place;
    GetWindowRect(etiquette, &place);
    MapWindowPoints(nullptr, fenetre, reinterpret_cast<POINT*>(&place), 2);
    const int largeur = place.right - place.left, hauteur = place.bottom - place.top;
    const std::vector<std::uint32_t> pixels = pixels_de_zone(fenetre, place);
    int bord = 0;
    for (int y = 0; y < hauteur; ++y)
        for (int x = bord; x < largeur; ++x) {
            const std::uint32_t p = pixels[static_cast<std::size_t>(y * largeur + x)];
            if ((p >> 16 & 0xFF) + (p >> 8 & 0xFF) + (p & 0xFF) < 3 * 96) bord = x + 1;
        }
    return bord;
}

class etiquettes_windows : public ::testing::Test {
  protected:
    etiquettes_windows()
        : fenetre_(programme_fenetre, chemin_windows_essai(dossier_.chemin().string())) {}

    HWND controle(int identifiant) const { return fenetre_.controle(identifiant); }

    // Puts `texte` in the status line as the window sets its status (its text set), the label
    // made wide enough for it.
    void montrer_statut(const std::wstring& texte) {
        HWND statut = controle(id_termine);
        SetWindowPos(statut, nullptr, 0, 0, 360, controle_nomme("termine").hauteur,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        SendMessageW(statut, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(texte.c_str()));
    }

    // The status line's ink edge once `texte` is drawn: the line emptied and seen blank first,
    // then what two reads in a row agree on, with something drawn.
    int encre_du_statut(const std::wstring& texte) {
        montrer_statut(L"");
        EXPECT_TRUE(attendre([&] { return bord_de_l_encre(controle(id_termine)) == 0; }));
        montrer_statut(texte);
        int bord = 0;
        EXPECT_TRUE(attendre([&] {
            const int avant = bord_de_l_encre(controle(id_termine));
            bord = bord_de_l_encre(controle(id_termine));
            return bord > 0 && bord == avant;
        })) << en_utf8(texte);
        return bord;
    }

    dossier_temporaire dossier_;
    fenetre_lancee fenetre_;
};

// Every label of the window, the preview's too: SS_NOPREFIX unless its "&" marks its access
// letter.
TEST_F(etiquettes_windows, esperluette_lettre_d_acces_seulement_ou_voulue) {
    const struct {
        const char* nom;
        int identifiant;
        bool lettre_d_acces;
    } attendues[] = {
        {"termine (le statut, qui peut tenir un chemin)", id_termine, false},
        {"Pelvora", id_Pelvora, false},
        {"points", id_points_texte, false},
        {"non repris (de la trace)", id_non_repris, false},
        {"&Bilan :", id_etiquette_resume, true},
    };
    for (const auto& attendue : attendues) {
        SCOPED_TRACE(attendue.nom);
        HWND etiquette = controle(attendue.identifiant);
        ASSERT_NE(etiquette, nullptr);
        EXPECT_TRUE(est_etiquette(etiquette));
        const LONG_PTR style = GetWindowLongPtrW(etiquette, GWL_STYLE);
        EXPECT_EQ((style & SS_NOPREFIX) == 0, attendue.lettre_d_acces);
        // The dialog manager looks for access letters in what tells it is a label.
        const LRESULT code = SendMessageW(etiquette, WM_GETDLGCODE, 0, 0);
        EXPECT_EQ((code & DLGC_STATIC) != 0, attendue.lettre_d_acces);
        EXPECT_EQ(texte(etiquette).find(L'&') != std::wstring::npos, attendue.lettre_d_acces)
            << en_utf8(texte(etiquette));
    }
    // No label of the window is left out of the table above.
    EXPECT_EQ(etiquettes(fenetre_.fenetre()).size(), std::size(attendues));
}

// A path with "&" in the status line: each "&" drawn (the text reaches past the same path
// without them by at least a few pixels each), and its letters answer no Alt: the focus goes on
// from where it was.
TEST_F(etiquettes_windows, chemin_au_statut_montre_ses_esperluettes) {
    const int sans = encre_du_statut(sans_esperluettes(chemin_esperluettes));
    const int avec = encre_du_statut(chemin_esperluettes);
    EXPECT_GE(avec - sans, 2 * 3) << "sans : " << sans << ", avec : " << avec;

    // From "Exporter", "Rock&Roll" would give the letter R; then Tab, whose move shows both
    // keys were handled: on to the next in tab order.
    ASSERT_TRUE(attendre([&] { return fenetre_.focus() == controle(id_PCX5); }));
    for (int suivant : {id_IGN_Rando, id_Exporter}) {
        taper({VK_TAB});
        ASSERT_TRUE(attendre([&] { return fenetre_.focus() == controle(suivant); }));
    }
    taper({VK_MENU, 'R'});
    taper({VK_TAB});
    ASSERT_TRUE(attendre([&] { return fenetre_.focus() != controle(id_Exporter); }));
    EXPECT_EQ(fenetre_.focus(), controle(id_choix_IGN));
    EXPECT_EQ(texte(controle(id_termine)), chemin_esperluettes);
}

}  // namespace
}  // namespace trelvix::essais
