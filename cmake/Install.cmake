include(GNUInstallDirs)

# All art and fonts are built into the game, so the programs need no data folder.
foreach(program tolvenar tolvenar-server)
    if(TARGET ${program})
        install(TARGETS ${program})
    endif()
endforeach()
install(FILES packaging/tolvenar.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES assets/icons/tolvenar.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES README.md DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tolvenar)
install(DIRECTORY packaging/licences DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tolvenar)
