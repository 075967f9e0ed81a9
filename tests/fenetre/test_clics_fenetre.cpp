// The click sequences both windows share, without a window: a stand-in gives the dialogs'
// answers, shows nothing, measures the status line in characters and notes what the preview
// and the error box would show.
#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "conversion/erreurs/erreur_es.h"
#include "conversion/messages.h"
#include "tests/commun/dossier_temporaire.h"
#include "window/commun/clics_fenetre.h"
#include "window/commun/itineraire_propose.h"
#include "window/commun/statut_ajuste.h"

namespace trelvix::essais {
namespace {

class fenetre_sans_fenetre : public clics_fenetre {
  public:
    explicit fenetre_sans_fenetre(etat_selection& selection) : clics_fenetre(selection) {}

    std::deque<std::optional<std::string>> reponses;   // the dialogs' answers, in order
    std::map<choix_fichier, std::string> noms_gardes;  // what each dialog would show
    std::map<choix_fichier, std::string> champs;
    std::string statut = "jamais montré";
    std::size_t place_statut = 1000;  // characters

  private:
    void montrer_statut(std::string_view texte) override { statut = texte; }
    bool tient_dans_statut(std::string_view texte) const override {
        std::size_t n = 0;
        for (char c : texte) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        return n <= place_statut;
    }
    std::optional<std::string> executer_dialogue(choix_fichier choix, std::string_view,
                                                 std::string_view) override {
        std::optional<std::string> reponse = reponses.front();
        reponses.pop_front();
        if (reponse) noms_gardes[choix] = *reponse;
        return reponse;
    }
    void garder_nom(choix_fichier choix, const std::string& chemin) override {
        noms_gardes[choix] = chemin;
    }
    void montrer_chemin(choix_fichier choix, const std::string& chemin) override {
        champs[choix] = chemin;
    }
    options_fenetre options_lues() const override { return options_du_rang; }
    bool demander(std::string_view texte) override {
        questions.emplace_back(texte);
        return reponse_question;
    }
    void informer(std::string_view texte, bool echecs) override {
        informations.emplace_back(texte);
        avec_echecs = echecs;
    }
    void montrer_apercu(const std::optional<apercu>& montre) override {
        apercus.push_back(montre ? montre->resume : "");
    }
    void signaler_echec(const erreur_es& echec) override { boites_erreur.push_back(echec); }

