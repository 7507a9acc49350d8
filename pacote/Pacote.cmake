# Debian package of the program: `cpack -G DEB` in the build folder (scripts/pacote does it).
# Only the program and its desktop files are installed; the shipped templates, help, pictures
# and sounds travel inside the executable and are copied to each user's program folder.
include(GNUInstallDirs)
set(VV_PACOTE vantri-video-vizerido)
set(VV_PACOTE_FONTE ${CMAKE_SOURCE_DIR}/pacote)
set(VV_PACOTE_GERADO ${CMAKE_BINARY_DIR}/pacote)

# Installing must not build every test program first; scripts/pacote builds the program.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
# Folders 0755 whatever the umask of whoever builds the package.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
  WORLD_READ WORLD_EXECUTE)

install(TARGETS Vantri_Video_Vizerido RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The command a store types (and the desktop entry runs) is the package name.
install(CODE "file(RENAME \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/Vantri_Video_Vizerido\"
  \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/${VV_PACOTE}\")")

install(FILES ${VV_PACOTE_FONTE}/${VV_PACOTE}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
foreach(tamanho 16 32 48 64 128 256)
  install(FILES ${VV_PACOTE_FONTE}/icones/${tamanho}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${tamanho}x${tamanho}/apps RENAME ${VV_PACOTE}.png)
endforeach()
install(FILES ${VV_PACOTE_FONTE}/icones/${VV_PACOTE}.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# Manual page and changelog carry the version; Debian wants them gzipped without a timestamp.
set(VV_VERSAO ${PROJECT_VERSION})
string(TIMESTAMP VV_DATA_CHANGELOG "%a, %d %b %Y %H:%M:%S +0000" UTC)
foreach(arquivo ${VV_PACOTE}.1 changelog)
  configure_file(${VV_PACOTE_FONTE}/${arquivo} ${VV_PACOTE_GERADO}/${arquivo} @ONLY)
  execute_process(COMMAND gzip -9nc ${VV_PACOTE_GERADO}/${arquivo} OUTPUT_FILE ${VV_PACOTE_GERADO}/${arquivo}.gz
    COMMAND_ERROR_IS_FATAL ANY)
endforeach()
install(FILES ${VV_PACOTE_GERADO}/${VV_PACOTE}.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${VV_PACOTE_GERADO}/changelog.gz ${VV_PACOTE_FONTE}/copyright
  DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${VV_PACOTE})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${VV_PACOTE})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Vantri")
set(CPACK_PACKAGE_CONTACT "Vantri <suporte@vantri.com.br>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.vantri.com.br")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "controle de locadora de filmes")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Programa de balcão de uma pequena locadora: filmes, clientes, locações e
devoluções, livro do caixa, contas a receber e a pagar, pagamento de
funcionários, recibos, carnês, relatórios e backup. Os dados ficam num
banco Firebird, embutido (um caixa) ou num servidor da rede (vários caixas).")
# The shared libraries come from dpkg-shlibdeps; what the program loads or runs by name is
# listed here: the Firebird and SQLite (temp.db, gerador_dados.db3) drivers and the platform
# plugins of Qt, the embedded engine, gbak and isql (backup, restore, checks) and unzip (zipped
# backups); the TIFF writer of report exports is a Qt plugin.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6sql6-ibase, libqt6sql6-sqlite, qt6-qpa-plugins, firebird3.0-server-core, \
firebird3.0-utils, unzip")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "alsa-utils, xdg-utils, fonts-dejavu-core, qt6-translations-l10n, \
qt6-image-formats-plugins")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "firebird3.0-server, galculator | gnome-calculator | kcalc")
include(CPack)
