// The preview of trelvix.exe under Wine: shown for a track given at start, painted with GDI,
// its summary the Linux command line's, none without a track.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "conversion/fichiers/windows/chemin_large.h"
#include "tests/commun/dossier_temporaire.h"
#include "tests/windows/fenetre/pilote_fenetre.h"
#include "window/commun/places_apercu.h"
#include "window/win32/identifiants_controles.h"
#include "window/win32/vue_apercu.h"

namespace trelvix::essais {

extern std::wstring programme_fenetre;

namespace {

// The window's frame at 96 dots per inch, without the preview: today's nine controls and the
// options' row below them.
constexpr int hauteur_fenetre = 193;

// A file the test script prepared, named by an environment variable.
std::string fichier_de(const wchar_t* variable) {
    const wchar_t* chemin = _wgetenv(variable);
    return chemin ? lire_fichier(en_utf8(chemin)) : std::string();
}

// A real track and the summary line the Linux program prints for it under its file name.
struct trace_preparee {
    const wchar_t* trace;
    const wchar_t* bilan;
    std::string nom;
};

const trace_preparee gpx{L"TRELVIX_TRACE_GPX_ALTITUDES", L"TRELVIX_BILAN_GPX_LINUX",
                         "gpxstudio_traces_et_segments.gpx"};
const trace_preparee utm{L"TRELVIX_TRACE_UTM", L"TRELVIX_BILAN_UTM_LINUX", "utm.txt"};
const trace_preparee sans_point{L"TRELVIX_TRACE_SANS_POINT", L"TRELVIX_BILAN_SANS_POINT_LINUX",
                                "points_de_passage_seuls.gpx"};

// The drawing's pixels as the window shows them, 0x00RRGGBB.
std::vector<std::uint32_t> pixels_du_dessin(HWND fenetre) {
    return pixels_de_zone(fenetre, {gauche_apercu, haut_apercu, gauche_apercu + largeur_apercu,
                                    haut_apercu + hauteur_dessin});
}

// Any pixel of a colour (the track, the marks, the profile) rather than white, grey or black.
bool a_des_couleurs(const std::vector<std::uint32_t>& pixels) {
    for (std::uint32_t p : pixels) {
        const std::uint32_t r = p >> 16 & 0xFF, v = p >> 8 & 0xFF, b = p & 0xFF;
        if (r != v || v != b) return true;
    }
    return false;
}

int hauteur(HWND fenetre) {
    RECT cadre;
    GetWindowRect(fenetre, &cadre);
    return cadre.bottom - cadre.top;
}

class apercu_windows_essai : public ::testing::Test {
  protected:
    // trelvix.exe started with the track `t`, copied into the test's folder, once its
    // preview is up; what it shows.
    struct vu {
        std::wstring resume, non_repris;
        std::vector<std::uint32_t> pixels;
    };
    vu lancer_avec(const trace_preparee& t) {
        const std::string contenu = fichier_de(t.trace);
        EXPECT_FALSE(contenu.empty());
        ecrire_fichier(dossier_ / t.nom, contenu);
        fenetre_lancee fenetre(programme_fenetre, chemin_windows_essai(dossier_.chemin().string()),
                               L"\"" + en_large(t.nom) + L"\"");
        HWND resume = fenetre.controle(id_resume);
        EXPECT_TRUE(attendre([&] { return IsWindowVisible(resume) != FALSE; }));
        EXPECT_EQ(hauteur(fenetre.fenetre()), hauteur_fenetre + hauteur_apercu);
        // Painted once the window has had its paint message: the frame's grey is there, the
        // track's colours too, and two reads one after the other see the same drawing (a read
        // taken while the drawing is being painted sees part of it).
        std::vector<std::uint32_t> pixels;
        EXPECT_TRUE(attendre([&] {
            std::vector<std::uint32_t> avant = pixels_du_dessin(fenetre.fenetre());
            pixels = pixels_du_dessin(fenetre.fenetre());
            return pixels.front() == 0x808080 && a_des_couleurs(pixels) && pixels == avant;
        }));
        return {texte(resume), texte(fenetre.controle(id_non_repris)), pixels};
    }