  public:
    options_fenetre options_du_rang;
    bool reponse_question = true;
    std::vector<std::string> questions;
    std::vector<std::string> informations;
    bool avec_echecs = false;
    std::vector<std::string> apercus;      // each preview shown, by its summary; "" taken away
    std::vector<erreur_es> boites_erreur;  // each error box
};

constexpr std::string_view point = "T  N45.1234567 E006.1234567\r\n";

// One gesture and what the itinéraire is afterwards: its path ("@" for the test's folder), in
// the selection, its field and its dialog.
struct geste {
    const char* nom;
    char quoi;            // 'P' track dialog, 'D' drop, 'I' save dialog, 'E' Exporter
    const char* reponse;  // the dialog's answer, null for a cancel; the dropped track
    const char* itineraire;
    bool choisi;
};

const geste sequence[] = {
    {"premier dialogue de l'itinéraire annulé", 'I', nullptr, "", false},
    {"trace A proposée", 'P', "@/a.txt", "@/a.rdn", true},
    {"conversion de A", 'E', nullptr, "@/a.rdn", true},
    {"trace B déposée : sa proposition", 'D', "@/b.trk", "@/b.rdn", true},
    {"dialogue annulé : la proposition reste", 'I', nullptr, "@/b.rdn", true},
    {"un nom donné", 'I', "@/nomme", "@/nomme.rdn", true},
    {"trace C : le nom reste", 'P', "@/c.v2.gpx", "@/nomme.rdn", true},
    {"dialogue de la trace annulé", 'P', nullptr, "@/nomme.rdn", true},
    {"conversion de C dans le nom", 'E', nullptr, "@/nomme.rdn", true},
    {"trace A de nouveau : proposée", 'P', "@/a.txt", "@/a.rdn", true},
};

TEST(clics_fenetre, itineraire_propose_jusqu_au_nom_donne) {
    dossier_temporaire dossier;
    for (const char* nom : {"a.txt", "b.trk", "c.v2.gpx"}) ecrire_fichier(dossier / nom, point);
    const auto chemin = [&](std::string_view avec) {
        return avec.empty() ? std::string() : dossier / std::string(avec.substr(2));
    };
    etat_selection selection;
    fenetre_sans_fenetre fenetre(selection);
    for (const geste& g : sequence) {
        SCOPED_TRACE(g.nom);
        const std::optional<std::string> reponse =
            g.reponse ? std::optional(chemin(g.reponse)) : std::nullopt;
        switch (g.quoi) {
            case 'P':
                fenetre.reponses.push_back(reponse);
                fenetre.PCX5Click();
                break;
            case 'I':
                fenetre.reponses.push_back(reponse);
                fenetre.IGN_RandoClick();
                break;
            case 'D':
                fenetre.choisir_trace(*reponse);
                break;
            default:
                fenetre.ExporterClick();
                EXPECT_EQ(fenetre.statut, statut_termine);
                EXPECT_NE(lire_fichier(chemin(g.itineraire)).find("<NB_ETAPES>1<"),
                          std::string::npos);
                break;
        }
        EXPECT_EQ(selection.chemin_IGN, chemin(g.itineraire));
        EXPECT_EQ(selection.choisi_IGN, g.choisi);
        EXPECT_EQ(fenetre.champs[choix_fichier::itineraire], chemin(g.itineraire));
        if (g.choisi && std::string_view(g.itineraire) != "@/nomme.rdn") {
            EXPECT_EQ(fenetre.noms_gardes[choix_fichier::itineraire], chemin(g.itineraire));
        }
        if (g.quoi != 'E') {
            EXPECT_EQ(fenetre.statut, "");
        }
    }
    EXPECT_EQ(fenetre.champs[choix_fichier::trace], dossier / "a.txt");
    // A's itinéraire was written by A's conversions only, C's went to the name given.
    EXPECT_FALSE(existe(dossier / "b.rdn"));
    EXPECT_FALSE(existe(dossier / "c.v2.rdn"));
}

// A conversion that fails has used the name given all the same; an Exporter with a choice
// missing has not.
TEST(clics_fenetre, nom_donne_utilise_par_une_conversion_meme_en_echec) {
    dossier_temporaire dossier;
    etat_selection selection;
    fenetre_sans_fenetre fenetre(selection);
    fenetre.reponses = {dossier / "nomme"};
    fenetre.IGN_RandoClick();
    fenetre.ExporterClick();
    EXPECT_EQ(fenetre.statut, statut_choix_manquant);
    fenetre.choisir_trace(dossier / "absente.txt");
    EXPECT_EQ(selection.chemin_IGN, dossier / "nomme.rdn");
    EXPECT_THROW(fenetre.ExporterClick(), erreur_es);
    EXPECT_EQ(fenetre.statut, "");  // emptied first
    fenetre.choisir_trace(dossier / "suivante.txt");
    EXPECT_EQ(selection.chemin_IGN, dossier / "suivante.rdn");
}

// What the preview shows when, for both windows: taken away, then made again, at each track
// chosen and each change of the count it is thinned to, nothing for a change that leaves it as
// it is; a track that cannot be read leaves none and the error box, the choice kept.
TEST(clics_fenetre, apercu_suit_le_choix_et_les_options) {
    const std::string traces_gpx = TRELVIX_TRACES_GPX;
    const std::string trace = traces_gpx + "/gpxstudio_traces_et_segments.gpx",
                      mal_forme = traces_gpx + "/refus_mal_forme.gpx";
    const std::string
        entiere = calculer_apercu(trace, "gpxstudio_traces_et_segments.gpx", {}).resume,
        allegee = calculer_apercu(trace, "gpxstudio_traces_et_segments.gpx", {.points = 12}).resume;
    ASSERT_NE(allegee.find("12 étapes sur 79"), std::string::npos) << allegee;
    const struct {
        const char* nom;
        const char* trace;  // chosen; null for the options' row set to `options`
        options_fenetre options;
        std::vector<std::string> apercus;
        bool echec;
    } gestes[] = {
        {"options sans trace choisie", nullptr, {.points = 12}, {}, false},
        {"trace choisie", "t", {}, {"", entiere}, false},
        {"altitudes gardées", nullptr, {.altitudes = true}, {}, false},
        {"allégée à 12", nullptr, {.altitudes = true, .points = 12}, {"", allegee}, false},
        {"les mêmes options", nullptr, {.altitudes = true, .points = 12}, {}, false},
        {"entière de nouveau", nullptr, {}, {"", entiere}, false},
        {"trace mal formée", "m", {}, {""}, true},
        {"trace absente", "a", {}, {"", ""}, false},
    };
    dossier_temporaire dossier;
    etat_selection selection;
    fenetre_sans_fenetre fenetre(selection);
    for (const auto& g : gestes) {
        SCOPED_TRACE(g.nom);
        fenetre.apercus.clear();
        fenetre.boites_erreur.clear();
        fenetre.options_du_rang = g.options;
        if (g.trace == nullptr) {
            fenetre.options_changees();
        } else {
            const std::string chemin = *g.trace == 't'   ? trace
                                       : *g.trace == 'm' ? mal_forme
                                                         : dossier / "absente.gpx";
            fenetre.choisir_trace(chemin);
            EXPECT_EQ(selection.chemin_PCX5, chemin);
            EXPECT_TRUE(selection.choisi_PCX5);
        }
        EXPECT_EQ(fenetre.apercus, g.apercus);
        ASSERT_EQ(fenetre.boites_erreur.size(), g.echec ? 1u : 0u);
        if (g.echec) {
            EXPECT_EQ(fenetre.boites_erreur.front().fichier(), mal_forme);
        }
    }
}

TEST(itineraire_propose, nom_de_la_trace_avec_rdn) {
    const struct {
        const char* trace;
        const char* separateurs;
        const char* propose;
    } cas[] = {
        {"/randos/Col.gpx", "/", "/randos/Col.rdn"},
        {"/randos/Col.v2.trk", "/", "/randos/Col.v2.rdn"},
        {"/randos/trace", "/", "/randos/trace.rdn"},
        {"/randos/.trace", "/", "/randos/.trace.rdn"},
        {"/randos/trace.", "/", "/randos/trace.rdn"},
        {"/ran.dos/trace", "/", "/ran.dos/trace.rdn"},
        {"/randos/a.rdn", "/", "/randos/a.rdn"},
        {"C:\\Mes.randos\\Col du Lac.TXT", "\\/", "C:\\Mes.randos\\Col du Lac.rdn"},
        {"C:\\randos/v.1\\trace", "\\/", "C:\\randos/v.1\\trace.rdn"},
        {"C:/randos.x/trace", "\\/", "C:/randos.x/trace.rdn"},
    };
    for (const auto& c : cas) EXPECT_EQ(itineraire_propose(c.trace, c.separateurs), c.propose);
}

// A track that is itself an itinéraire gets a GPX beside it; every other track an itinéraire.
TEST(itineraire_propose, gpx_pour_un_itineraire) {
    const struct {
        const char* trace;
        const char* chemin;
        format_sortie format;
    } cas[] = {
        {"/randos/a.rdn", "/randos/a.gpx", format_sortie::gpx},
        {"C:\\randos\\Col.RDN", "C:\\randos\\Col.gpx", format_sortie::gpx},
        {"/randos/a.rdn.txt", "/randos/a.rdn.rdn", format_sortie::itineraire},
        {"/randos/a.gpx", "/randos/a.rdn", format_sortie::itineraire},
        {"/randos/.rdn", "/randos/.rdn.gpx", format_sortie::gpx},
    };
    for (const auto& c : cas) {
        const sortie_proposee propose = sortie_proposee_pour(c.trace, "\\/");
        EXPECT_EQ(propose.chemin, c.chemin) << c.trace;
        EXPECT_EQ(propose.format, c.format) << c.trace;
    }
}

// The cut keeps the longest start that fits with "…", between characters, without a dangling
// blank or ";".
TEST(statut_ajuste, coupe_a_la_place) {
    const struct {
        const char* statut;
        std::size_t place;
        const char* montre;
    } cas[] = {
        {"Conversion terminée", 19, "Conversion terminée"},
        {"Conversion terminée", 18, "Conversion termin…"},
        {"Conversion terminée ; datum", 21, "Conversion terminée…"},
        {"Conversion terminée ; datum", 22, "Conversion terminée…"},
        {"été", 2, "é…"},
        {"été", 1, "…"},
        {"", 0, ""},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.statut + std::string(" ") + std::to_string(c.place));
        const auto tient = [&](std::string_view texte) {
            std::size_t n = 0;
            for (char o : texte) n += (static_cast<unsigned char>(o) & 0xC0) != 0x80;
            return n <= c.place;
        };
        EXPECT_EQ(statut_ajuste(c.statut, tient), c.montre);
    }
}

}  // namespace
}  // namespace trelvix::essais
