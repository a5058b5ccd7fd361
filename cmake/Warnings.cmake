# Project-wide warnings; the tree is kept free of them. CI treats them as errors;
# KESTROVA_WERROR=OFF lets another compiler's new warnings through.
option(KESTROVA_WERROR "Treat compiler warnings as errors" OFF)
add_compile_options(-Wall -Wextra)
if(KESTROVA_WERROR)
  add_compile_options(-Werror)
endif()
add_compile_definitions(QT_NO_CONTEXTLESS_CONNECT QT_USE_QSTRINGBUILDER)
