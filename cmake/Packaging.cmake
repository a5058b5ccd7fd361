# cmake --install: the client, the local service, the key tool and the
# web-view module, with the desktop entry, the icon and the AppStream metadata.
# cpack -G DEB: a Debian package of the same, its dependencies taken from the
# libraries it links.
set(KESTROVA_APP_ID "bank.kestrova.Wallet")
set(KESTROVA_RELEASE_DATE "2026-12-15")

install(TARGETS kestrova-wallet kestrova-service kestrova-keys RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS kestrova_webview LIBRARY DESTINATION ${KESTROVA_MODULE_DIR})

set(linux_data "${PROJECT_SOURCE_DIR}/data/linux")
install(FILES "${linux_data}/${KESTROVA_APP_ID}.desktop" DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES "${linux_data}/${KESTROVA_APP_ID}.svg" DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
configure_file("${linux_data}/${KESTROVA_APP_ID}.metainfo.xml.in"
  "${PROJECT_BINARY_DIR}/${KESTROVA_APP_ID}.metainfo.xml" @ONLY)
install(FILES "${PROJECT_BINARY_DIR}/${KESTROVA_APP_ID}.metainfo.xml" DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# The system's default of where the bank is, which the client reads before the
# user's own service.ini. Only the package installs it: an install into a
# prefix leaves /etc alone.
install(FILES "${linux_data}/service.ini" DESTINATION /etc/kestrova COMPONENT system_config EXCLUDE_FROM_ALL)

set(CPACK_PACKAGE_NAME "kestrova-wallet")
set(CPACK_PACKAGE_VENDOR "Kestrova Bank")
set(CPACK_PACKAGE_CONTACT "Kestrova Bank <support@kestrova.bank>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Desktop client of Kestrova Bank, a custodial crypto bank")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "KVT, Bitcoin and Pocketcoin wallets of a Kestrova Bank account: balances, histories, sends, exchanges, "
  "withdrawals and key export. Includes kestrova-service, a local stand-in for the bank service, and "
  "kestrova-keys, an offline key tool.")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "utils")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What the client starts rather than links: the web engine's own process. The
# platform, icon and camera plugins come with the Qt libraries it links.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6webenginecore6-bin, ca-certificates")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-dejavu-core, xdg-utils")
# One package of everything, /etc/kestrova/service.ini a configuration file
# that an upgrade does not overwrite once the administrator changed it.
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_COMPONENTS_ALL Unspecified system_config)
file(WRITE "${PROJECT_BINARY_DIR}/debian/conffiles" "/etc/kestrova/service.ini\n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA "${PROJECT_BINARY_DIR}/debian/conffiles")
include(CPack)
