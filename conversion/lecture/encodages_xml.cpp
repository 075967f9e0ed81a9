#include "conversion/lecture/encodages_xml.h"

#include <algorithm>
#include <string_view>

#include "conversion/lecture/tables_encodages.h"

namespace trelvix {

namespace {

bool memes_lettres(std::string_view a, std::string_view b) {
    const auto minuscule = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) {
               return minuscule(x) == minuscule(y);
           });
}

// The table of the encoding named `nom` (case apart, as XML names encodings), or null.
const table_encodage* table_nommee(std::string_view nom) {
    for (const table_encodage& table : tables_encodages)
        for (std::string_view connu : table.noms)
            if (!connu.empty() && memes_lettres(connu, nom)) return &table;
    return nullptr;
}

}  // namespace

void encodages_xml::accepter(XML_Parser analyseur) {
    XML_SetUnknownEncodingHandler(analyseur, connaitre, this);
}

int XMLCALL encodages_xml::connaitre(void* donnees, const XML_Char* nom, XML_Encoding* encodage) {
    const table_encodage* table = table_nommee(nom);
    if (table == nullptr) {
        // Only to name it in the message: no exception may cross expat's C code.
        try {
            static_cast<encodages_xml*>(donnees)->refuse_ = nom;
        } catch (...) {
        }
        return XML_STATUS_ERROR;
    }
    for (int octet = 0; octet < 0x80; ++octet) encodage->map[octet] = octet;
    std::copy(table->haut, table->haut + 0x80, encodage->map + 0x80);
    encodage->data = nullptr;
    encodage->convert = nullptr;
    encodage->release = nullptr;
    return XML_STATUS_OK;
}

}  // namespace trelvix
