# The maker's web page, opened by the window's link. Packagers may set their own.
set(TRELVIX_ADRESSE_SITE "http://trelvix.example.org/"
    CACHE STRING "Adresse du site du fabricant ouverte par le lien de la fenêtre (http://...)")
if(NOT TRELVIX_ADRESSE_SITE MATCHES "^http://[^ \t\"\\\\]+$")
  message(FATAL_ERROR
    "TRELVIX_ADRESSE_SITE doit être une adresse http:// sans espace ni guillemet : "
    "« ${TRELVIX_ADRESSE_SITE} »")
endif()
