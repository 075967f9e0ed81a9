// trelvix.exe driven through its own controls and Windows' own dialogs, under Wine and Xvfb.
#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>
#include <commdlg.h>
#include <dlgs.h>
#include <shlobj.h>

#include <string>
#include <vector>

#include "conversion/fichiers/windows/chemin_large.h"
#include "tests/commun/dossier_temporaire.h"
#include "tests/commun/itineraire_attendu.h"
#include "tests/windows/fenetre/pilote_fenetre.h"
#include "window/commun/controles_fenetre.h"
#include "window/win32/identifiants_controles.h"

namespace trelvix::essais {

extern std::wstring programme_fenetre;

namespace {

// The save dialog's file types, as Windows lists them.
const std::vector<std::wstring> types_IGN = {L"Itinéraire IGN Rando (*.rdn)", L"GPX (*.gpx)"};

constexpr std::string_view piste =
    "H  SOFTWARE NAME & VERSION\r\n"
    "T  N45.1234567 E006.1234567 29-JUN-04 14:02:18 00416\r\n"
    "T  N45.1240000 W006.1250000 29-JUN-04 14:03:18 00420\r\n";

// The open dialog's file types.
const std::vector<std::wstring> types_traces = {
    L"Toutes les traces", L"PCX5 txt", L"PCX5 trk", L"GPX", L"IGN Rando", L"Tous les fichiers"};

const std::wstring statut_choix_manquant =
    L"Problème : Fichier PCX5 et/ou Fichier IGN Rando non spécifié(s)";

std::string itineraire_de_la_piste() {
    return itineraire_attendu({"45.1234567,+006.1234567", "45.1240000,-006.1250000"});
}

// The place and size of a control in its window's inner area.
RECT place_dans(HWND fenetre, HWND controle) {
    RECT place;
    GetWindowRect(controle, &place);
    MapWindowPoints(nullptr, fenetre, reinterpret_cast<POINT*>(&place), 2);
    return place;
}

// The box where a file dialog takes the name: a combo box in the explorer style, an edit
// field in others.
HWND champ_nom(HWND dialogue) {
    if (HWND liste = GetDlgItem(dialogue, cmb13)) return liste;
    return GetDlgItem(dialogue, edt1);
}

// Whether the dialog stands on the monitor of the window that owns it (its full area), centred
// across, a third of the free height above it.
bool bien_place(HWND dialogue) {
    MONITORINFO moniteur{};
    moniteur.cbSize = sizeof moniteur;
    GetMonitorInfoW(MonitorFromWindow(GetWindow(dialogue, GW_OWNER), MONITOR_DEFAULTTONEAREST),
                    &moniteur);
    const RECT& m = moniteur.rcMonitor;
    RECT d;
    GetWindowRect(dialogue, &d);
    return d.left == m.left + ((m.right - m.left) - (d.right - d.left)) / 2 &&
           d.top == m.top + ((m.bottom - m.top) - (d.bottom - d.top)) / 3;
}

// How many controls take the focus, and the one of rank `rang` in the tab order.
int nombre_rangs() {
    int rangs = 0;
    for (const controle_fenetre& controle : controles_fenetre)
        if (controle.rang_tabulation >= 0) ++rangs;
    return rangs;
}

int id_de_rang(int rang) {
    for (int k = 0; k < nombre_controles; ++k)
        if (controles_fenetre[k].rang_tabulation == rang) return id_premier_controle + k;
    return 0;
}

class fenetre_windows : public ::testing::Test {
  protected:
    void SetUp() override {
        ecrire_fichier(dossier_ / "piste.txt", piste);
        fenetre_ = std::make_unique<fenetre_lancee>(
            programme_fenetre, chemin_windows_essai(dossier_.chemin().string()));
    }

    HWND controle(int identifiant) const { return fenetre_->controle(identifiant); }

    bool statut_est(const std::wstring& attendu) const {
        return attendre([&] { return texte(controle(id_termine)) == attendu; });
    }

    // Opens the dialog of `bouton`, checks its caption and file types, names `nom` in it, of
    // the type `type` (counted from 0), and accepts it; returns once the window is enabled
    // again.
    void choisir(int bouton, const std::wstring& titre, const std::vector<std::wstring>& types,
                 const std::string& nom, int type = 0) {
        choisir(bouton, titre, types, chemin_windows_essai(nom), type);
    }
    // The same with a name as Windows writes it.
    void choisir(int bouton, const std::wstring& titre, const std::vector<std::wstring>& types,
                 const std::wstring& nom, int type = 0) {
        cliquer(controle(bouton));
        HWND dialogue = attendre_dialogue(fenetre_->processus(), titre);
        ASSERT_NE(dialogue, nullptr) << "pas de dialogue " << en_utf8(titre);
        EXPECT_EQ(elements_liste(GetDlgItem(dialogue, cmb1)), types);
        EXPECT_FALSE(IsWindowEnabled(fenetre_->fenetre()));  // modal to the window
        EXPECT_TRUE(attendre([&] { return bien_place(dialogue); }));
        HWND nom_fichier = champ_nom(dialogue);
        ASSERT_NE(nom_fichier, nullptr);
        ASSERT_TRUE(attendre([&] { return IsWindowEnabled(nom_fichier) != FALSE; }));
        if (type != 0) {
            // As a click in the list does: the selection, then the dialog told of the change
            // and of the choice made.
            HWND liste_types = GetDlgItem(dialogue, cmb1);
            SendMessageW(liste_types, CB_SETCURSEL, static_cast<WPARAM>(type), 0);
            for (WORD avis : {WORD{CBN_SELCHANGE}, WORD{CBN_SELENDOK}})
                SendMessageW(dialogue, WM_COMMAND, MAKEWPARAM(cmb1, avis),
                             reinterpret_cast<LPARAM>(liste_types));
        }
        SendMessageW(nom_fichier, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(nom.c_str()));
        cliquer(GetDlgItem(dialogue, IDOK));
        ASSERT_TRUE(
            attendre([&] { return !IsWindow(dialogue) && IsWindowEnabled(fenetre_->fenetre()); }));
    }