    dossier_temporaire dossier_;
};

TEST_F(apercu_windows_essai, sans_trace_la_fenetre_de_toujours) {
    fenetre_lancee fenetre(programme_fenetre, chemin_windows_essai(dossier_.chemin().string()));
    EXPECT_EQ(hauteur(fenetre.fenetre()), hauteur_fenetre);
    EXPECT_FALSE(IsWindowVisible(fenetre.controle(id_resume)));
    EXPECT_FALSE(IsWindowVisible(fenetre.controle(id_non_repris)));
}

// The summary is the Linux command line's; the same track the same pixels, another track
// others; a track without a step none of the track's colours.
TEST_F(apercu_windows_essai, apercu_de_la_trace_choisie) {
    const vu premiere = lancer_avec(gpx);
    EXPECT_EQ(en_utf8(premiere.resume) + "\n", fichier_de(gpx.bilan));
    EXPECT_TRUE(a_des_couleurs(premiere.pixels));
    const vu autre = lancer_avec(utm);
    EXPECT_EQ(en_utf8(autre.resume) + "\n", fichier_de(utm.bilan));
    EXPECT_TRUE(a_des_couleurs(autre.pixels));
    EXPECT_NE(autre.pixels, premiere.pixels);
    EXPECT_EQ(lancer_avec(gpx).pixels, premiere.pixels);
}

TEST_F(apercu_windows_essai, trace_sans_point_ne_dessine_rien) {
    ecrire_fichier(dossier_ / sans_point.nom, fichier_de(sans_point.trace));
    fenetre_lancee avec(programme_fenetre, chemin_windows_essai(dossier_.chemin().string()),
                        L"\"" + en_large(sans_point.nom) + L"\"");
    HWND resume = avec.controle(id_resume);
    ASSERT_TRUE(attendre([&] { return IsWindowVisible(resume) != FALSE; }));
    EXPECT_EQ(en_utf8(texte(resume)) + "\n", fichier_de(sans_point.bilan));
    EXPECT_EQ(texte(avec.controle(id_non_repris)), L"Non repris : 2 points de passage");
    std::vector<std::uint32_t> pixels;
    // Its one text, centred, once painted.
    ASSERT_TRUE(attendre([&] {
        pixels = pixels_du_dessin(avec.fenetre());
        for (std::uint32_t p : pixels)
            if (p == 0) return true;
        return false;
    }));
    EXPECT_FALSE(a_des_couleurs(pixels));
}

// A track that cannot be read, dropped after a good one: the error box as Exporter shows it,
// the choice kept, the preview gone and the window back to its size.
TEST_F(apercu_windows_essai, trace_illisible_boite_d_erreur_et_choix_garde) {
    ecrire_fichier(dossier_ / gpx.nom, fichier_de(gpx.trace));
    ecrire_fichier(dossier_ / "mal.gpx",
                   "<gpx xmlns=\"http://www.topografix.com/GPX/1/1\"><trk><trkseg>\n"
                   "<trkpt lat=\"45\" lon=\"6\"></trkseg></gpx>\n");
    fenetre_lancee fenetre(programme_fenetre, chemin_windows_essai(dossier_.chemin().string()));
    deposer(fenetre, {chemin_windows_essai(dossier_ / gpx.nom)});
    ASSERT_TRUE(attendre([&] { return IsWindowVisible(fenetre.controle(id_resume)) != FALSE; }));
    const std::wstring mal = chemin_windows_essai(dossier_ / "mal.gpx");
    deposer(fenetre, {mal}, false);
    HWND boite = attendre_dialogue(fenetre.processus(), L"trelvix");
    ASSERT_NE(boite, nullptr);
    EXPECT_EQ(texte_boite(boite),
              L"Fichier GPX mal formé.\n" + mal + L" : fichier GPX mal formé (ligne 2)");
    cliquer(GetDlgItem(boite, IDOK));
    EXPECT_TRUE(attendre([&] { return !IsWindow(boite); }));
    EXPECT_EQ(texte(fenetre.controle(id_choix_PCX5)), mal);
    EXPECT_TRUE(attendre([&] {
        return hauteur(fenetre.fenetre()) == hauteur_fenetre &&
               !IsWindowVisible(fenetre.controle(id_resume));
    }));
}

// A left click on the upper arrow of the up-down control `fleches`, through the system's mouse
// input, as a person's hand makes it: the pointer brought into the middle of the arrow's own
// half and found there first, then the press and the release. Each of them carries the
// pointer's place: under Wine, the window's process may still replay pointer moves of its
// display from before the pointer was brought there (from the middle of the screen), and a
// press without a place would land where such a move left the pointer. The release is queued
// right behind the press, so that the control takes them one after the other, its repeat
// timer coming after both.
void cliquer_fleche_haute(HWND fleches) {
    RECT place;
    GetClientRect(fleches, &place);
    POINT vise{place.right / 2, place.bottom / 4};
    ClientToScreen(fleches, &vise);
    const auto souris = [&](DWORD sorte) {
        INPUT entree{};
        entree.type = INPUT_MOUSE;
        entree.mi.dx = vise.x * 65535 / (GetSystemMetrics(SM_CXSCREEN) - 1);
        entree.mi.dy = vise.y * 65535 / (GetSystemMetrics(SM_CYSCREEN) - 1);
        entree.mi.dwFlags = sorte | MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
        return entree;
    };
    INPUT deplacement = souris(0);
    SendInput(1, &deplacement, sizeof deplacement);
    ASSERT_TRUE(attendre([&] {
        POINT ici;
        return GetCursorPos(&ici) && ici.x == vise.x && ici.y == vise.y;
    }));
    ASSERT_EQ(WindowFromPoint(vise), fleches);
    INPUT clic[] = {souris(MOUSEEVENTF_LEFTDOWN), souris(MOUSEEVENTF_LEFTUP)};
    ASSERT_EQ(SendInput(2, clic, sizeof clic[0]), 2u);
}

// With a track shown, the summary field comes after the options' row in tab order (and before
// PCX5, round again), and Alt+B reaches it.
TEST_F(apercu_windows_essai, resume_apres_les_options_dans_l_ordre_de_tabulation) {
    ecrire_fichier(dossier_ / gpx.nom, fichier_de(gpx.trace));
    fenetre_lancee fenetre(programme_fenetre, chemin_windows_essai(dossier_.chemin().string()),
                           L"\"" + en_large(gpx.nom) + L"\"");
    ASSERT_TRUE(attendre([&] { return IsWindowVisible(fenetre.controle(id_resume)) != FALSE; }));
    ASSERT_TRUE(attendre([&] { return fenetre.focus() == fenetre.controle(id_PCX5); }));
    const int ordre[] = {id_aide, id_altitudes, id_alleger, id_points, id_resume, id_PCX5};
    for (int k = 4; k >= 0; --k) {
        taper({VK_SHIFT, VK_TAB});
        EXPECT_TRUE(attendre([&] { return fenetre.focus() == fenetre.controle(ordre[k]); }))
            << "après Maj+Tab, attendu " << ordre[k];
    }
    for (int k = 1; k <= 5; ++k) {
        taper({VK_TAB});
        EXPECT_TRUE(attendre([&] { return fenetre.focus() == fenetre.controle(ordre[k]); }))
            << "après Tab, attendu " << ordre[k];
    }
    taper({VK_MENU, 'B'});
    EXPECT_TRUE(attendre([&] { return fenetre.focus() == fenetre.controle(id_resume); }));
    EXPECT_EQ(texte(fenetre.controle(id_etiquette_resume)), L"&Bilan :");
}

// The preview follows the options' row: "Alléger à" checked, the count stepped by the arrow key
// or typed in its box and left, each redraws the thinned outline and says "N étapes sur M", the
// line the Linux program prints with --points N; unchecked, the whole track again.
TEST_F(apercu_windows_essai, apercu_suit_les_options) {
    ecrire_fichier(dossier_ / gpx.nom, fichier_de(gpx.trace));
    fenetre_lancee fenetre(programme_fenetre, chemin_windows_essai(dossier_.chemin().string()),
                           L"\"" + en_large(gpx.nom) + L"\"");
    HWND resume = fenetre.controle(id_resume);
    const auto resume_est = [&](const wchar_t* bilan) {
        const std::string attendu = fichier_de(bilan);
        EXPECT_FALSE(attendu.empty()) << en_utf8(bilan);
        return attendre([&] { return en_utf8(texte(resume)) + "\n" == attendu; });
    };
    // A painted drawing, the same in two reads one after the other, and other than `ancien`:
    // the window's surface reaches the screen a moment after the summary has changed, so the
    // drawing of before may still be there, steady, when the summary is already the new one.
    const auto dessin_stable = [&](const std::vector<std::uint32_t>& ancien) {
        std::vector<std::uint32_t> pixels;
        EXPECT_TRUE(attendre([&] {
            std::vector<std::uint32_t> avant = pixels_du_dessin(fenetre.fenetre());
            pixels = pixels_du_dessin(fenetre.fenetre());
            return pixels.front() == 0x808080 && a_des_couleurs(pixels) && pixels == avant &&
                   pixels != ancien;
        }));
        return pixels;
    };
    // The drawing once it is `attendu`.
    const auto dessin_devient = [&](const std::vector<std::uint32_t>& attendu) {
        return attendre([&] { return pixels_du_dessin(fenetre.fenetre()) == attendu; });
    };
    ASSERT_TRUE(resume_est(gpx.bilan));
    const std::vector<std::uint32_t> entiere = dessin_stable({});
    HWND boite = fenetre.controle(id_points);
    SendMessageW(boite, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"10"));
    taper({VK_MENU, 'L'});  // checks "Alléger à"
    EXPECT_TRUE(resume_est(L"TRELVIX_BILAN_GPX_POINTS_10_LINUX")) << en_utf8(texte(resume));
    const std::vector<std::uint32_t> allegee = dessin_stable(entiere);

