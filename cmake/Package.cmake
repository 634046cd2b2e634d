# The desktop package: `scripts/package` builds a .deb with CPack holding the game, its content
# under share/gildedspires (the installed game finds it there), a desktop entry, hicolor icons
# cut from the game's own art and AppStream metadata.
include(GNUInstallDirs)

file(GLOB iconmaker_sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/tools/iconmaker/*.cpp")
add_executable(iconmaker ${iconmaker_sources})
target_link_libraries(iconmaker PRIVATE gs_render)
gs_apply_warnings(iconmaker)

set(GS_ICON_SPRITE "heroBtn_knight_normal")
set(GS_ICON_SIZES 48 64 96 128)
set(GS_ICON_DIR "${CMAKE_BINARY_DIR}/icons")
set(GS_ICON_FILES "")
foreach(size IN LISTS GS_ICON_SIZES)
  list(APPEND GS_ICON_FILES "${GS_ICON_DIR}/${size}x${size}/apps/gildedspires.png")
endforeach()
file(GLOB GS_ART_FILES CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/content/art/*")
add_custom_command(
  OUTPUT ${GS_ICON_FILES}
  COMMAND iconmaker "${CMAKE_SOURCE_DIR}/content/art" ${GS_ICON_SPRITE} "${GS_ICON_DIR}" ${GS_ICON_SIZES}
  DEPENDS iconmaker ${GS_ART_FILES}
  COMMENT "Desktop icons from the sprite ${GS_ICON_SPRITE}")
add_custom_target(desktop_icons ALL DEPENDS ${GS_ICON_FILES})

install(TARGETS gildedspires RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY "${CMAKE_SOURCE_DIR}/content/" DESTINATION ${CMAKE_INSTALL_DATADIR}/gildedspires)
install(FILES packaging/gildedspires.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/io.github.gildedspires.GildedSpires.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY "${GS_ICON_DIR}/" DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)

set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "gildedspires")
set(CPACK_PACKAGE_VENDOR "Gilded Spires")
set(CPACK_PACKAGE_CONTACT "Gilded Spires <gildedspires@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Idle tower-defence game (soldiers climb a tower floor by floor)")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "games")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The texts are drawn with Debian's Noto fonts (content/fonts.toml).
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-core, fonts-noto-cjk")
include(CPack)