    void choisir_les_deux(const std::string& entree, const std::string& sortie) {
        choisir(id_PCX5, L"Choix PCX5", types_traces, entree);
        EXPECT_TRUE(attendre(
            [&] { return texte(controle(id_choix_PCX5)) == chemin_windows_essai(entree); }));
        choisir(id_IGN_Rando, L"Fichier IGN Rando", types_IGN, sortie);
    }

    dossier_temporaire dossier_;
    std::unique_ptr<fenetre_lancee> fenetre_;
};

TEST_F(fenetre_windows, etat_de_depart_et_choix_manquant) {
    HWND fenetre = fenetre_->fenetre();
    EXPECT_EQ(texte(fenetre), L" PCX5 -> IGN Rando");
    // Each control of the table as it says: its text, its place, its size (a label sized to its
    // text: as wide as it, 3 pixels while empty).
    for (int k = 0; k < nombre_controles; ++k) {
        const controle_fenetre& attendu = controles_fenetre[k];
        SCOPED_TRACE(std::string(attendu.nom));
        HWND c = controle(id_premier_controle + k);
        // The count's box shows its count.
        EXPECT_EQ(texte(c),
                  attendu.genre == genre_controle::compteur ? L"500" : en_large(attendu.texte));
        RECT place = place_dans(fenetre, c);
        if (attendu.genre == genre_controle::compteur) {
            // Its box, then its arrows, within its place.
            const RECT fleches = place_dans(fenetre, controle(id_fleches_points));
            EXPECT_EQ(fleches.left, place.right);
            EXPECT_EQ(fleches.top, place.top);
            EXPECT_EQ(fleches.bottom, place.bottom);
            place.right = fleches.right;
            EXPECT_TRUE(GetWindowLongPtrW(c, GWL_STYLE) & ES_NUMBER);
        }
        EXPECT_EQ(place.left, attendu.gauche);
        EXPECT_EQ(place.top, attendu.haut);
        EXPECT_EQ(place.bottom - place.top, attendu.hauteur);
        if (attendu.largeur != 0)
            EXPECT_EQ(place.right - place.left, attendu.largeur);
        else if (attendu.texte.empty())
            EXPECT_EQ(place.right - place.left, largeur_etiquette_vide);
        else
            EXPECT_GT(place.right - place.left, largeur_etiquette_vide);
        EXPECT_EQ((GetWindowLongPtrW(c, GWL_STYLE) & WS_TABSTOP) != 0,
                  attendu.rang_tabulation >= 0);
    }
    // The paths are shown, never typed: what the field shows is what is written.
    for (int champ : {id_choix_IGN, id_choix_PCX5})
        EXPECT_TRUE(GetWindowLongPtrW(controle(champ), GWL_STYLE) & ES_READONLY);

    // The tab order, from the focus at start (rank 0) round to it.
    ASSERT_TRUE(attendre([&] { return fenetre_->focus() == controle(id_de_rang(0)); }));
    for (int rang = 1; rang <= nombre_rangs(); ++rang) {
        const int suivant = id_de_rang(rang % nombre_rangs());
        taper({VK_TAB});
        EXPECT_TRUE(attendre([&] { return fenetre_->focus() == controle(suivant); }))
            << "après Tab, attendu " << suivant;
    }
    // Shift+Tab back to the last, then on to "aide"; the Left arrow on a button back to
    // "quitter".
    taper({VK_SHIFT, VK_TAB});
    EXPECT_TRUE(
        attendre([&] { return fenetre_->focus() == controle(id_de_rang(nombre_rangs() - 1)); }));
    for (int rang = nombre_rangs() - 2; rang >= index_controle("aide"); --rang) {
        taper({VK_SHIFT, VK_TAB});
        EXPECT_TRUE(attendre([&] { return fenetre_->focus() == controle(id_de_rang(rang)); }));
    }
    EXPECT_EQ(fenetre_->focus(), controle(id_aide));
    taper({VK_LEFT});
    EXPECT_TRUE(attendre([&] { return fenetre_->focus() == controle(id_quitter); }));

    // Alt+E anywhere runs the conversion, which finds no choice.
    taper({VK_MENU, 'E'});
    EXPECT_TRUE(statut_est(statut_choix_manquant));
    EXPECT_FALSE(existe(dossier_ / ".rdn"));
}

// The save dialog's second type writes a GPX, ".gpx" added to a name without it.
TEST_F(fenetre_windows, type_gpx_du_dialogue_ecrit_un_gpx) {
    choisir(id_PCX5, L"Choix PCX5", types_traces, dossier_ / "piste.txt");
    choisir(id_IGN_Rando, L"Fichier IGN Rando", types_IGN, dossier_ / "sortie", 1);
    EXPECT_TRUE(attendre([&] {
        return texte(controle(id_choix_IGN)) == chemin_windows_essai(dossier_ / "sortie.gpx");
    })) << en_utf8(texte(controle(id_choix_IGN)));
    cliquer(controle(id_Exporter));
    ASSERT_TRUE(statut_est(L"Conversion terminée"));
    const std::string gpx = lire_fichier(dossier_ / "sortie.gpx");
    EXPECT_EQ(gpx.substr(0, gpx.find('\n')), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
    EXPECT_NE(gpx.find("<trkpt lat="), std::string::npos) << gpx;
    EXPECT_FALSE(existe(dossier_ / "sortie.rdn"));
}

TEST_F(fenetre_windows, choix_par_les_dialogues_et_conversion) {
    choisir_les_deux(dossier_ / "piste.txt", dossier_ / "itineraire");
    // ".rdn" added to a name without it.
    EXPECT_TRUE(attendre([&] {
        return texte(controle(id_choix_IGN)) == chemin_windows_essai(dossier_ / "itineraire.rdn");
    }));
    cliquer(controle(id_Exporter));
    ASSERT_TRUE(statut_est(L"Conversion terminée"));
    EXPECT_EQ(lire_fichier(dossier_ / "itineraire.rdn"), itineraire_de_la_piste());

    // A name that already ends with ".rdn" keeps it once; the button empties the status line.
    choisir(id_IGN_Rando, L"Fichier IGN Rando", types_IGN, dossier_ / "autre.RDN");
    EXPECT_EQ(texte(controle(id_termine)), L"");
    EXPECT_TRUE(attendre([&] {
        return texte(controle(id_choix_IGN)) == chemin_windows_essai(dossier_ / "autre.RDN");
    }));
    taper({VK_MENU, 'E'});
    ASSERT_TRUE(statut_est(L"Conversion terminée"));
    EXPECT_EQ(lire_fichier(dossier_ / "autre.RDN"), itineraire_de_la_piste());
}

TEST_F(fenetre_windows, boite_d_erreur_puis_fenetre_utilisable) {
    choisir_les_deux(dossier_ / "piste.txt", dossier_ / "itineraire.rdn");
    ASSERT_TRUE(DeleteFileW(chemin_windows_essai(dossier_ / "piste.txt").c_str()));
    cliquer(controle(id_Exporter));

    // Captioned with the application title: the program's file name up to its first ".".
    HWND boite = attendre_dialogue(fenetre_->processus(), L"trelvix");
    ASSERT_NE(boite, nullptr);
    // The first line as it always was; below it, the track and the number's meaning.
    EXPECT_EQ(texte_boite(boite), L"Fichier introuvable.\n" + texte(controle(id_choix_PCX5)) +
                                      L" : fichier introuvable");
    EXPECT_EQ(GetWindow(boite, GW_OWNER), fenetre_->fenetre());
    EXPECT_FALSE(IsWindowEnabled(fenetre_->fenetre()));
    EXPECT_NE(GetDlgItem(boite, IDOK), nullptr);
    EXPECT_EQ(GetDlgItem(boite, IDCANCEL), nullptr);  // OK alone
    EXPECT_FALSE(existe(dossier_ / "itineraire.rdn"));

    cliquer(GetDlgItem(boite, IDOK));
    ASSERT_TRUE(attendre([&] { return !IsWindow(boite) && IsWindowEnabled(fenetre_->fenetre()); }));
    EXPECT_EQ(texte(controle(id_termine)), L"");  // as it was before the run

    // The window carries on: the track back, the same button converts.
    ecrire_fichier(dossier_ / "piste.txt", piste);
    cliquer(controle(id_Exporter));
    ASSERT_TRUE(statut_est(L"Conversion terminée"));
    EXPECT_EQ(lire_fichier(dossier_ / "itineraire.rdn"), itineraire_de_la_piste());
}

// A track chosen by a slip in the itinéraire's dialog: the box names it and it keeps its bytes.
TEST_F(fenetre_windows, trace_choisie_comme_itineraire_gardee) {
    ecrire_fichier(dossier_ / "autre.rdn", piste);
    choisir_les_deux(dossier_ / "piste.txt", dossier_ / "autre.rdn");
    cliquer(controle(id_Exporter));

    HWND boite = attendre_dialogue(fenetre_->processus(), L"trelvix");
    ASSERT_NE(boite, nullptr);
    EXPECT_EQ(texte_boite(boite), L"N'est pas un itinéraire, non remplacé.\n" +
                                      texte(controle(id_choix_IGN)) +
                                      L" : n'est pas un itinéraire, non remplacé");
    cliquer(GetDlgItem(boite, IDOK));
    ASSERT_TRUE(attendre([&] { return !IsWindow(boite) && IsWindowEnabled(fenetre_->fenetre()); }));
    EXPECT_EQ(lire_fichier(dossier_ / "autre.rdn"), piste);
}

// A file the test script prepared, named by an environment variable: a UTM track and the
// itinéraire the Linux program writes of it.
std::string fichier_prepare(const wchar_t* variable) {
    const wchar_t* chemin = _wgetenv(variable);
    return chemin ? lire_fichier(en_utf8(chemin)) : std::string();
}

// Grid positions are worked out through PROJ, linked into the program: the window writes the
// Linux program's bytes. Lines it cannot read are told beside "Conversion terminée".
TEST_F(fenetre_windows, grille_convertie_et_lignes_non_reconnues_signalees) {
    const std::string grille = fichier_prepare(L"TRELVIX_TRACE_UTM");
    const std::string attendu = fichier_prepare(L"TRELVIX_ITINERAIRE_UTM_LINUX");
    ASSERT_FALSE(grille.empty());
    ASSERT_NE(attendu.find("<ETAPE>"), std::string::npos);
    ecrire_fichier(dossier_ / "grille.txt", grille);
    choisir_les_deux(dossier_ / "grille.txt", dossier_ / "grille.rdn");
    cliquer(controle(id_Exporter));
    ASSERT_TRUE(statut_est(L"Conversion terminée"));
    EXPECT_EQ(lire_fichier(dossier_ / "grille.rdn"), attendu);

    ecrire_fichier(dossier_ / "grille.txt",
                   std::string(piste) + "T  pas une position\r\n" + "G  Tokyo\r\n");
    taper({VK_MENU, 'E'});
    ASSERT_TRUE(
        statut_est(L"Conversion terminée ; datum inconnu ligne 5 ; 1 ligne non reconnue : 4"));
    const RECT statut = place_dans(fenetre_->fenetre(), controle(id_termine));
    EXPECT_LT(statut.right, place_dans(fenetre_->fenetre(), controle(id_quitter)).left);
}

// Started with a track, as "trelvix.exe piste.txt" or a drop on the program's icon: the
// track is chosen, its full path shown, and Exporter converts it once the itinéraire is chosen.
TEST_F(fenetre_windows, trace_donnee_au_demarrage_est_choisie) {
    fenetre_.reset();
    ecrire_fichier(dossier_ / "Col de l'Iseran.txt", piste);
    fenetre_ = std::make_unique<fenetre_lancee>(programme_fenetre,
                                                chemin_windows_essai(dossier_.chemin().string()),
                                                L"\"Col de l'Iseran.txt\"");
    EXPECT_TRUE(attendre([&] {
        return texte(controle(id_choix_PCX5)) ==
               chemin_windows_essai(dossier_ / "Col de l'Iseran.txt");
    }));
    choisir(id_IGN_Rando, L"Fichier IGN Rando", types_IGN, dossier_ / "col.rdn");
    cliquer(controle(id_Exporter));
    ASSERT_TRUE(statut_est(L"Conversion terminée"));
    EXPECT_EQ(lire_fichier(dossier_ / "col.rdn"), itineraire_de_la_piste());
}

TEST_F(fenetre_windows, trace_deposee_sur_la_fenetre) {
    ASSERT_TRUE(CreateDirectoryW(chemin_windows_essai(dossier_ / "dossier").c_str(), nullptr));
    ecrire_fichier(dossier_ / "autre.txt", piste);
    const std::wstring piste_windows = chemin_windows_essai(dossier_ / "piste.txt");
    deposer(*fenetre_, {piste_windows});
    EXPECT_TRUE(attendre([&] { return texte(controle(id_choix_PCX5)) == piste_windows; }));
    // A folder: refused, the choice stays; a folder and a file: the folder left aside, the file
    // chosen.
    deposer(*fenetre_, {chemin_windows_essai(dossier_ / "dossier")});
    EXPECT_EQ(texte(controle(id_choix_PCX5)), piste_windows);
    deposer(*fenetre_, {chemin_windows_essai(dossier_ / "dossier"),
                        chemin_windows_essai(dossier_ / "autre.txt")});
    EXPECT_TRUE(attendre([&] {
        return texte(controle(id_choix_PCX5)) == chemin_windows_essai(dossier_ / "autre.txt");
    }));
    deposer(*fenetre_, {piste_windows});
    EXPECT_TRUE(attendre([&] { return texte(controle(id_choix_PCX5)) == piste_windows; }));
    choisir(id_IGN_Rando, L"Fichier IGN Rando", types_IGN, dossier_ / "itineraire.rdn");
    cliquer(controle(id_Exporter));
    ASSERT_TRUE(statut_est(L"Conversion terminée"));
    EXPECT_EQ(lire_fichier(dossier_ / "itineraire.rdn"), itineraire_de_la_piste());
}

// Opens the dialog of `bouton` and cancels it; returns once the window is enabled again, with
// the text its name box showed.
std::wstring annuler_dialogue(const fenetre_lancee& fenetre, int bouton,
                              const std::wstring& titre) {
    cliquer(fenetre.controle(bouton));
    HWND dialogue = attendre_dialogue(fenetre.processus(), titre);
    if (dialogue == nullptr) return L"(pas de dialogue)";
    HWND nom = champ_nom(dialogue);
    attendre([&] { return nom != nullptr && IsWindowEnabled(nom) != FALSE; });
    const std::wstring montre = texte(nom);
    cliquer(GetDlgItem(dialogue, IDCANCEL));
    attendre([&] { return !IsWindow(dialogue) && IsWindowEnabled(fenetre.fenetre()); });
    return montre;
}

// A track chosen proposes its itinéraire beside it; a name given in the save dialog is used
// once, by the next conversion, before a proposal replaces it; a cancelled dialog changes
// nothing.
TEST_F(fenetre_windows, itineraire_propose_pour_chaque_trace) {
    for (const char* nom : {"a.txt", "b.trk", "c.gpx.txt", "d.txt"})
        ecrire_fichier(dossier_ / nom, piste);
    const auto champ_IGN = [&] { return texte(controle(id_choix_IGN)); };
    const auto montre = [&](const std::string& chemin) {
        return attendre([&] { return champ_IGN() == chemin_windows_essai(chemin); });
    };

    // The first save dialog cancelled: nothing chosen, the field as it was.
    EXPECT_EQ(annuler_dialogue(*fenetre_, id_IGN_Rando, L"Fichier IGN Rando"), L"");
    EXPECT_EQ(champ_IGN(), L"");
    taper({VK_MENU, 'E'});
    EXPECT_TRUE(statut_est(statut_choix_manquant));

    // Track A proposes A.rdn, which Exporter writes.
    choisir(id_PCX5, L"Choix PCX5", types_traces, dossier_ / "a.txt");
    EXPECT_TRUE(montre(dossier_ / "a.rdn"));
    cliquer(controle(id_Exporter));
    ASSERT_TRUE(statut_est(L"Conversion terminée"));
    EXPECT_EQ(lire_fichier(dossier_ / "a.rdn"), itineraire_de_la_piste());

    // Track B: its own itinéraire, A's left alone; the save dialog opens on the proposal, and
    // a cancel keeps it.
    ecrire_fichier(dossier_ / "a.rdn", "A");
    choisir(id_PCX5, L"Choix PCX5", types_traces, dossier_ / "b.trk");
    EXPECT_TRUE(montre(dossier_ / "b.rdn"));
    EXPECT_EQ(annuler_dialogue(*fenetre_, id_IGN_Rando, L"Fichier IGN Rando"), L"b.rdn");
    EXPECT_EQ(champ_IGN(), chemin_windows_essai(dossier_ / "b.rdn"));
    cliquer(controle(id_Exporter));
    ASSERT_TRUE(statut_est(L"Conversion terminée"));
    EXPECT_EQ(lire_fichier(dossier_ / "b.rdn"), itineraire_de_la_piste());
    EXPECT_EQ(lire_fichier(dossier_ / "a.rdn"), "A");

    // A name given, then another track: the name stays until a conversion has used it.
    choisir(id_IGN_Rando, L"Fichier IGN Rando", types_IGN, dossier_ / "nomme");
    choisir(id_PCX5, L"Choix PCX5", types_traces, dossier_ / "c.gpx.txt");
    EXPECT_TRUE(montre(dossier_ / "nomme.rdn"));
    cliquer(controle(id_Exporter));
    ASSERT_TRUE(statut_est(L"Conversion terminée"));
    EXPECT_EQ(lire_fichier(dossier_ / "nomme.rdn"), itineraire_de_la_piste());
    // Used once: the next track, dropped, proposes again.
    deposer(*fenetre_, {chemin_windows_essai(dossier_ / "d.txt")});
    EXPECT_TRUE(montre(dossier_ / "d.rdn"));
}

// A failing Exporter empties the status line first: the box never stands under the previous
// "Conversion terminée".
TEST_F(fenetre_windows, statut_vide_pendant_un_echec) {
    choisir_les_deux(dossier_ / "piste.txt", dossier_ / "itineraire.rdn");
    cliquer(controle(id_Exporter));
    ASSERT_TRUE(statut_est(L"Conversion terminée"));
    ASSERT_TRUE(DeleteFileW(chemin_windows_essai(dossier_ / "piste.txt").c_str()));
    cliquer(controle(id_Exporter));
    HWND boite = attendre_dialogue(fenetre_->processus(), L"trelvix");
    ASSERT_NE(boite, nullptr);
    EXPECT_EQ(texte(controle(id_termine)), L"");
    cliquer(GetDlgItem(boite, IDOK));
    ASSERT_TRUE(attendre([&] { return !IsWindow(boite) && IsWindowEnabled(fenetre_->fenetre()); }));
    EXPECT_EQ(texte(controle(id_termine)), L"");
}

// What the status line says fits left of "Quitter", the label as wide as its text; a track
// with no point says so, and its itinéraire is written.
TEST_F(fenetre_windows, statut_ajuste_a_sa_place) {
    std::string longue = "G  Tokyo\r\n";
    for (int k = 2; k < 100; ++k) longue += "T  N45.1234567 E006.1234567\r\n";
    for (int k = 0; k < 10; ++k) longue += "T  pas une position\r\n";
    struct cas {
        const char* nom;
        std::string trace;
        std::wstring debut;  // what the status starts with
        bool coupe;          // ends with "…"
    };
    const cas tous[] = {
        {"sans point", "<?xml version=\"1.0\"?><gpx><wpt lat=\"45\" lon=\"6\"/></gpx>",
         L"Conversion terminée ; aucun point de trace", false},
        {"datum et dix lignes dès la ligne 100", longue,
         L"Conversion terminée ; datum inconnu ligne 1 ; 10 lignes non reconnues", false},
    };
    const RECT quitter = place_dans(fenetre_->fenetre(), controle(id_quitter));
    for (const cas& c : tous) {
        SCOPED_TRACE(c.nom);
        ecrire_fichier(dossier_ / "trace.txt", c.trace);
        DeleteFileW(chemin_windows_essai(dossier_ / "trace.rdn").c_str());
        deposer(*fenetre_, {chemin_windows_essai(dossier_ / "trace.txt")});
        ASSERT_TRUE(attendre([&] {
            return texte(controle(id_choix_IGN)) == chemin_windows_essai(dossier_ / "trace.rdn");
        }));
        cliquer(controle(id_Exporter));
        ASSERT_TRUE(attendre([&] { return texte(controle(id_termine)).starts_with(c.debut); }))
            << en_utf8(texte(controle(id_termine)));
        const RECT statut = place_dans(fenetre_->fenetre(), controle(id_termine));
        EXPECT_LE(statut.right, quitter.left - 8) << en_utf8(texte(controle(id_termine)));
        EXPECT_TRUE(existe(dossier_ / "trace.rdn"));
    }
}

// A path longer than MAX_PATH typed into the open dialog is taken whole, as Windows takes it
// from the command line; the itinéraire proposed beside it is written.
// Folders and files under paths too long for the test's own clean-up, removed when it goes,
// once the program (which may have one of them as its current folder) has ended.
struct elements_longs {
    std::unique_ptr<fenetre_lancee>& fenetre;
    std::vector<std::wstring> chemins;  // removed in the reverse order
    ~elements_longs() {
        fenetre.reset();
        for (auto chemin = chemins.rbegin(); chemin != chemins.rend(); ++chemin)
            if (!DeleteFileW((L"\\\\?\\" + *chemin).c_str()))
                RemoveDirectoryW((L"\\\\?\\" + *chemin).c_str());
    }
};

TEST_F(fenetre_windows, chemin_long_dans_le_dialogue) {
    elements_longs a_retirer{fenetre_, {}};
    std::wstring dossier = chemin_windows_essai(dossier_.chemin().string());
    for (wchar_t lettre : {L'a', L'b', L'c'}) {
        dossier += L"\\" + std::wstring(90, lettre);
        ASSERT_TRUE(CreateDirectoryW((L"\\\\?\\" + dossier).c_str(), nullptr));
        a_retirer.chemins.push_back(dossier);
    }
    a_retirer.chemins.push_back(dossier + L"\\piste.txt");
    a_retirer.chemins.push_back(dossier + L"\\piste.rdn");
    const std::wstring trace = dossier + L"\\piste.txt";
    ASSERT_GT(trace.size(), 300u);
    ASSERT_TRUE(CopyFileW(chemin_windows_essai(dossier_ / "piste.txt").c_str(),
                          (L"\\\\?\\" + trace).c_str(), TRUE));
    choisir(id_PCX5, L"Choix PCX5", types_traces, trace);
    EXPECT_TRUE(attendre([&] { return texte(controle(id_choix_PCX5)) == trace; }));
    EXPECT_TRUE(
        attendre([&] { return texte(controle(id_choix_IGN)) == dossier + L"\\piste.rdn"; }));
    // The save dialog opens on the long name proposed (its name alone), and a cancel keeps it.
    EXPECT_EQ(annuler_dialogue(*fenetre_, id_IGN_Rando, L"Fichier IGN Rando"), L"piste.rdn");
    EXPECT_EQ(texte(controle(id_choix_IGN)), dossier + L"\\piste.rdn");
    cliquer(controle(id_Exporter));
    ASSERT_TRUE(statut_est(L"Conversion terminée"));
    ASSERT_TRUE(CopyFileW((L"\\\\?\\" + dossier + L"\\piste.rdn").c_str(),
                          chemin_windows_essai(dossier_ / "copie.rdn").c_str(), TRUE));
    EXPECT_EQ(lire_fichier(dossier_ / "copie.rdn"), itineraire_de_la_piste());
}

// A GPX track, through the open dialog, gives the Linux program's bytes as any track does.
TEST_F(fenetre_windows, trace_gpx_choisie_et_exportee) {
    ecrire_fichier(dossier_ / "sortie.gpx",
                   "<?xml version=\"1.0\"?>\r\n<gpx xmlns=\"http://www.topografix.com/GPX/1/1\">"
                   "<trk><trkseg><trkpt lat=\"45.1234567\" lon=\"6.1234567\"/>"
                   "<trkpt lat=\"-33.8567844\" lon=\"-70.1234567\"/></trkseg></trk></gpx>\r\n");
    choisir_les_deux(dossier_ / "sortie.gpx", dossier_ / "sortie.rdn");
    cliquer(controle(id_Exporter));
    ASSERT_TRUE(statut_est(L"Conversion terminée"));
    EXPECT_EQ(lire_fichier(dossier_ / "sortie.rdn"),
              itineraire_attendu({"45.1234567,+006.1234567", "-33.8567844,-070.1234567"}));
}

TEST_F(fenetre_windows, alt_q_termine_le_programme) {
    taper({VK_MENU, 'Q'});
    DWORD code = 99;
    ASSERT_TRUE(fenetre_->attendre_fin(code));
    EXPECT_EQ(code, 0u);
}

// The shell's associations of the test's prefix for pages and web addresses lead to this
// test program as a stand-in, which records what it is asked to open in `registre`.
// Sets the default value of a key under HKEY_LOCAL_MACHINE\Software\Classes.
void poser_classe(const std::wstring& cle, const std::wstring& valeur) {
    HKEY ouverte;
    ASSERT_EQ(RegCreateKeyExW(HKEY_LOCAL_MACHINE, (L"Software\\Classes\\" + cle).c_str(), 0,
                              nullptr, 0, KEY_SET_VALUE, nullptr, &ouverte, nullptr),
              ERROR_SUCCESS);
    RegSetValueExW(ouverte, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(valeur.c_str()),
                   static_cast<DWORD>((valeur.size() + 1) * sizeof(wchar_t)));
    RegCloseKey(ouverte);
}

void enregistrer_temoin(const std::wstring& registre) {
    std::vector<wchar_t> programme(32768);
    GetModuleFileNameW(nullptr, programme.data(), static_cast<DWORD>(programme.size()));
    const std::wstring commande =
        L"\"" + std::wstring(programme.data()) + L"\" --temoin \"" + registre + L"\" \"%1\"";
    poser_classe(L".htm", L"Trelvix.essai.page");
    poser_classe(L"Trelvix.essai.page\\shell\\open\\command", commande);
    poser_classe(L"http\\shell\\open\\command", commande);
}

// Help the system cannot open (the program it goes with is gone): a box says so, with the
// page's path, and the window carries on.
TEST_F(fenetre_windows, aide_impossible_a_ouvrir_dite) {
    ecrire_fichier(dossier_ / "Aide_Trelvix.htm", "<html></html>");
    poser_classe(L".htm", L"Trelvix.essai.disparu");
    poser_classe(L"Trelvix.essai.disparu\\shell\\open\\command",
                 L"\"Z:\\nulle\\part\\lecteur.exe\" \"%1\"");
    cliquer(controle(id_aide));
    HWND boite = attendre_dialogue(fenetre_->processus(), L"trelvix");
    ASSERT_NE(boite, nullptr);
    EXPECT_EQ(texte_boite(boite), L"Impossible d'ouvrir la page d'aide :\n" +
                                      chemin_windows_essai(dossier_ / "Aide_Trelvix.htm"));
    EXPECT_EQ(GetWindow(boite, GW_OWNER), fenetre_->fenetre());
    cliquer(GetDlgItem(boite, IDOK));
    EXPECT_TRUE(attendre([&] { return !IsWindow(boite) && IsWindowEnabled(fenetre_->fenetre()); }));
}

// A web address the system cannot open (its program is gone): a box says so, with the address.
TEST_F(fenetre_windows, lien_impossible_a_ouvrir_dit) {
    poser_classe(L"http\\shell\\open\\command", L"\"Z:\\nulle\\part\\navigateur.exe\" \"%1\"");
    HWND lien = controle(id_Pelvora);
    PostMessageW(lien, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
    PostMessageW(lien, WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
    HWND boite = attendre_dialogue(fenetre_->processus(), L"trelvix");
    ASSERT_NE(boite, nullptr);
    EXPECT_EQ(texte_boite(boite), L"Impossible d'ouvrir l'adresse :\nhttp://trelvix.example.org/");
    cliquer(GetDlgItem(boite, IDOK));
    EXPECT_TRUE(attendre([&] { return !IsWindow(boite) && IsWindowEnabled(fenetre_->fenetre()); }));
}

TEST_F(fenetre_windows, aide_et_lien_confies_au_shell) {
    const std::string registre = dossier_ / "ouverts.txt";
    enregistrer_temoin(chemin_windows_essai(registre));
    ecrire_fichier(dossier_ / "Aide_Trelvix.htm", "<html></html>");

    const std::string page_courante = en_utf8(chemin_windows_essai(dossier_ / "Aide_Trelvix.htm"));
    std::wstring programme = programme_fenetre;
    for (wchar_t& c : programme)
        if (c == L'/') c = L'\\';
    const std::string page_programme =
        en_utf8(programme.substr(0, programme.find_last_of(L'\\'))) + "\\Aide_Trelvix.htm";
    const auto enregistre = [&](const std::string& attendu) {
        return attendre([&] { return existe(registre) && lire_fichier(registre) == attendu; });
    };

    // The page of the current folder first.
    cliquer(controle(id_aide));
    EXPECT_TRUE(enregistre(page_courante + "\n")) << lire_fichier(registre);

    // A click on the link: down and up over the label.
    HWND lien = controle(id_Pelvora);
    PostMessageW(lien, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
    PostMessageW(lien, WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
    EXPECT_TRUE(enregistre(page_courante + "\nhttp://trelvix.example.org/\n"))
        << lire_fichier(registre);

    // Without a page in the current folder, the one beside the program.
    ASSERT_TRUE(DeleteFileW(chemin_windows_essai(dossier_ / "Aide_Trelvix.htm").c_str()));
    cliquer(controle(id_aide));
    EXPECT_TRUE(
        enregistre(page_courante + "\nhttp://trelvix.example.org/\n" + page_programme + "\n"))
        << lire_fichier(registre);
    // Neither touches the status line nor the paths.
    EXPECT_EQ(texte(controle(id_termine)), L"");
    EXPECT_EQ(texte(controle(id_choix_PCX5)), L"");
}

}  // namespace
}  // namespace trelvix::essais

namespace trelvix::essais {
namespace {

// Whether the window shows a scroll bar across (SB_HORZ) or down (SB_VERT): Windows sets its
// style bit while it does.
bool barre_visible(HWND fenetre, int barre) {
    const LONG_PTR style = GetWindowLongPtrW(fenetre, GWL_STYLE);
    return (style & (barre == SB_HORZ ? WS_HSCROLL : WS_VSCROLL)) != 0;
}

TEST_F(fenetre_windows, barres_de_defilement_quand_la_place_manque) {
    HWND fenetre = fenetre_->fenetre();
    EXPECT_FALSE(barre_visible(fenetre, SB_HORZ));
    EXPECT_FALSE(barre_visible(fenetre, SB_VERT));
    // Narrower and lower than the controls: both bars; larger: none, and nothing moved.
    struct cas {
        int largeur, hauteur;
        bool en_travers, en_hauteur;
    };
    for (const cas& c : {cas{500, 100, true, true}, cas{900, 100, false, true},
                         cas{500, 300, true, false}, cas{1000, 400, false, false}}) {
        SCOPED_TRACE(std::to_string(c.largeur) + "x" + std::to_string(c.hauteur));
        SetWindowPos(fenetre, nullptr, 0, 0, c.largeur, c.hauteur,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        EXPECT_TRUE(attendre([&] {
            return barre_visible(fenetre, SB_HORZ) == c.en_travers &&
                   barre_visible(fenetre, SB_VERT) == c.en_hauteur;
        }));
    }
    EXPECT_EQ(place_dans(fenetre, controle(id_aide)).left, controle_nomme("aide").gauche);
    EXPECT_EQ(place_dans(fenetre, controle(id_aide)).top, controle_nomme("aide").haut);
}

}  // namespace
}  // namespace trelvix::essais

namespace trelvix::essais {
namespace {

// The options' row: off at start; each option changes the itinéraire Exporter writes, to the
// bytes the Linux program writes with the same option (prepared by the test script from a real
// PCX5 track with altitudes).
TEST_F(fenetre_windows, options_eteintes_au_depart_et_dans_l_itineraire) {
    const auto coche = [&](int identifiant) {
        return SendMessageW(controle(identifiant), BM_GETCHECK, 0, 0) == BST_CHECKED;
    };
    EXPECT_FALSE(coche(id_altitudes));
    EXPECT_FALSE(coche(id_alleger));
    EXPECT_EQ(texte(controle(id_points)), L"500");
    // The arrows keep to the range: a position beyond it is taken at its end.
    const HWND fleches = controle(id_fleches_points);
    for (const auto& [pose, gardee] :
         {std::pair{2'000'000, 1'000'000}, std::pair{0, 1}, std::pair{500, 500}}) {
        SendMessageW(fleches, UDM_SETPOS32, 0, pose);
        EXPECT_EQ(SendMessageW(fleches, UDM_GETPOS32, 0, 0), gardee);
    }
    EXPECT_EQ(texte(controle(id_points)), L"500");

    const std::string trace = fichier_prepare(L"TRELVIX_TRACE_SIGNES");
    ASSERT_FALSE(trace.empty());
    ecrire_fichier(dossier_ / "signes.txt", trace);
    choisir_les_deux(dossier_ / "signes.txt", dossier_ / "signes.rdn");
    const struct {
        const char* nom;
        std::vector<WORD> touches;  // typed before Exporter
        const wchar_t* points;      // put in the count's box; null: left as it is
        const wchar_t* attendu;     // the variable naming the Linux program's itinéraire
    } cas[] = {
        {"altitudes", {VK_MENU, 'G'}, nullptr, L"TRELVIX_ITINERAIRE_SIGNES_A"},
        {"altitudes et 3 points", {VK_MENU, 'L'}, L"3", L"TRELVIX_ITINERAIRE_SIGNES_A_POINTS_3"},
        {"3 points", {VK_MENU, 'G'}, L"3", L"TRELVIX_ITINERAIRE_SIGNES_POINTS_3"},
        {"aucune", {VK_MENU, 'L'}, nullptr, L"TRELVIX_ITINERAIRE_SIGNES"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        const bool altitudes = coche(id_altitudes), alleger = coche(id_alleger);
        if (c.touches.size() == 2) taper({c.touches[0], c.touches[1]});
        ASSERT_TRUE(attendre(
            [&] { return coche(id_altitudes) != altitudes || coche(id_alleger) != alleger; }));
        if (c.points != nullptr)
            SendMessageW(controle(id_points), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(c.points));
        DeleteFileW(chemin_windows_essai(dossier_ / "signes.rdn").c_str());
        cliquer(controle(id_Exporter));
        ASSERT_TRUE(attendre([&] { return existe(dossier_ / "signes.rdn"); }));
        ASSERT_TRUE(statut_est(L"Conversion terminée"));
        EXPECT_EQ(lire_fichier(dossier_ / "signes.rdn"), fichier_prepare(c.attendu));
    }
    // A count beyond the range is shown and used at its end once the box is left.
    SendMessageW(controle(id_points), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"99999999"));
    cliquer(controle(id_Exporter));
    EXPECT_TRUE(attendre([&] { return texte(controle(id_points)) == L"1000000"; }));
}

// Several tracks dropped at once: the question once, in French, then each converted beside
// itself, and the result with the failure among them and its reason.
TEST_F(fenetre_windows, plusieurs_traces_deposees) {
    ecrire_fichier(dossier_ / "signes.txt", fichier_prepare(L"TRELVIX_TRACE_SIGNES"));
    ecrire_fichier(dossier_ / "gardee.txt", piste);
    ecrire_fichier(dossier_ / "gardee.rdn", "mes notes\n");
    deposer(*fenetre_, {chemin_windows_essai(dossier_ / "signes.txt"),
                        chemin_windows_essai(dossier_ / "gardee.txt"),
                        chemin_windows_essai(dossier_ / "piste.txt")});
    HWND question = attendre_dialogue(fenetre_->processus(), L"trelvix");
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(texte_boite(question),
              L"Convertir ces 3 traces en itinéraires, chacun à côté de sa trace ?");
    ASSERT_TRUE(attendre([&] { return texte(GetDlgItem(question, IDYES)) == L"&Oui"; }));
    EXPECT_EQ(texte(GetDlgItem(question, IDNO)), L"&Non");
    EXPECT_EQ(GetWindow(question, GW_OWNER), fenetre_->fenetre());
    cliquer(GetDlgItem(question, IDYES));
    ASSERT_TRUE(attendre([&] { return !IsWindow(question); }));

    HWND resultat = attendre_dialogue(fenetre_->processus(), L"trelvix");
    ASSERT_NE(resultat, nullptr);
    EXPECT_EQ(texte_boite(resultat), L"Traces converties : 2 sur 3.\n" +
                                         chemin_windows_essai(dossier_ / "gardee.rdn") +
                                         L" : n'est pas un itinéraire, non remplacé");
    cliquer(GetDlgItem(resultat, IDOK));
    ASSERT_TRUE(
        attendre([&] { return !IsWindow(resultat) && IsWindowEnabled(fenetre_->fenetre()); }));
    EXPECT_EQ(lire_fichier(dossier_ / "signes.rdn"), fichier_prepare(L"TRELVIX_ITINERAIRE_SIGNES"));
    EXPECT_EQ(lire_fichier(dossier_ / "piste.rdn"), itineraire_de_la_piste());
    EXPECT_EQ(lire_fichier(dossier_ / "gardee.rdn"), "mes notes\n");
    // The last track converted is then the one chosen, its preview shown.
    EXPECT_TRUE(attendre([&] {
        return texte(controle(id_choix_PCX5)) == chemin_windows_essai(dossier_ / "piste.txt");
    }));
    EXPECT_EQ(texte(controle(id_choix_IGN)), chemin_windows_essai(dossier_ / "piste.rdn"));
}

}  // namespace
}  // namespace trelvix::essais
