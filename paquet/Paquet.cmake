# What `cmake --install` and the Debian package put in place: the program and fibtool,
# the desktop entry, the icon (SVG and the usual PNG sizes), the French manual pages.
include(GNUInstallDirs)

# The icon files, drawn by the code that draws the program's window icon.
add_executable(icones paquet/Icones.cpp)
set_target_properties(icones PROPERTIES AUTOUIC OFF)
target_link_libraries(icones PRIVATE vigiui)
set(VIGI_TAILLES_ICONE 16 22 24 32 48 64 128 256)
set(VIGI_ICONES ${CMAKE_BINARY_DIR}/paquet/icones/vigigluco.svg)
foreach(t ${VIGI_TAILLES_ICONE})
  list(APPEND VIGI_ICONES ${CMAKE_BINARY_DIR}/paquet/icones/${t}x${t}/vigigluco.png)
endforeach()
add_custom_command(OUTPUT ${VIGI_ICONES}
  COMMAND icones ${CMAKE_BINARY_DIR}/paquet/icones ${VIGI_TAILLES_ICONE}
  DEPENDS icones VERBATIM)

# Manual pages and changelog compressed as Debian keeps them (-n: no time stamp).
set(VIGI_COMPRESSES)
foreach(f vigigluco.1 fibtool.1 changelog)
  set(gz ${CMAKE_BINARY_DIR}/paquet/${f}.gz)
  add_custom_command(OUTPUT ${gz}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/paquet
    COMMAND gzip -9nc ${CMAKE_SOURCE_DIR}/paquet/${f} > ${gz}
    DEPENDS ${CMAKE_SOURCE_DIR}/paquet/${f})
  list(APPEND VIGI_COMPRESSES ${gz})
endforeach()
add_custom_target(fichiers_paquet ALL DEPENDS ${VIGI_ICONES} ${VIGI_COMPRESSES})

install(TARGETS vigigluco fibtool RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS fibcommandes fibrapport LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/vigigluco)
install(FILES paquet/vigigluco.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_BINARY_DIR}/paquet/icones/vigigluco.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(t ${VIGI_TAILLES_ICONE})
  install(FILES ${CMAKE_BINARY_DIR}/paquet/icones/${t}x${t}/vigigluco.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${t}x${t}/apps)
endforeach()
install(FILES ${CMAKE_BINARY_DIR}/paquet/vigigluco.1.gz ${CMAKE_BINARY_DIR}/paquet/fibtool.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES paquet/copyright ${CMAKE_BINARY_DIR}/paquet/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vigigluco)
set(CPACK_PACKAGE_VENDOR "L'équipe VIGIGLUCO")
set(CPACK_PACKAGE_CONTACT "Équipe VIGIGLUCO <vigigluco@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "bilan annuel des patients diabétiques et qualité des soins")
set(CPACK_PACKAGE_DESCRIPTION
    "Un centre de soins aux diabétiques enregistre un bilan annuel par patient
sur deux pages de saisie contrôlées pendant la frappe, classe les fiches par
qualité, présente le profil de risque d'un patient, évalue ses fiches selon
les objectifs de la Déclaration de St-Vincent et fait une copie d'échange de
son fichier. L'outil fibtool applique les mêmes règles à un fichier de fiches
en ligne de commande.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries' packages come from the binaries (dpkg-shlibdeps); no link shows the
# windowing plugins Qt loads at start, the fonts the forms are laid out with, nor
# libxlsxwriter, which fibtool loads for `export --xlsx`, nor libcups, which the
# program loads at its first print.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation, libxlsxwriter4, libcups2")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
include(CPack)

# The package test builds the package with cpack, unpacks it and runs what it holds.
if(VIGI_TESTS)
  add_library(cliccentre MODULE tests/paquet/ClicCentre.cpp)
  set_target_properties(cliccentre PROPERTIES AUTOUIC OFF)
  target_link_libraries(cliccentre PRIVATE Qt6::Widgets Qt6::Test)
  add_executable(test_paquet tests/paquet/PaquetTest.cpp)
  set_target_properties(test_paquet PROPERTIES AUTOUIC OFF)
  target_link_libraries(test_paquet PRIVATE vigitestmain)
  add_dependencies(test_paquet vigigluco fibtool cliccentre fichiers_paquet)
  target_compile_definitions(test_paquet PRIVATE CPACK="${CMAKE_CPACK_COMMAND}"
    CONSTRUCTION="${CMAKE_BINARY_DIR}" CLIC_CENTRE="$<TARGET_FILE:cliccentre>"
    SOURCES="${CMAKE_SOURCE_DIR}")
  # One process for every case, so that the package is built once.
  add_test(NAME Paquet COMMAND test_paquet)
  set_tests_properties(Paquet PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endif()
