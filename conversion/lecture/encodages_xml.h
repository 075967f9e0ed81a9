#pragma once

#include <expat.h>

#include <string>

namespace trelvix {

// What expat does not know of the encodings an XML document may declare (it knows UTF-8,
// UTF-16, ISO-8859-1 and US-ASCII itself): every single-byte encoding of
// tables_encodages.h, through expat's handler for unknown encodings.
class encodages_xml {
  public:
    // Lets `analyseur` read the documents declared in any of them. `this` must outlive the
    // parsing.
    void accepter(XML_Parser analyseur);
    // The name the document declared when it was none expat or the tables know; empty
    // otherwise.
    const std::string& refuse() const { return refuse_; }

  private:
    static int XMLCALL connaitre(void* donnees, const XML_Char* nom, XML_Encoding* encodage);
    std::string refuse_;
};

}  // namespace trelvix