    // The arrow key in the box steps the count as the arrows do: followed as the key is let go.
    taper({VK_TAB});
    ASSERT_TRUE(attendre([&] { return fenetre.focus() == boite; }));
    taper({VK_UP});
    EXPECT_TRUE(attendre([&] { return texte(boite) == L"11"; })) << en_utf8(texte(boite));
    EXPECT_TRUE(resume_est(L"TRELVIX_BILAN_GPX_POINTS_11_LINUX")) << en_utf8(texte(resume));
    EXPECT_EQ(fenetre.focus(), boite);

    // The upper arrow clicked with the mouse steps the count up: followed once the mouse lets
    // it go. Wine's arrows show an arrow key's press for a quarter of a second, and when the
    // pointer is on them as that ends they step the count down once more (and, the press taken
    // then, tell no end of it); that press is ended first, as the system ends a control's mode
    // (WM_CANCELMODE), so that the click alone steps the count.
    HWND fleches = fenetre.controle(id_fleches_points);
    SendMessageW(fleches, WM_CANCELMODE, 0, 0);
    cliquer_fleche_haute(fleches);
    EXPECT_TRUE(attendre([&] { return texte(boite) == L"12"; })) << en_utf8(texte(boite));
    EXPECT_TRUE(resume_est(L"TRELVIX_BILAN_GPX_POINTS_12_LINUX")) << en_utf8(texte(resume));

    // Typed in the box, followed once the box is left.
    SendMessageW(boite, EM_SETSEL, 0, -1);  // what it holds selected, typed over
    taper({'2'});
    taper({'0'});
    ASSERT_TRUE(attendre([&] { return texte(boite) == L"20"; })) << en_utf8(texte(boite));
    taper({VK_TAB});
    EXPECT_TRUE(resume_est(L"TRELVIX_BILAN_GPX_POINTS_20_LINUX")) << en_utf8(texte(resume));
    dessin_stable(allegee);

    taper({VK_MENU, 'L'});
    EXPECT_TRUE(resume_est(gpx.bilan));
    EXPECT_TRUE(dessin_devient(entiere));
}

}  // namespace
}  // namespace trelvix::essais
