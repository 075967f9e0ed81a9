#pragma once

#include <QString>
#include <string_view>

namespace trelvix::essais {

// A UTF-8 text of the tests as Qt's string.
inline QString qt(std::string_view texte) {
    return QString::fromUtf8(texte.data(), static_cast<qsizetype>(texte.size()));
}

}  // namespace trelvix::essais
