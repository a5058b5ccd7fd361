# Project-wide warnings; the tree is kept free of them.
add_compile_options(-Wall -Wextra)
add_compile_definitions(QT_NO_CONTEXTLESS_CONNECT QT_USE_QSTRINGBUILDER)
