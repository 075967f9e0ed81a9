// The README, the help page and both man pages of trelvix-cli say every error number of the
// program's table in its words, and no number the table does not have.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "cli/message_cli.h"
#include "conversion/erreurs/erreur_es.h"
#include "conversion/erreurs/messages_erreur.h"
#include "conversion/erreurs/numeros_erreur.h"
#include "conversion/erreurs/table_erreurs.h"
#include "conversion/lecture/memoire_document.h"
#include "tests/commun/dossier_temporaire.h"

namespace trelvix::essais {
namespace {

// What a document says after each number: the words of each of its entries.
using entrees = std::map<int, std::vector<std::string>>;

std::string source(const std::string& chemin) {
    return lire_fichier(std::string(TRELVIX_SOURCES) + "/" + chemin);
}

// The command line's words for the number, without the file's name nor the full stop:
// "Erreur E/S 112 (disque plein)", "n'est pas un itinéraire, non remplacé".
std::string mots_cli(int numero) {
    std::string mots = cli::message_cli("NOM", numero).substr(std::string("NOM : ").size());
    if (mots.ends_with('.')) mots.pop_back();
    return mots;
}

// An entry says the number's words, then its full stop, a colon or a comment; or, in place of
// the explanation, the precision a failure can carry ("Fichier GPX mal formé (ligne N).").
bool dit_les_mots(const std::string& texte, int numero) {
    const std::string mots = mots_cli(numero);
    if (texte.starts_with(mots) && (texte.size() == mots.size() || texte[mots.size()] == '.' ||
                                    texte[mots.size()] == ':' || texte[mots.size()] == ' '))
        return true;
    std::string message = message_erreur(numero);
    message.back() = ' ';
    return texte.starts_with(message + '(');
}

bool dit_exactement(const std::vector<std::string>& textes, int numero) {
    const std::string mots = mots_cli(numero);
    for (const std::string& texte : textes)
        if (texte.starts_with(mots) && texte.substr(mots.size(), 2) != " (") return true;
    return false;
}

// Every number of the table has an entry, each entry says its number's words, and one at least
// says its explanation itself; no entry has a number the table does not.
void verifier(const entrees& document, const std::string& nom) {
    SCOPED_TRACE(nom);
    for (const erreur_connue& erreur : table_erreurs()) {
        SCOPED_TRACE(erreur.numero);
        const auto trouvee = document.find(erreur.numero);
        if (trouvee == document.end()) {
            ADD_FAILURE() << "le numéro manque";
            continue;
        }
        for (const std::string& texte : trouvee->second) {
            EXPECT_TRUE(dit_les_mots(texte, erreur.numero))
                << "« " << texte << " » ne dit pas « " << mots_cli(erreur.numero) << " »";
        }
        if (!erreur.explication.empty()) {
            EXPECT_TRUE(dit_exactement(trouvee->second, erreur.numero))
                << "aucune entrée ne dit « " << mots_cli(erreur.numero) << " »";
        }
    }
    for (const auto& [numero, textes] : document) {
        EXPECT_NE(erreur_de_table(numero), nullptr) << "numéro inconnu du programme : " << numero;
    }
}

// The text with every run of blanks and line ends as one space, as a browser shows it.
std::string en_une_ligne(const std::string& texte) {
    return std::regex_replace(texte, std::regex("\\s+"), " ");
}

// The lines of the form `| N | NOM : message |`, wherever they are.
entrees table_readme(const std::string& readme) {
    entrees lues;
    const std::regex ligne(R"(^ *\| ([0-9]+) \| NOM : (.*) \|$)");
    std::istringstream lignes(readme);
    std::smatch morceaux;
    for (std::string texte; std::getline(lignes, texte);)
        if (std::regex_match(texte, morceaux, ligne))
            lues[std::stoi(morceaux[1])].push_back(morceaux[2]);
    return lues;
}

// The help page's table of the command line: `<tr><td>N</td><td>NOM : message</td></tr>`.
entrees table_aide_cli(const std::string& page) {
    entrees lues;
    const std::string texte = en_une_ligne(page);
    const std::regex case_numero(R"(<tr><td>([0-9]+)</td><td>NOM : (.*?)</td></tr>)");
    for (std::sregex_iterator i(texte.begin(), texte.end(), case_numero), fin; i != fin; ++i)
        lues[std::stoi((*i)[1])].push_back((*i)[2]);
    return lues;
}

// The help page's tables of the window's messages: a message in the first cell of a row. A
// number with its own message is found by it, the others by their "Erreur E/S N.".
entrees tables_aide_fenetre(const std::string& page) {
    entrees lues;
    const std::string texte = en_une_ligne(page);
    for (const erreur_connue& erreur : table_erreurs()) {
        const std::string message = message_erreur(erreur.numero);
        if (texte.find("<tr><td>" + message + "</td>") != std::string::npos)
            lues[erreur.numero].push_back(mots_cli(erreur.numero));
    }
    const std::regex case_erreur(R"(<tr><td>Erreur E/S ([0-9]+)\.</td>)");
    for (std::sregex_iterator i(texte.begin(), texte.end(), case_erreur), fin; i != fin; ++i)
        if (!lues.contains(std::stoi((*i)[1]))) lues[std::stoi((*i)[1])].push_back("");
    return lues;
}

// A man page's errors section: `.TP`, `.B N`, then the line that begins its entry.
entrees erreurs_page_manuel(const std::string& page) {
    entrees lues;
    std::istringstream lignes(page);
    bool section = false;
    int numero = 0;
    for (std::string ligne; std::getline(lignes, ligne);) {
        if (ligne.starts_with(".SH ")) section = ligne == ".SH ERRORS" || ligne == ".SH ERREURS";
        if (!section) continue;
        if (numero) lues[numero].push_back(ligne);
        numero = 0;
        std::smatch morceaux;
        if (std::regex_match(ligne, morceaux, std::regex(R"(\.B ([0-9]+))")))
            numero = std::stoi(morceaux[1]);
    }
    return lues;
}

TEST(erreurs_documents, readme_aide_et_pages_de_manuel) {
    verifier(table_readme(source("README.md")), "README.md");
    const std::string aide = source("resources/Aide_Trelvix.htm");
    verifier(table_aide_cli(aide), "Aide_Trelvix.htm, ligne de commande");
    verifier(tables_aide_fenetre(aide), "Aide_Trelvix.htm, fenêtre");
    verifier(erreurs_page_manuel(source("resources/man/trelvix-cli.1.in")), "trelvix-cli.1");
    verifier(erreurs_page_manuel(source("resources/man/fr/trelvix-cli.1.in")), "fr/trelvix-cli.1");
}

// The one precision the tables write out: an XML track refused for the memory it would take,
// said in the words the reader gives it.
TEST(erreurs_documents, memoire_d_un_document_gpx) {
    const erreur_es refus(erreur_memoire, std::string(memoire_document::trop_gros));
    const std::string mots = cli::message_cli("NOM", refus).substr(std::string("NOM : ").size());
    const auto dit_le_refus = [&](const entrees& document) {
        const auto trouvee = document.find(erreur_memoire);
        return trouvee != document.end() &&
               std::ranges::any_of(trouvee->second, [&](const std::string& texte) {
                   return texte.starts_with(mots);
               });
    };
    EXPECT_TRUE(dit_le_refus(table_readme(source("README.md")))) << mots;
    EXPECT_TRUE(dit_le_refus(table_aide_cli(source("resources/Aide_Trelvix.htm")))) << mots;
    const std::string entre_crochets = "(" + std::string(memoire_document::trop_gros) + ")";
    for (const char* page : {"resources/man/trelvix-cli.1.in", "resources/man/fr/trelvix-cli.1.in"})
        EXPECT_NE(en_une_ligne(source(page)).find(entre_crochets), std::string::npos) << page;
}

}  // namespace
}  // namespace trelvix::essais
