# `cmake --install` lays out a tree that runs where it lands: varohost in bin/, the host library
# and the module in lib/ (where varohost looks for the module), the host's headers in include/.

include(GNUInstallDirs)
set(CMAKE_INSTALL_LIBDIR lib)

set_target_properties(varohost PROPERTIES INSTALL_RPATH "$ORIGIN/../lib")
set_target_properties(checkTalvekQDM PROPERTIES INSTALL_RPATH "$ORIGIN")

install(TARGETS varohost RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS varoapi LIBRARY DESTINATION lib)
install(TARGETS checkTalvekQDM LIBRARY DESTINATION lib)
install(DIRECTORY host/include/ DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(FILES examples/datensatz.xml DESTINATION share/talvekqdm)
